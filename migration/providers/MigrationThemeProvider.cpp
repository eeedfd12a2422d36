/*
 * Converts one language's stored themes and level state into a progress message, and fills that
 * language's cache with theme contents and icons. GetProgressData loads the state and then splits
 * today's themes at the current theme index: those below it go into the daily challenge as
 * completed, the rest into the cached list. The split relies on the themes being sorted by index
 * while loading. Group keys come from the remote configuration provider, which must have synced
 * before, or they are written empty. The icon copy is started last and is not awaited.
 */
#include "migration/providers/MigrationThemeProvider.h"

#include <algorithm>
#include <filesystem>

#include "data/providers/DM.h"
#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/time/TimestampConversion.h"
#include "gametools/JsonToProtobufConverters.h"
#include "migration/documents/PersistLevel.h"
#include "migration/documents/PersistThemes.h"
#include "migration/extensions/DataTimeExtensions.h"
#include "migration/extensions/JsonExtensions.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/records/Backups.h"
#include "migration/records/ThemesData.h"
#include "migration/storage/ReactConstants.h"
#include "services/providers/LanguageName.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Providers::Migrations {

namespace {

using Client::DataManger::AppDataProvider::LanguageName;
using Enums::TypeReactFolder;
using Models::Themes::Main::ReactThemes;
using Orvanta::Core::DataManager::DM;
using Orvanta::Localizations::AppLocalization;

// The stored order need not follow the indexes, while GetDailyChallengeProgressData stops at the
// first theme not yet completed and the cached list keeps the order it is given. The stable sort
// leaves themes with equal indexes in their stored order.
void SortTodayThemes(ReactThemes& themes) {
    if (themes.TodayThemes)
        std::stable_sort(themes.TodayThemes->begin(), themes.TodayThemes->end(),
                         [](const auto& a, const auto& b) { return a.ThemeIndex < b.ThemeIndex; });
}

bool IsToday(const Serialization::Text& dayMonth) {
    const std::optional<engine::DateTime> day = Extensions::DataTimeExtensions::ParseDayMonth(dayMonth);
    // Both sides are cut to their date, so the time of day does not matter. A text that does not
    // parse is never today.
    return day && day->Date().Ticks() == engine::DateTime::Now().Date().Ticks();
}

}  // namespace

MigrationThemeProvider::MigrationThemeProvider(
    std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
    std::shared_ptr<ReactLevelProgressProvider> levelProgressProvider,
    std::shared_ptr<MigrationRemoteConfigProvider> migrationRemoteConfigProvider)
    : _localStorage(std::move(localStorage)),
      _levelProgressProvider(std::move(levelProgressProvider)),
      _migrationRemoteConfigProvider(std::move(migrationRemoteConfigProvider)) {}

std::string MigrationThemeProvider::CachePath() {
    return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache");
}

engine::Task<MigrationThemeProvider::Result> MigrationThemeProvider::GetProgressData(TypeReactFolder folder,
                                                                                     Language language) {
    com::orvanta::quintavo::ProgressData progress;
    progress.set_language(static_cast<std::int32_t>(language));
    auto loading = GetThemesAndLevel(folder, language);
    auto [themes, level] = co_await loading;
    // Without a themes state nothing is written to the cache and no icons are copied, even if a
    // level was stored.
    if (!themes)
        co_return Result{std::nullopt, 0};
    SyncFilesProgressData(*themes, level, progress, language);
    // MoveThemes takes the themes by reference and suspends while it loads files. That holds
    // because they live in this coroutine's frame until the await below has finished.
    engine::Task<> moving = MoveThemes(language, *themes);
    co_await moving;
    // Collects the keys of all of today's themes, completed ones included, so their icons are
    // copied too, whereas MoveThemes writes only the remaining ones.
    std::vector<std::int64_t> keys;
    if (themes->TodayThemes)
        for (const auto& theme : *themes->TodayThemes)
            keys.push_back(theme.Key);
    MoveAllImagesToEngine(language, std::move(keys));
    // The count is the stored one whatever day the state is from; only the daily challenge message
    // depends on the date.
    co_return Result{std::move(progress), themes->TodayCompletedThemesCount};
}

