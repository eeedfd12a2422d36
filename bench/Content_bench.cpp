// The content compiler over the repository's sample content, and a themes document read the way the game
// reads one (decrypted, parsed into its response record, converted) beside a raw parse of the same theme as
// a Protocol Buffers message.
#include <benchmark/benchmark.h>

#include "Levels.pb.h"
#include "gametools/JsonToProtobufConverters.h"
#include "data/crypto/AESHelper.h"
#include "model/records/ServerResponseThemeData.h"
#include "services/providers/JsonContent.h"
#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentParser.h"
#include "tools/content/ContentPaths.h"
#include "tools/content/ContentValidator.h"

namespace {

using namespace Quintavo::Content;
using Client::Scripts::React::ServerResponses::ServerResponseThemeData;
using Orvanta::Core::DataManager::AESHelper;

// A fixed day for validation and building, so the date they are given does not change with the day
// of the run.
constexpr std::chrono::sys_days Today{std::chrono::year{2026} / 3 / 15};

// Parsing the content folder, validating and building all happen inside the timed loop, so the
// figure includes reading the sources again for each iteration.
void BM_CompileSampleContent(benchmark::State& state) {
    for (auto _ : state) {
        ContentSources sources = ContentParser::Parse(QUINTAVO_CONTENT_DIR, "content");
        if (!ContentValidator::Validate(sources, Today).empty())
            state.SkipWithError("the sample content is refused");
        CompiledContent compiled = ContentCompiler::Build(sources, Today);
        benchmark::DoNotOptimize(compiled.served.Documents().size());
    }
}
BENCHMARK(BM_CompileSampleContent)->Unit(benchmark::kMillisecond);

// Compiles the sample content on the first call only and hands out the same string afterwards.
// Both theme benchmarks call this before their loops, so the compilation never counts in their
// times.
const std::string& ThemeDocument() {
    static const std::string document = [] {
        ContentSources sources = ContentParser::Parse(QUINTAVO_CONTENT_DIR, "content");
        CompiledContent compiled = ContentCompiler::Build(sources, Today);
        // The sample content must contain theme 1001 of EN_Main, because the result of Find is
        // dereferenced directly. The bytes are returned by value since the compiled content is
        // local to the lambda.
        return compiled.served.Find(ContentPaths::Theme("EN_Main", 1001))->bytes;
    }();
    return document;
}

// Goes through three forms: the encrypted document becomes JSON text, the text becomes a response
// record, and the record fills the Protocol Buffers message that is returned.
com::orvanta::quintavo::ThemeData LoadLikeTheGame(const std::string& document) {
    auto record = Client::DataManger::AppDataProvider::ParseJsonContent<std::optional<ServerResponseThemeData>>(
        AESHelper::DecryptTheme(document), "theme");
    com::orvanta::quintavo::ThemeData theme;
    Client::Tools::JsonToProtobufConverters::FillFromJsonObject(theme, *record, "EN_Main");
    return theme;
}

void BM_ThemeDocumentDecryptAndParse(benchmark::State& state) {
    const std::string& document = ThemeDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadLikeTheGame(document));
}
BENCHMARK(BM_ThemeDocumentDecryptAndParse)->Unit(benchmark::kMicrosecond);

// The input comes from running the game's own path once and serializing its result, so both
// benchmarks end with the same theme and their difference is the price of the encrypted JSON form.
void BM_ThemeRawProtobufParse(benchmark::State& state) {
    const std::string bytes = LoadLikeTheGame(ThemeDocument()).SerializeAsString();
    for (auto _ : state) {
        // A new message for each pass, because a reused one would keep memory from the previous
        // parse and make later passes cheaper.
        com::orvanta::quintavo::ThemeData theme;
        benchmark::DoNotOptimize(theme.ParseFromString(bytes));
    }
}
BENCHMARK(BM_ThemeRawProtobufParse)->Unit(benchmark::kMicrosecond);

}  // namespace
