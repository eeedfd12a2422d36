#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "migration/providers/MigrationRemoteConfigProvider.h"
#include "migration/providers/ReactLevelProgressProvider.h"
#include "migration/records/ReactThemes.h"
#include "migration/storage/IAsyncLocalStorage.h"

namespace Client::Scripts::React::Providers::Migrations {

// One language's main-theme state of the previous edition as the current progress, with the content of the
// themes still to play today written as that language's cached themes list and today's theme icons copied
// into the icon cache.
class MigrationThemeProvider {
  public:
    using Dependencies =
        std::tuple<Data::IAsyncLocalStorage, ReactLevelProgressProvider, MigrationRemoteConfigProvider>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;
    // The language's progress (absent without a themes state) and the themes completed today.
    using Result = std::pair<std::optional<com::orvanta::quintavo::ProgressData>, std::int32_t>;

    static constexpr const char* THEMES_FOLDER_NAME = "themes";
    static constexpr const char* CACHED_THEMES_FILE_NAME = "cached_themes.bin";
    static constexpr const char* THEMES_ICONS_FOLDER_NAME = "themes_icons";

    MigrationThemeProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
                           std::shared_ptr<ReactLevelProgressProvider> levelProgressProvider,
                           std::shared_ptr<MigrationRemoteConfigProvider> migrationRemoteConfigProvider);

    // Persist for the language in play, Backup for the others.
    engine::Task<Result> GetProgressData(Enums::TypeReactFolder folder, Language language);

    // The persistent folder / "LocalContainer" / "cache".
    static std::string CachePath();

    // The fields of the progress the themes state and the level in play give.
    void SyncFilesProgressData(const Models::Themes::Main::ReactThemes& themes,
                               const std::optional<Models::ReactLevelData>& level,
                               com::orvanta::quintavo::ProgressData& progress, Language language) const;
    com::orvanta::quintavo::DailyChallengeProgressData GetDailyChallengeProgressData(
        const Models::Themes::Main::ReactThemes& themes, Language language) const;

  private:
    engine::Task<
        std::pair<std::optional<Models::Themes::Main::ReactThemes>, std::optional<Models::ReactLevelData>>>
    GetThemesAndLevel(Enums::TypeReactFolder folder, Language language);
    engine::Task<> MoveThemes(Language language, const Models::Themes::Main::ReactThemes& themes);
    // Copies the language's "*.icon" files naming one of the themes on a worker thread; nobody waits.
    static void MoveAllImagesToEngine(Language language, std::vector<std::int64_t> themeKeys);

    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
    std::shared_ptr<ReactLevelProgressProvider> _levelProgressProvider;
    std::shared_ptr<MigrationRemoteConfigProvider> _migrationRemoteConfigProvider;
};

}  // namespace Client::Scripts::React::Providers::Migrations
