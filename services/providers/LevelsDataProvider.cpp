/*
 * Fetches level content from the content hosts, turns it into protobuf messages and keeps local
 * copies per language. The constructor prepares the server templates, so server loads and path
 * builders work at once, while the cache operations rely on paths that InitializeAsync sets and
 * ReInit replaces. JSON loads pass through a shared loader and then a converter; the daily-goals
 * configuration arrives as protobuf and skips that step. Saves meet in SaveCache, which reports a
 * failed write. Fetching and caching are separate calls that the caller combines, except in
 * LoadQuizData, which does both.
 */
#include "services/providers/LevelsDataProvider.h"

#include <exception>
#include <utility>

#include "gametools/GameConstants.h"
#include "gametools/JsonToProtobufConverters.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "core/tools/SessionManager.h"
#include "data/providers/DM.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "model/records/ServerResponseCountQuizData.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/providers/ContentPaths.h"
#include "services/providers/LanguageName.h"
#include "services/reload/GlobalReinitService.h"

namespace Client::DataManger::AppDataProvider {

namespace pb = com::orvanta::quintavo;
namespace ServerResponses = Scripts::React::ServerResponses;
using engine::DateTime;
using engine::Task;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::Provider::MessageParser;
using Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions;
using Tools::JsonToProtobufConverters;

namespace {

constexpr const char* kLog = "[LevelsDataProvider] ";

// The object's address serves as the handler's identity, so Dispose can remove exactly what
// AddFetchRemoteListeners added without storing a token.
engine::HandlerKey KeyOf(const LevelsDataProvider* provider) {
    return engine::HandlerKey(static_cast<const void*>(provider));
}

}  // namespace

// Only the cache root is known here; the paths below it wait for a language. Both loaders get the
// same headers service, which is why it is copied and not moved. The checker takes
// _jsonDataProvider, so that member must stay declared before _lastUpdateChecker in the class.
LevelsDataProvider::LevelsDataProvider(
    std::shared_ptr<IFeaturesGroupKeys> featuresStateService,
    std::shared_ptr<ServerRequestControlHeadersService> serverRequestControlHeadersService)
    : _featuresStateService(std::move(featuresStateService)),
      _cachePath(JoinPath({DM::PersistentPath(), DM::MAIN_FOLDER, "cache"})),
      _serverThemePathTemplate(JoinPath({HOST, SERVER_THEME_TEMPLATE})),
      _serverDailyPathTemplate(JoinPath({HOST, SERVER_DAILY_TEMPLATE})),
      _serverQuizPathTemplate(JoinPath({HOST, SERVER_QUIZ_TEMPLATE})),
      _serverQuizCountPathTemplate(JoinPath({HOST, SERVER_QUIZ_COUNT_TEMPLATE})),
      _serverGoalsPathTemplate(JoinPath({HOST, SERVER_DAILY_GOALS_TEMPLATE})),
      _serverLastThemeIndexPathTemplate(JoinPath({HOST, SERVER_LAST_THEME_INDEX_TEMPLATE})),
      _serverUniqueThemePathTemplate(JoinPath({HOST, SERVER_UNIQUE_THEME_TEMPLATE})),
      _protobufDataProvider(std::make_shared<ProtobufDataProvider>(serverRequestControlHeadersService)),
      _jsonDataProvider(std::make_shared<JsonDataProvider>(serverRequestControlHeadersService)),
      _lastUpdateChecker(std::make_shared<LastUpdateChecker>(_jsonDataProvider)) {}

// Registration comes before the wait and needs the object to be held by a shared_ptr already,
// since shared_from_this throws otherwise. Until the session has started no path changes: a first
// call leaves the cache operations failing, and a repeated call leaves them on the previous
// language's files.
Task<> LevelsDataProvider::InitializeAsync(Language language) {
    Services::Reload::GlobalReinitService::AddReinitableEntity(shared_from_this());
    if (!Orvanta::Core::Tools::SessionManager::SessionStarted()) {
        Task<> started =
            engine::WaitUntil([] { return Orvanta::Core::Tools::SessionManager::SessionStarted(); });
        co_await started;
    }

    const std::string languageFolder = JoinPath({_cachePath, LanguageName(language)});
    const std::string themesFolder = JoinPath({languageFolder, THEMES_FOLDER_NAME});
    const std::string dailyFolder = JoinPath({languageFolder, DAILY_FOLDER_NAME});
    const std::string quizzesFolder = JoinPath({languageFolder, QUIZ_FOLDER_NAME});
    // The key is read once and fixes the goals folder until the next initialisation, even if the
    // configuration changes in between.
    const std::string goalsGroup = _featuresStateService->DailyGoalsGroup();
    std::string goalsFolder;
    // The key becomes part of a folder that the cleanup may delete with its contents, so a key
    // that is no plain name must not get as far as a path.
    if (IsPlainFolderName(goalsGroup)) {
        goalsFolder = JoinPath({languageFolder, DAYS_GOALS_FOLDER_NAME, goalsGroup});
        // Runs before InitFolder below, which creates the folder again if the cleanup has deleted
        // it.
        TryCleanupInvalidDailyGoalsCacheOnce(goalsFolder);
    } else {
        engine::Log::Error(std::string(kLog) + "The daily-goals group key \"" + goalsGroup +
                           "\" is no plain folder name; the daily-goals cache is not used.");
    }

    _cacheThemesPath = JoinPath({themesFolder, CACHED_THEMES_FILE_NAME});
    _cacheDailyPath = JoinPath({dailyFolder, CACHED_DAILY_FILE_NAME});
    _cacheQuizPathTemplate = JoinPath({quizzesFolder, CACHED_QUIZZES_FILE_NAME});
    // An empty path means that the goals cache is off. Assigning it also clears a path left by an
    // earlier initialisation whose key was accepted.
    _cacheGoalsPathTemplate = goalsFolder.empty() ? "" : JoinPath({goalsFolder, CACHED_GOALS_FILE_NAME});
    // Set even when the goals key was refused, so that the goals operations can tell "not
    // initialised" from "switched off".
    _initialized = true;

    std::vector<std::string> folders{_cachePath, themesFolder, dailyFolder, quizzesFolder};
    if (!goalsFolder.empty())
        folders.push_back(goalsFolder);
    DM::InitFolder(folders);
}

// A full initialisation with the new language: every cache path is replaced, while files of the
// former language stay on disk.
Task<> LevelsDataProvider::ReInit(Language language) {
    co_await InitializeAsync(language);
}

void LevelsDataProvider::AddFetchRemoteListeners() {
    // Held weakly, so a provider that goes without Dispose leaves no handler that reaches it.
    Orvanta::RemoteConfig::RemoteConfigManager::OnFetchComplete().Add(
        KeyOf(this), [provider = weak_from_this()](bool success) {
            // The locked pointer keeps the provider alive until the handler returns.
            if (std::shared_ptr<LevelsDataProvider> held = provider.lock())
                held->OnRemoteConfigFetched(success);
        });
}

void LevelsDataProvider::Dispose() {
    Orvanta::RemoteConfig::RemoteConfigManager::OnFetchComplete().Remove(KeyOf(this));
}

void LevelsDataProvider::OnRemoteConfigFetched(bool success) {}

// The flag is global: the cleanup runs once per installation. Its failures are swallowed, leaving the flag
// unset so that the next initialisation tries again.
void LevelsDataProvider::TryCleanupInvalidDailyGoalsCacheOnce(const std::string& goalsFolderPath) {
    const char* flag = GameConstants::PlayerPrefsKeys::InvalidDailyGoalsCacheCleanupCompletedKey;
    if (PlayerPrefsExtensions::GetBool(flag))
        return;
    try {
        // A folder that does not exist counts as cleaned, so a fresh installation sets the flag
        // without deleting anything.
        if (engine::io::FolderExists(goalsFolderPath))
            engine::io::DeleteFolder(goalsFolderPath);
        PlayerPrefsExtensions::SetBool(flag, true);
    } catch (const std::exception&) {
    }
}

namespace {

// The record as a theme carrying the group key, converted on a worker: a theme as large as a download may be
// takes a while.
Task<pb::ThemeData> ToTheme(ServerResponses::ServerResponseThemeData record, std::string groupKey) {
    // The record and the key are moved into the lambda, so the worker owns its input and does not
    // depend on the caller's frame.
    return engine::RunOnWorker([record = std::move(record), groupKey = std::move(groupKey)] {
        pb::ThemeData theme;
        JsonToProtobufConverters::FillFromJsonObject(theme, record, groupKey);
        return theme;
    });
}

}  // namespace

// Differs from LoadThemeFromServerAsync only in the loader call: this one leaves the repeats to
// the loader's retry policy and passes no priority. The conversion is the same, and its errors
// reach the caller here too.
Task<std::optional<pb::ThemeData>> LevelsDataProvider::LoadThemeFromServerAsyncWithRetryPolicy(
    std::string path, std::string groupKey, ControlPtr serverRequestControl) {
    std::optional<ServerResponses::ServerResponseThemeData> record =
        co_await _jsonDataProvider
            ->LoadJsonDataFromServerWithRetryPolicy<std::optional<ServerResponses::ServerResponseThemeData>>(
                std::move(path), std::move(serverRequestControl));
    // No document ends the load before a worker is used.
    if (!record)
        co_return std::nullopt;
    Task<pb::ThemeData> converting = ToTheme(std::move(*record), std::move(groupKey));
    co_return co_await std::move(converting);
}

// The single-pass form, at priority 0. The raw group key is passed beside the path because the
// path holds it only in encoded form, while the theme is to carry it as it is.
Task<std::optional<pb::ThemeData>> LevelsDataProvider::LoadThemeFromServerAsync(
    std::string path, std::string groupKey, ControlPtr serverRequestControl) {
    std::optional<ServerResponses::ServerResponseThemeData> record =
        co_await _jsonDataProvider
            ->LoadJsonDataFromServer<std::optional<ServerResponses::ServerResponseThemeData>>(
                std::move(path), std::move(serverRequestControl), 0);
    if (!record)
        co_return std::nullopt;
    Task<pb::ThemeData> converting = ToTheme(std::move(*record), std::move(groupKey));
    co_return co_await std::move(converting);
}

// Unlike a theme, a daily puzzle is converted inline after the await, without a worker, so the
// conversion takes its time from the thread that resumes this coroutine.
Task<std::optional<pb::DailyData>> LevelsDataProvider::LoadDailyFromServerAsync(
    std::string path, ControlPtr serverRequestControl) {
    std::optional<ServerResponses::ServerResponseDailyData> record =
        co_await _jsonDataProvider
            ->LoadJsonDataFromServer<std::optional<ServerResponses::ServerResponseDailyData>>(
                std::move(path), std::move(serverRequestControl), 0);
    if (!record)
        co_return std::nullopt;
    pb::DailyData daily;
    JsonToProtobufConverters::FillFromJsonObject(daily, *record);
    co_return daily;
}

// The key of the cached quiz decides, not quizIndex. With lastKey 7, a cached quiz with key 9 is
// returned without a request; a cached key of 7, or no cached quiz, leads to a request for number
// quizIndex, and the answer replaces the cache file.
Task<std::optional<pb::QuizData>> LevelsDataProvider::LoadQuizData(std::int32_t quizIndex,
                                                                   std::int64_t lastKey,
                                                                   ControlPtr serverRequestControl) {
    // Checked before the cache is read, so a negative index gives nothing even where a usable quiz
    // is cached or the paths are not set yet.
    if (quizIndex < 0)
        co_return std::nullopt;
    std::optional<pb::QuizData> cached = co_await LoadCachedQuizAsync(quizIndex);
    if (cached && cached->key() != lastKey)
        co_return cached;
    std::optional<pb::QuizData> quiz =
        co_await LoadQuizFromServerAsync(quizIndex, std::move(serverRequestControl));
    // The cached quiz with key lastKey is not used as a fallback; the caller gets nothing and the
    // file stays as it was.
    if (!quiz)
        co_return std::nullopt;
    // The result is ignored on purpose of availability: a failed save is logged by SaveCache and
    // the quiz is still returned. The quiz is copied into the call, so it stays valid for the
    // return.
    co_await SaveCachedQuizAsync(*quiz, quizIndex);
    co_return quiz;
}

// The group key is read at the time of the call, so a changed key takes effect on the next
// request. For group "g" and index 3 the path is "db/quizegroup/g/3". The index is not checked
// here; LoadQuizData refuses negative ones before it calls.
Task<std::optional<pb::QuizData>> LevelsDataProvider::LoadQuizFromServerAsync(
    std::int32_t quizIndex, ControlPtr serverRequestControl) {
    std::string path =
        engine::Format(_serverQuizPathTemplate, PathSegment(_featuresStateService->QuizGroup()), quizIndex);
    std::optional<ServerResponses::ServerResponseQuizData> record =
        co_await _jsonDataProvider
            ->LoadJsonDataFromServer<std::optional<ServerResponses::ServerResponseQuizData>>(
                std::move(path), std::move(serverRequestControl), 0);
    if (!record)
        co_return std::nullopt;
    pb::QuizData quiz;
    JsonToProtobufConverters::FillFromJsonObject(quiz, *record);
    co_return quiz;
}

Task<std::int32_t> LevelsDataProvider::LoadCountQuizFromServerAsync(ControlPtr serverRequestControl) {
    // Kept in a local so that the check for an empty key and the path use the same value.
    const std::string group = _featuresStateService->QuizGroup();
    if (group.empty())
        co_return -1;
    std::optional<ServerResponses::ServerResponseCountQuizData> record =
        co_await _jsonDataProvider
            ->LoadJsonDataFromServer<std::optional<ServerResponses::ServerResponseCountQuizData>>(
                engine::Format(_serverQuizCountPathTemplate, PathSegment(group)),
                std::move(serverRequestControl), 0);
    // The order matters: the count may be read only once a record is known to exist.
    if (!record || record->Count < 1)
        co_return -1;
    co_return record->Count;
}

// Asks for a plain number and not an optional, so the caller cannot tell a missing document from a
// stored 0.
Task<std::int32_t> LevelsDataProvider::LoadMaxCountFromServerAsync(std::string path,
                                                                   ControlPtr serverRequestControl) {
    return _jsonDataProvider->LoadJsonDataFromServer<std::int32_t>(std::move(path),
                                                                   std::move(serverRequestControl), 0);
}

// Uses the group key of the moment, whereas the goals cache folder keeps the key of the last
// initialisation; after a key change the two can differ until ReInit.
Task<std::optional<pb::DailyGoalsConfig>> LevelsDataProvider::LoadDailyGoalsFromServerAsync(
    ControlPtr control) {
    return _protobufDataProvider->LoadProtobufDataFromServer(
        engine::Format(_serverGoalsPathTemplate, PathSegment(_featuresStateService->DailyGoalsGroup())),
        MessageParser<pb::DailyGoalsConfig>(), std::move(control), 0);
}

Task<DateTime> LevelsDataProvider::GetThemeLastUpdateFromServerAsync(std::string path,
                                                                     ControlPtr serverRequestControl) {
    return _lastUpdateChecker->GetThemeLastUpdate(std::move(path), std::move(serverRequestControl));
}

Task<DateTime> LevelsDataProvider::GetDailyLastUpdateFromServerAsync(std::string path,
                                                                     ControlPtr serverRequestControl) {
    return _lastUpdateChecker->GetDailyLastUpdate(std::move(path), std::move(serverRequestControl));
}

// An empty path stands for "not set yet". Inside the coroutines the error surfaces when their task
// is awaited; RemoveCachedQuiz and RemoveLocalLevelInfo are plain functions and throw straight at
// their caller.
const std::string& LevelsDataProvider::RequirePath(const std::string& path, const char* operation) const {
    if (path.empty())
        throw engine::InvalidOperationError(
            std::string("LevelsDataProvider::") + operation +
            ": the cache paths are set by InitializeAsync, which has not run");
    // This refers to the caller's own string, so the coroutines copy it into a local before they
    // suspend.
    return path;
}

Task<std::optional<pb::ActualThemesList>> LevelsDataProvider::LoadCachedThemesAsync() {
    // The copy fixes the file for this load: a ReInit that changes the language meanwhile replaces
    // the member but does not redirect the read.
    std::string path = RequirePath(_cacheThemesPath, "LoadCachedThemesAsync");
    co_return co_await _protobufDataProvider->LoadCachedProtobufAsync(std::move(path),
                                                                      MessageParser<pb::ActualThemesList>());
}

Task<std::optional<pb::ActualDailyList>> LevelsDataProvider::LoadCachedDailyAsync() {
    std::string path = RequirePath(_cacheDailyPath, "LoadCachedDailyAsync");
    co_return co_await _protobufDataProvider->LoadCachedProtobufAsync(std::move(path),
                                                                      MessageParser<pb::ActualDailyList>());
}

// The quiz key does not select a file: the name has no placeholder, so each key leads to the
// language's single quiz file, and callers must compare the loaded quiz's own key, as LoadQuizData
// does.
Task<std::optional<pb::QuizData>> LevelsDataProvider::LoadCachedQuizAsync(std::int32_t quizKey) {
    std::string path = RequirePath(_cacheQuizPathTemplate, "LoadCachedQuizAsync");
    co_return co_await _protobufDataProvider->LoadCachedProtobufAsync(std::move(path),
                                                                      MessageParser<pb::QuizData>());
}

Task<std::optional<pb::DailyGoalsConfig>> LevelsDataProvider::LoadCachedDailyGoalsAsync() {
    // The empty argument makes RequirePath throw. Testing the goals path itself would not do,
    // because it is also empty after an initialisation that refused the group key.
    if (!_initialized)
        RequirePath({}, "LoadCachedDailyGoalsAsync");
    if (_cacheGoalsPathTemplate.empty())
        co_return std::nullopt;
    co_return co_await _protobufDataProvider->LoadCachedProtobufAsync(_cacheGoalsPathTemplate,
                                                                      MessageParser<pb::DailyGoalsConfig>());
}

// The message is held by reference across the await, so it must outlive the task. The callers here
// ensure that by taking their message by value and awaiting the save within their own frame; a
// caller that started the save and returned would leave a dangling reference.
Task<bool> LevelsDataProvider::SaveCache(const google::protobuf::MessageLite& message, std::string path) {
    // The path is passed without a move because the error text below still needs it.
    const bool saved = co_await DM::Files().SaveProtobufAsync(message, path);
    if (!saved)
        engine::Log::Error(std::string(kLog) + "The cache file \"" + path + "\" could not be saved.");
    co_return saved;
}

Task<bool> LevelsDataProvider::SaveCachedThemesAsync(pb::ActualThemesList themes) {
    std::string path = RequirePath(_cacheThemesPath, "SaveCachedThemesAsync");
    co_return co_await SaveCache(themes, std::move(path));
}

Task<bool> LevelsDataProvider::SaveCachedDailyAsync(pb::ActualDailyList dailyList) {
    std::string path = RequirePath(_cacheDailyPath, "SaveCachedDailyAsync");
    co_return co_await SaveCache(dailyList, std::move(path));
}

// Overwrites the language's single quiz file, so saving key 5 after key 4 leaves only key 5.
Task<bool> LevelsDataProvider::SaveCachedQuizAsync(pb::QuizData quizData, std::int32_t quizKey) {
    std::string path = RequirePath(_cacheQuizPathTemplate, "SaveCachedQuizAsync");
    co_return co_await SaveCache(quizData, std::move(path));
}

// Works before InitializeAsync because it needs only the cache root from the constructor. It has a
// lasting effect: later quiz loads, saves and removals use this language's file until the next
// initialisation or another call of this form, while themes, daily puzzles and goals keep their
// paths.
Task<bool> LevelsDataProvider::SaveCachedQuizAsync(pb::QuizData quizData, Language language) {
    const std::string folder = QuizzesFolder(language);
    // The folders must exist before the write, as InitializeAsync may not have created them for
    // this language.
    DM::InitFolder({_cachePath, folder});
    _cacheQuizPathTemplate = JoinPath({folder, CACHED_QUIZZES_FILE_NAME});
    // SaveCache takes the path by value, so the member remains set for later calls.
    co_return co_await SaveCache(quizData, _cacheQuizPathTemplate);
}

Task<bool> LevelsDataProvider::SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig dailyGoals) {
    if (!_initialized)
        RequirePath({}, "SaveCachedDailyGoalsAsync");
    // False here means that the goals cache is switched off. Nothing is logged at this point,
    // since InitializeAsync has already reported the refused key.
    if (_cacheGoalsPathTemplate.empty())
        co_return false;
    co_return co_await SaveCache(dailyGoals, _cacheGoalsPathTemplate);
}