engine::Task<std::pair<std::optional<ReactThemes>, std::optional<Models::ReactLevelData>>>
MigrationThemeProvider::GetThemesAndLevel(TypeReactFolder folder, Language language) {
    using Pair = std::pair<std::optional<ReactThemes>, std::optional<Models::ReactLevelData>>;
    // These documents are found without a language code, so the language argument selects nothing
    // here and the caller has to pass the one they belong to.
    if (folder == TypeReactFolder::Persist) {
        auto loadingThemes = _localStorage->LoadAsync<Models::PersistFiles::PersistThemes>(
            folder, ReactConstants::Persists::REACT_THEMES);
        const auto document = co_await loadingThemes;
        // The themes decide whether there is a result at all. A missing level only leaves the
        // second half of the pair empty.
        if (!document)
            co_return Pair{};
        ReactThemes themes = Extensions::ReactJsonExtensions::ToReactThemes(*document);
        SortTodayThemes(themes);
        auto loadingLevel = _localStorage->LoadAsync<Models::PersistFiles::PersistLevel>(
            folder, ReactConstants::Persists::REACT_LEVEL);
        const auto level = co_await loadingLevel;
        co_return Pair{
            std::move(themes),
            level ? std::optional(Extensions::ReactJsonExtensions::ToReactLevelData(*level)) : std::nullopt};
    }
    // Backups are kept per language in a folder named by its code, and hold the themes and level
    // records directly, so no conversion from a persist document is needed.
    if (folder == TypeReactFolder::Backup) {
        const std::string code = AppLocalization::GetLanguageString(language);
        auto loadingThemes = _localStorage->LoadAsync<Data::Backups::ThemesBackup>(
            folder, code + "/" + ReactConstants::Backups::BackupThemes());
        auto backup = co_await loadingThemes;
        // The file may be there without a themes state inside; both cases count as no state.
        if (!backup || !backup->Themes)
            co_return Pair{};
        SortTodayThemes(*backup->Themes);
        auto loadingLevel = _localStorage->LoadAsync<Data::Backups::LevelsBackup>(
            folder, code + "/" + ReactConstants::Backups::BackupLevel());
        auto level = co_await loadingLevel;
        co_return Pair{std::move(backup->Themes), level ? std::move(level->Levels) : std::nullopt};
    }
    // Any other folder kind has no themes state, which GetProgressData reports as absent progress.
    co_return Pair{};
}

void MigrationThemeProvider::SyncFilesProgressData(const ReactThemes& themes,
                                                   const std::optional<Models::ReactLevelData>& level,
                                                   com::orvanta::quintavo::ProgressData& progress,
                                                   Language language) const {
    progress.set_themeindexforloading(themes.ExpectedIndex);
    progress.set_totalcompletedthemeslevels(themes.ModeLevels);
    progress.set_totalcompletedthemeswords(themes.ModeWords);
    progress.set_loopindex(themes.LoopedIndex);
    progress.set_currentthemeindex(themes.ThemeIndex);
    // For a state from another day the field stays unset, so readers can tell "nothing today" from
    // a daily challenge with zero completed themes.
    if (IsToday(themes.TodayDate))
        *progress.mutable_dailychallengeprogress() = GetDailyChallengeProgressData(themes, language);
    // Without a level the index is 0 and the level progress stays unset; it also stays unset when
    // the level provider returns nothing.
    progress.set_currentthemelevelindex(level ? level->LevelIndex : 0);
    if (level)
        if (auto current = _levelProgressProvider->GetEngineLevelProgress(level))
            *progress.mutable_currentlevelprogress() = std::move(*current);
}

com::orvanta::quintavo::DailyChallengeProgressData MigrationThemeProvider::GetDailyChallengeProgressData(
    const ReactThemes& themes, Language language) const {
    com::orvanta::quintavo::DailyChallengeProgressData daily;
    daily.set_todaycompletedthemes(themes.TodayCompletedThemesCount);
    // With nothing completed the message carries just the zero count, with no completion day and
    // no themes.
    if (themes.TodayCompletedThemesCount == 0)
        return daily;
    // The calendar day is relabelled as UTC, not shifted: on 5 March the timestamp is 5 March
    // 00:00 UTC.
    const engine::DateTime today = engine::DateTime::Now().Date();
    *daily.mutable_lastthemecompletedday() =
        engine::ToTimestamp(engine::DateTime::SpecifyKind(today, engine::DateTimeKind::Utc));
    const std::string groupKey = _migrationRemoteConfigProvider->GetThemesSuburl(language).value_or("");
    if (themes.TodayThemes)
        for (const auto& theme : *themes.TodayThemes) {
            // Stopping is right only because the themes are sorted. With indexes 1, 2, 3 and the
            // current theme 2, theme 1 is added and the loop ends at 2. The list is built from the
            // indexes alone and is not matched against the stored count.
            if (theme.ThemeIndex >= themes.ThemeIndex)
                break;
            auto& completed = *daily.add_completedthemes();
            completed.set_key(theme.Key);
            completed.set_name(theme.Name.value_or(""));
            completed.set_groupkey(groupKey);
        }
    return daily;
}

