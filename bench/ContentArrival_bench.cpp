// A frame while the largest theme document the game accepts arrives: read from a file address (as fast as a
// host could send it), decoded, decrypted and parsed on a worker and converted into the theme, through the
// levels provider as the themes queue asks for it. The counter is the longest frame of the arrival.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "data/crypto/AESHelper.h"
#include "data/providers/ContentLoadingConfig.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/ServerRequestControlHeadersService.h"
#include "services/user/UserDataService.h"
#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentParser.h"
#include "tools/content/ContentPaths.h"

namespace {

using namespace Quintavo::Content;
using Client::DataManger::AppDataProvider::IFeaturesGroupKeys;
using Client::DataManger::AppDataProvider::LevelsDataProvider;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::Provider::ContentLoadingConfig;
using Orvanta::Core::DataManager::Provider::ServerProvider;

constexpr std::chrono::sys_days Today{std::chrono::year{2026} / 3 / 15};
constexpr const char* kPath = "db/largest-theme";

class NoGroups final : public IFeaturesGroupKeys {
  public:
    std::string DailyGoalsGroup() const override { return ""; }
    std::string QuizGroup() const override { return ""; }
};

// The first sample theme with its levels repeated (under new keys) until its encrypted document is as large
// as a download may be.
std::string LargestAllowedThemeDocument() {
    ContentSources sources = ContentParser::Parse(QUINTAVO_CONTENT_DIR, "content");
    CompiledContent compiled = ContentCompiler::Build(sources, Today);
    engine::json::Document theme = engine::json::Parse(
        AESHelper::DecryptTheme(compiled.served.Find(ContentPaths::Theme("EN_Main", 1001))->bytes));
    const engine::json::Document levels = theme["levels"];
    const std::size_t levelBytes = levels.dump().size() / levels.size();
    // Base64 gives four letters for three bytes, after the 16 bytes of marker and salt.
    const std::size_t plainLimit = ContentLoadingConfig::DefaultMaxDownloadBytes / 4 * 3 - 64;
    const std::size_t copies = (plainLimit - theme.dump().size()) / levelBytes;
    for (std::size_t i = 0; i < copies; ++i) {
        engine::json::Document level = levels[i % levels.size()];
        level["key"] = static_cast<std::int64_t>(200000000 + i);
        theme["levels"].push_back(std::move(level));
    }
    std::string document = AESHelper::EncryptTheme(theme.dump());
    while (document.size() > static_cast<std::size_t>(ContentLoadingConfig::DefaultMaxDownloadBytes)) {
        theme["levels"].erase(theme["levels"].size() - 1);
        document = AESHelper::EncryptTheme(theme.dump());
    }
    return document;
}

void BM_FrameWhileTheLargestThemeArrives(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    std::string folder = (std::filesystem::temp_directory_path() / "quintavo-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path root = folder;
    std::filesystem::create_directories(root / "db");
    std::ofstream(root / kPath, std::ios::binary) << LargestAllowedThemeDocument();
    state.counters["document_mb"] =
        static_cast<double>(std::filesystem::file_size(root / kPath)) / (1024.0 * 1024.0);
    double longestOfAll = 0;
    for (auto _ : state) {
        engine::App app;
        DM::Initialize();
        ServerProvider::InitializeDatabases({"file://" + root.string() + "/"}, "", "",
                                            ServerProvider::DEFAULT_SERVICE_ID);
        auto headers =
            std::make_shared<Client::DataManger::AppDataProvider::ServerRequestControlHeadersService>(
                std::make_shared<Client::Scripts::DataManger::Services::UserDataService>(
                    std::make_shared<
                        Client::Scripts::DataManger::Services::UserDataService::UserDataProvider>()));
        auto levels = std::make_shared<LevelsDataProvider>(std::make_shared<NoGroups>(), headers);
        auto arrival = levels->LoadThemeFromServerAsyncWithRetryPolicy(kPath, "EN_Main", nullptr);
        double longest = 0;
        for (int frame = 0; frame < 100000 && !arrival.IsCompleted(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            app.Step(1.0f / 60.0f);
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // A frame's worth of real time, as a game at 60 frames a second would leave the workers.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        if (!arrival.IsCompleted() || !arrival.GetResult())
            state.SkipWithError("the theme did not arrive");
        else
            state.counters["levels"] = arrival.GetResult()->levels_size();
        longestOfAll = std::max(longestOfAll, longest);
    }
    state.counters["longest_frame_ms"] = longestOfAll;
    std::filesystem::remove_all(root);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_FrameWhileTheLargestThemeArrives)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
