#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "DailyGoals.pb.h"
#include "Levels.pb.h"
#include "data/providers/IDataProvider.h"
#include "data/providers/ServerRequestControl.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "model/SystemLanguageOrvanta.h"
#include "services/providers/IFeaturesGroupKeys.h"
#include "services/providers/JsonDataProvider.h"
#include "services/providers/LastUpdateChecker.h"
#include "services/providers/ProtobufDataProvider.h"
#include "services/providers/ServerRequestControlHeadersService.h"
#include "services/reload/IGlobalReInitable.h"

namespace Client::DataManger::AppDataProvider {

// The storage and transport of the level content: themes, daily puzzles, quizzes, the quiz count, the
// daily-goals configuration and the last theme index of a theme group. For each it knows the server path, the
// loader, the conversion into a content message and the per-language cache file. It decides nothing about
// when content is fetched or which copy wins, except for the quiz (LoadQuizData).
//
// Cache files, with L the language's name and G the daily-goals group key at initialisation:
// <data>/LocalContainer/cache/L/themes/cached_themes.bin, L/daily_themes/cached_daily.bin,
// L/quizzes/cached_quiz.bin (one per language, whatever the quiz key) and L/days_goals/G/cached_goals.bin.
// Group keys come from the remote configuration: in a server path each is one percent-encoded segment; as the
// goals folder a key must be empty or a plain name (IsPlainFolderName), else the goals cache is not used.
//
// The cache operations fail with engine::InvalidOperationError, naming the operation, before the first
// InitializeAsync, except the language form of SaveCachedQuizAsync (which sets the quiz file itself). Main
// thread only; needs DM. Owned by a shared_ptr (it registers itself for re-initialisation).
class LevelsDataProvider final : public Orvanta::Core::DataManager::Provider::IDataProvider,
                                 public engine::di::IDisposable,
                                 public Services::Reload::IGlobalReInitable,
                                 public std::enable_shared_from_this<LevelsDataProvider> {
  public:
    using Interfaces =
        std::tuple<Orvanta::Core::DataManager::Provider::IDataProvider, Services::Reload::IGlobalReInitable>;
    using Dependencies = std::tuple<IFeaturesGroupKeys, ServerRequestControlHeadersService>;
    using ControlPtr = std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl>;
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;

    static constexpr const char* HOST = "db";
    static constexpr const char* THEMES_FOLDER_NAME = "themes";
    static constexpr const char* DAILY_FOLDER_NAME = "daily_themes";
    static constexpr const char* QUIZ_FOLDER_NAME = "quizzes";
    static constexpr const char* DAYS_GOALS_FOLDER_NAME = "days_goals";
    static constexpr const char* CACHED_THEMES_FILE_NAME = "cached_themes.bin";
    static constexpr const char* CACHED_DAILY_FILE_NAME = "cached_daily.bin";
    static constexpr const char* CACHED_QUIZZES_FILE_NAME = "cached_quiz.bin";
    static constexpr const char* CACHED_GOALS_FILE_NAME = "cached_goals.bin";
    static constexpr const char* SERVER_THEME_TEMPLATE = "last-user-themegroup/{0}/{1}/{2}";
    static constexpr const char* SERVER_UNIQUE_THEME_TEMPLATE = "themegroup-id/{0}/{1}";
    static constexpr const char* SERVER_QUIZ_TEMPLATE = "quizegroup/{0}/{1}";
    static constexpr const char* SERVER_QUIZ_COUNT_TEMPLATE = "quizegroup/{0}/count";
    static constexpr const char* SERVER_DAILY_TEMPLATE = "dailygroup/{0}/{1}";
    static constexpr const char* SERVER_DAILY_GOALS_TEMPLATE = "dailygoalgroup/{0}";
    static constexpr const char* SERVER_LAST_THEME_INDEX_TEMPLATE = "last-theme-index/{0}";

    LevelsDataProvider(
        std::shared_ptr<IFeaturesGroupKeys> featuresStateService,
        std::shared_ptr<ServerRequestControlHeadersService> serverRequestControlHeadersService);

    // Registers for re-initialisation (once), waits frame by frame for a started session, then sets the
    // language's cache paths, runs the one-time goals cleanup ("idgccck") and creates the cache folders.
    engine::Task<> InitializeAsync(Language language);
    engine::Task<> ReInit(Language language) override;
    void AddFetchRemoteListeners();
    void Dispose() override;

    // Server loads. A theme, daily puzzle or quiz that does not come gives nothing; errors of the single-pass
    // loader (a damaged document, one that does not parse, one the converters refuse) reach the caller.
    engine::Task<std::optional<com::orvanta::quintavo::ThemeData>> LoadThemeFromServerAsyncWithRetryPolicy(
        std::string path, std::string groupKey, ControlPtr serverRequestControl);
    engine::Task<std::optional<com::orvanta::quintavo::ThemeData>> LoadThemeFromServerAsync(
        std::string path, std::string groupKey, ControlPtr serverRequestControl);
    engine::Task<std::optional<com::orvanta::quintavo::DailyData>> LoadDailyFromServerAsync(
        std::string path, ControlPtr serverRequestControl);
    // The cached quiz when its key is not lastKey; else quiz number quizIndex from the server, written to the
    // cache before it is given. Nothing, without a request, for a negative index.
    engine::Task<std::optional<com::orvanta::quintavo::QuizData>> LoadQuizData(
        std::int32_t quizIndex, std::int64_t lastKey, ControlPtr serverRequestControl);
    engine::Task<std::optional<com::orvanta::quintavo::QuizData>> LoadQuizFromServerAsync(
        std::int32_t quizIndex, ControlPtr serverRequestControl);
    // The number of quizzes of the quiz group; -1 without a group key (no request), without a document, and
    // for a count below 1, so that no caller divides by it.
    engine::Task<std::int32_t> LoadCountQuizFromServerAsync(ControlPtr serverRequestControl);
    // The number the document holds, 0 without one.
    engine::Task<std::int32_t> LoadMaxCountFromServerAsync(std::string path, ControlPtr serverRequestControl);
    engine::Task<std::optional<com::orvanta::quintavo::DailyGoalsConfig>> LoadDailyGoalsFromServerAsync(
        ControlPtr control);
    engine::Task<engine::DateTime> GetThemeLastUpdateFromServerAsync(std::string path,
                                                                     ControlPtr serverRequestControl);
    engine::Task<engine::DateTime> GetDailyLastUpdateFromServerAsync(std::string path,
                                                                     ControlPtr serverRequestControl);

    // Cache loads: the file's message, or nothing.
    engine::Task<std::optional<com::orvanta::quintavo::ActualThemesList>> LoadCachedThemesAsync();
    engine::Task<std::optional<com::orvanta::quintavo::ActualDailyList>> LoadCachedDailyAsync();
    engine::Task<std::optional<com::orvanta::quintavo::QuizData>> LoadCachedQuizAsync(std::int32_t quizKey);
    engine::Task<std::optional<com::orvanta::quintavo::DailyGoalsConfig>> LoadCachedDailyGoalsAsync();

    // Cache saves: whether the file provider wrote the file; a failure is logged naming the file.
    engine::Task<bool> SaveCachedThemesAsync(com::orvanta::quintavo::ActualThemesList themes);
    engine::Task<bool> SaveCachedDailyAsync(com::orvanta::quintavo::ActualDailyList dailyList);
    engine::Task<bool> SaveCachedQuizAsync(com::orvanta::quintavo::QuizData quizData, std::int32_t quizKey);
    // Points the quiz cache at the language's file, creating its folders, and writes the quiz there. Allowed
    // before InitializeAsync.
    engine::Task<bool> SaveCachedQuizAsync(com::orvanta::quintavo::QuizData quizData, Language language);
    engine::Task<bool> SaveCachedDailyGoalsAsync(com::orvanta::quintavo::DailyGoalsConfig dailyGoals);
    // Deletes the quiz cache file and its ".tmp" twin.
    void RemoveCachedQuiz(std::int32_t quizKey);

    std::string GetThemePath(std::string_view groupKey, std::int32_t levelId, std::int32_t loopIndex) const;
    std::string GetPathForUniqueTheme(std::string_view groupKey, std::int64_t levelId) const;
    std::string GetDailyPath(std::string_view groupKey, engine::DateTime date) const;
    std::string GetThemeLastUpdatePath(std::string_view groupKey, std::int64_t themeID) const;
    std::string GetDailyLastUpdatePath(std::string_view groupKey, engine::DateTime date) const;
    std::string GetThemesMaxCountPath(std::string_view groupKey) const;

    // Stops the JSON task of the path; every wait on it ends with nothing.
    void StopLoadingJsonForServersAll(const std::string& path);
    // Deletes the whole themes cache file and its ".tmp" twin (the level id is not used).
    void RemoveLocalLevelInfo(std::int64_t levelId);
    // Cancels the request of the level, if one is held; none ever is.
    void CancelServerLoadLevelInfo(std::int64_t levelId);

    // The date under "rllm"; DateTime::MinValue while it is absent.
    engine::DateTime RemoveListLastModified() const;
    void SetRemoveListLastModified(engine::DateTime date);

  private:
    void OnRemoteConfigFetched(bool success);
    void TryCleanupInvalidDailyGoalsCacheOnce(const std::string& goalsFolderPath);
    // The path of a cache file, or engine::InvalidOperationError naming the operation while it is unset.
    const std::string& RequirePath(const std::string& path, const char* operation) const;
    engine::Task<bool> SaveCache(const google::protobuf::MessageLite& message, std::string path);
    std::string QuizzesFolder(Language language) const;

    std::shared_ptr<IFeaturesGroupKeys> _featuresStateService;
    std::map<std::int64_t, ControlPtr> _levelInfoRequestControls;
    std::string _cacheThemesPath;
    std::string _cacheDailyPath;
    std::string _cachePath;
    std::string _serverThemePathTemplate;
    std::string _serverDailyPathTemplate;
    std::string _serverQuizPathTemplate;
    std::string _serverQuizCountPathTemplate;
    std::string _serverGoalsPathTemplate;
    std::string _serverLastThemeIndexPathTemplate;
    std::string _serverUniqueThemePathTemplate;
    std::string _cacheQuizPathTemplate;
    std::string _cacheGoalsPathTemplate;
    std::shared_ptr<ProtobufDataProvider> _protobufDataProvider;
    std::shared_ptr<JsonDataProvider> _jsonDataProvider;
    std::shared_ptr<LastUpdateChecker> _lastUpdateChecker;
    // Set by the first InitializeAsync; the goals cache path stays empty while the group key is refused.
    bool _initialized = false;
};

}  // namespace Client::DataManger::AppDataProvider