void LevelsDataProvider::RemoveCachedQuiz(std::int32_t quizKey) {
    DM::Files().Remove(RequirePath(_cacheQuizPathTemplate, "RemoveCachedQuiz"), true);
}

// Must give the same folder as the one InitializeAsync builds for quizzes, or the two ways of
// setting the quiz path would lead to different files for one language.
std::string LevelsDataProvider::QuizzesFolder(Language language) const {
    return JoinPath({_cachePath, LanguageName(language), QUIZ_FOLDER_NAME});
}

// Group "g", level 12 and loop 3 give "db/last-user-themegroup/g/12/3". The group is encoded so
// that a slash in it cannot add a segment and shift the numbers after it.
std::string LevelsDataProvider::GetThemePath(std::string_view groupKey, std::int32_t levelId,
                                             std::int32_t loopIndex) const {
    return engine::Format(_serverThemePathTemplate, PathSegment(groupKey), levelId, loopIndex);
}

std::string LevelsDataProvider::GetPathForUniqueTheme(std::string_view groupKey, std::int64_t levelId) const {
    return engine::Format(_serverUniqueThemePathTemplate, PathSegment(groupKey), levelId);
}

// Shares the date format with LastUpdateChecker, so that a puzzle and its stamp name the day
// alike: "db/dailygroup/g/2024-03-01" and the same path followed by "/lastupdate".
std::string LevelsDataProvider::GetDailyPath(std::string_view groupKey, DateTime date) const {
    return engine::Format(_serverDailyPathTemplate, PathSegment(groupKey),
                          date.ToString(LastUpdateChecker::DAILY_DATE_FORMAT));
}

