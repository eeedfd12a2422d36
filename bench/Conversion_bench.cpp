// The whole conversion of the previous edition's saved data, as the start-up stage runs it, over a large
// files folder: twelve languages, each with its backups, eight theme files of twenty levels and a year of
// days, the language in play with every persisted document. Each run starts from an unconverted data folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/io/Paths.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "gametools/GameConstants.h"
#include "migration/fixtures/ConversionServices.h"
#include "migration/fixtures/LegacyFolder.h"
#include "migration/storage/AndroidLocalStorage.h"
#include "migration/storage/ReactConstants.h"

namespace {

using namespace Client::Scripts::React;
using namespace Client::Scripts::React::Testing;

// Groups the sample themes by language and writes one set of files for each. The first language
// goes through SampleFolder, the others through LanguageFiles, and all the results are joined in
// one list.
std::vector<LegacyFile> TwelveLanguagesAndAYear() {
    const std::vector<ThemeSample> themes = ManyThemes(12, 8, 20);
    std::vector<std::string> languages;
    // Compares with the last language only, so themes of one language must stand next to each
    // other in the list. A sequence A, A, B gives A, B, but A, B, A would give A twice and add its
    // files twice.
    for (const ThemeSample& theme : themes)
        if (languages.empty() || languages.back() != theme.Lang)
            languages.push_back(theme.Lang);
    std::vector<LegacyFile> files;
    for (const std::string& language : languages) {
        LegacyFolderSample folder;
        folder.Language = language;
        folder.Themes.TodayThemes.clear();
        for (const ThemeSample& theme : themes)
            if (theme.Lang == language)
                folder.Themes.TodayThemes.push_back(theme);
        // Must follow the loop that fills TodayThemes, as it copies the list: the themes of the
        // day and the theme files are then the same set.
        folder.ThemeFiles = folder.Themes.TodayThemes;
        folder.Daily.DaysProgress = YearOfDays(2024);
        std::vector<LegacyFile> written = language == languages.front()
                                              ? SampleFolder(folder, LegacyForm::Plain)
                                              : LanguageFiles(folder, LegacyForm::Plain);
        files.insert(files.end(), written.begin(), written.end());
    }
    return files;
}

// Both notifications do nothing, so reporting progress adds no work to the measured conversion.
class PassingAnalytics final : public Services::ReactAnalyticsService {
  public:
    void StartMigrationProgress() override {}
    void FinishMigrationProgress() override {}
};

void BM_ConversionOfALargeFolder(benchmark::State& state) {
    // The process id keeps runs going on at the same time in separate folders. Anything left under
    // the same name is removed before writing, so the byte count below covers this run's files
    // only.
    const std::filesystem::path legacy =
        std::filesystem::temp_directory_path() / ("quintavo-conversion-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(legacy);
    WriteFolder(legacy, TwelveLanguagesAndAYear());
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(legacy))
        if (entry.is_regular_file())
            bytes += entry.file_size();

    engine::App app;
    ReactConstants::SetApplicationReact(legacy.string());
    // An empty folder serves as the root of both resources and streaming assets, so no file is
    // found there. It lies inside the legacy folder and is deleted with it at the end.
    const std::filesystem::path noResources = legacy / "no-resources";
    std::filesystem::create_directories(noResources);
    engine::Resources::SetRoot(noResources.string());
    engine::StreamingAssets::SetRoot(noResources.string());
    ConversionServices services;
    if (!services.Start(app)) {
        state.SkipWithError("the remote configuration did not come up");
        return;
    }
    auto storage = std::make_shared<Data::AndroidLocalStorage>();
    auto analytics = std::make_shared<PassingAnalytics>();
    const std::string converted = engine::io::PathJoin(app.PersistentDataPath(), "LocalContainer");
    for (auto _ : state) {
        // The reset is kept out of the timing. Both preference keys and the converted folder are
        // cleared together, and a new service is made, so that no run sees the result of the one
        // before.
        state.PauseTiming();
        engine::PlayerPrefs::DeleteKey(Client::GameConstants::Migration::MigrationPrefsKey);
        engine::PlayerPrefs::DeleteKey(Services::MigrationReactToEngineService::USER_DATA_APPLIED_KEY);
        std::filesystem::remove_all(converted);
        auto service = services.MakeService(storage, analytics);
        state.ResumeTiming();
        engine::Task<> run = service->MigrateData();
        int frames = 0;
        // The task advances as the app is stepped. Waiting on the main queue first, for at most 50
        // ms, avoids spinning through empty frames while the workers are busy.
        while (!run.IsCompleted()) {
            ++frames;
            app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
            app.Step(1.0f / 60.0f);
        }
        // Assigned and not summed, so the counter shows the frames of the last run.
        state.counters["frames"] = frames;
    }
    // Each run deletes this key before it starts, so a nonzero value here was set by the last run.
    if (engine::PlayerPrefs::GetInt(Client::GameConstants::Migration::MigrationPrefsKey, 0) == 0)
        state.SkipWithError("the conversion did not finish");
    // The total over all runs: 3 iterations over a 2 MB folder count as 6 MB, from which the
    // library derives the bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    std::filesystem::remove_all(legacy);
}
BENCHMARK(BM_ConversionOfALargeFolder)->Unit(benchmark::kMillisecond);

}  // namespace