engine::Task<> MigrationThemeProvider::MoveThemes(Language language, const ReactThemes& themes) {
    // No file is written in this case, so a cached list that already exists stays as it is.
    if (!themes.TodayThemes || themes.TodayThemes->empty())
        co_return;
    const std::string code = AppLocalization::GetLanguageString(language);
    const std::string groupKey = _migrationRemoteConfigProvider->GetThemesSuburl(language).value_or("");
    com::orvanta::quintavo::ActualThemesList list;
    for (const auto& theme : *themes.TodayThemes) {
        // The counterpart of the stop in GetDailyChallengeProgressData: the current theme itself
        // still counts as to be played. Change both conditions together, or a theme lands in both
        // lists or in neither.
        if (theme.ThemeIndex < themes.ThemeIndex)
            continue;
        // Content files are named by the theme's index, unlike the icons, which are matched by
        // key.
        const std::string file = code + "/" + ReactConstants::Folders::PATH_MAIN + "/" +
                                 std::to_string(theme.ThemeIndex) + ".theme";
        auto loading = _localStorage->LoadAsync<Data::Themes::ThemesData>(TypeReactFolder::Data, file);
        const auto content = co_await loading;
        // A missing file drops just this theme; the ones after it are still tried.
        if (!content)
            continue;
        try {
            // Filled on its own and added only once complete, so an exception halfway leaves no
            // partial theme in the list.
            com::orvanta::quintavo::ThemeData message;
            const auto converted = Extensions::JsonExtensions::ConvertToServerResponseThemeData(content);
            Client::Tools::JsonToProtobufConverters::FillFromJsonObject(message, *converted, groupKey);
            *list.add_themesdata() = std::move(message);
        } catch (const std::exception& error) {
            engine::Log::Warning("[Migration] theme " + file + " left out: " + error.what());
        }
    }
    // The cache folder uses the language's name, such as "French", while the legacy files above
    // are found by its code, such as "fr".
    const std::string folder = engine::io::PathJoin(CachePath(), LanguageName(language), THEMES_FOLDER_NAME);
    DM::InitFolder({folder});
    const std::string path = engine::io::PathJoin(folder, CACHED_THEMES_FILE_NAME);
    engine::Task<bool> saving = DM::Files().SaveProtobufAsync(list, path);
    // The list is saved even when empty, for instance when every theme is completed. A failed save
    // is only logged, and the progress is still returned.
    if (!co_await saving)
        engine::Log::Error("[Migration] cannot save " + path);
}

void MigrationThemeProvider::MoveAllImagesToEngine(Language language, std::vector<std::int64_t> themeKeys) {
    const std::string source = engine::io::PathJoin(ReactConstants::ApplicationReactDataPath(),
                                                    AppLocalization::GetLanguageString(language),
                                                    ReactConstants::Folders::PATH_MAIN);
    // Without a legacy folder no worker is started and no icon folder is created.
    if (!engine::io::FolderExists(source))
        return;
    const std::string target =
        engine::io::PathJoin(CachePath(), LanguageName(language), THEMES_ICONS_FOLDER_NAME);
    std::vector<std::string> keys;
    for (std::int64_t key : themeKeys)
        keys.push_back(std::to_string(key));
    // Listing and copies on a worker: the run goes on meanwhile and nobody waits for the result.
    engine::RunOnWorker([source, target, keys] {
        // The lambda owns copies of both paths and the keys, because this function has usually
        // returned by the time it runs. File errors are caught in here since the forgotten task
        // has no one to report them to.
        try {
            engine::io::CreateFolder(target);
            for (const std::string& file : engine::io::ListFiles(source)) {
                // Just the file name is searched, so digits in the folder path cannot match. A key
                // may stand anywhere in it: key 12 accepts "12.icon" and also "123_big.icon".
                const std::string name = std::filesystem::path(file).filename().string();
                // The ending is compared exactly, so ".ICON" is not accepted.
                if (!name.ends_with(".icon"))
                    continue;
                // Keys are digits, so comparing them ignores letter case.
                if (std::none_of(keys.begin(), keys.end(),
                                 [&](const std::string& key) { return name.find(key) != std::string::npos; }))
                    continue;
                // A copy that fails is logged and the loop goes on with the next file. The outer
                // handler is for errors in creating the target or listing the source, which end
                // the whole copy.
                try {
                    engine::io::CopyFile(file, engine::io::PathJoin(target, name));
                } catch (const engine::io::IoError& error) {
                    engine::Log::Warning(std::string("[Migration] icon not copied: ") + error.what());
                }
            }
        } catch (const engine::io::IoError& error) {
            engine::Log::Warning(std::string("[Migration] icons not copied: ") + error.what());
        }
    }).Forget();
}

}  // namespace Client::Scripts::React::Providers::Migrations