std::string LevelsDataProvider::GetThemeLastUpdatePath(std::string_view groupKey,
                                                       std::int64_t themeID) const {
    return _lastUpdateChecker->GetThemeLastUpdatePath(groupKey, themeID);
}

std::string LevelsDataProvider::GetDailyLastUpdatePath(std::string_view groupKey, DateTime date) const {
    return _lastUpdateChecker->GetDailyLastUpdatePath(groupKey, date);
}

std::string LevelsDataProvider::GetThemesMaxCountPath(std::string_view groupKey) const {
    return engine::Format(_serverLastThemeIndexPathTemplate, PathSegment(groupKey));
}

// Reaches the loads that go through the shared JSON loader, including the stamp checks, which use
// the same instance. The daily-goals load uses the protobuf loader and is not affected.
void LevelsDataProvider::StopLoadingJsonForServersAll(const std::string& path) {
    _jsonDataProvider->StopJsonTasksForServersAll(path);
}

// Affects the themes file of the language last initialised; files of other languages stay.
void LevelsDataProvider::RemoveLocalLevelInfo(std::int64_t levelId) {
    DM::Files().Remove(RequirePath(_cacheThemesPath, "RemoveLocalLevelInfo"), true);
}

void LevelsDataProvider::CancelServerLoadLevelInfo(std::int64_t levelId) {
    if (auto found = _levelInfoRequestControls.find(levelId); found != _levelInfoRequestControls.end())
        found->second->SetShouldCancel(true);
}

// The date lives in the player preferences and not in the cache folders, so it is the same for all
// languages and outlasts the removal of a cache file.
DateTime LevelsDataProvider::RemoveListLastModified() const {
    return PlayerPrefsExtensions::GetDate(GameConstants::PlayerPrefsKeys::RemoveListLastModifiedKey,
                                          DateTime::MinValue);
}

void LevelsDataProvider::SetRemoveListLastModified(DateTime date) {
    PlayerPrefsExtensions::SetDate(GameConstants::PlayerPrefsKeys::RemoveListLastModifiedKey, date);
}

}  // namespace Client::DataManger::AppDataProvider
