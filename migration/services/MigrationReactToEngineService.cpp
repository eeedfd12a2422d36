/*
 * Converts the progress saved by the previous edition into this engine's protobuf saves.
 * MigrateData drives it: the app document comes first, then tutorial, analytics and remote
 * configuration, then one ProgressData entry per supported language, and last the level counters
 * and the saves. The steps share UserData, ProgressData and CurrentLanguage, so their order
 * matters. Two stored flags steer repeated runs: MigrationPrefsKey ends them for good, while
 * USER_DATA_APPLIED_KEY only keeps the settings from being applied again. A step run under Guarded
 * or in its own try block is logged and left out when it fails.
 */
#include "migration/services/MigrationReactToEngineService.h"

#include <exception>
#include <string_view>

#include "core/tools/PlayerPrefsExtensions.h"
#include "data/providers/DM.h"
#include "engine/io/IoError.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "gametools/GameConstants.h"
#include "migration/converters/LegacyJsonToProtobufConverters.h"
#include "migration/converters/TextViews.h"
#include "migration/documents/GoalsAndClasses.h"
#include "migration/documents/PersistApp.h"
#include "migration/documents/PersistTutorial.h"
#include "migration/extensions/DataTimeExtensions.h"
#include "migration/extensions/EnumExtensions.h"
#include "migration/extensions/TextForms.h"
#include "migration/storage/ReactConstants.h"
#include "model/quizzes/QuizzesUserProgressTime.h"
#include "model/user/UserDataMasks.h"
#include "services/providers/LanguageName.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Services {

namespace {

using Enums::TypeReactFolder;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions;
using Orvanta::Localizations::AppLocalization;
namespace pb = com::orvanta::quintavo;

constexpr const char* VIBRATION_KEY = "vibration_enabled";
constexpr const char* SESSION_KEY = "session_id_key";
constexpr std::int32_t ClassCount = 19;

void LogSkipped(std::string_view part, const std::exception& error) {
    engine::Log::Error("[Migration] " + std::string(part) + " skipped: " + error.what());
}

// Awaits one step of the run; a failure is logged with the step's name and the run goes on.
engine::Task<> Guarded(std::string_view step, engine::Task<> task) {
    // The step name is a view kept for as long as the task runs, so the text behind it must
    // outlive the task; the callers here pass literals. The awaited task is taken by value and
    // belongs to this coroutine.
    try {
        co_await task;
    } catch (const std::exception& error) {
        LogSkipped(step, error);
    }
}

// Writes one message and reports success as a bool, logging each failure it catches. The message
// is held by reference across the awaits, so the caller must keep it alive until the task ends;
// folder and path are copies owned by the coroutine.
engine::Task<bool> SaveMessage(const google::protobuf::MessageLite& message, std::string folder,
                               std::string path) {
    // The folder has to exist before the file is written. Only IoError is turned into false here;
    // another exception type passes on to the caller.
    try {
        DM::InitFolder({folder});
    } catch (const engine::io::IoError& error) {
        engine::Log::Error("[Migration] cannot save " + path + ": " + error.what());
        co_return false;
    }
    bool saved = false;
    try {
        engine::Task<bool> saving = DM::Files().SaveProtobufAsync(message, path);
        saved = co_await saving;
    } catch (const std::exception& error) {
        engine::Log::Error("[Migration] cannot save " + path + ": " + error.what());
        co_return false;
    }
    // Saving can also fail by returning false without an exception, and that case is logged as
    // well.
    if (!saved)
        engine::Log::Error("[Migration] cannot save " + path);
    co_return saved;
}

}  // namespace

// Takes shared ownership of the collaborators and builds the table of quizzes needed per class,
// which GetClassesProgressData reads later.
MigrationReactToEngineService::MigrationReactToEngineService(
    std::shared_ptr<Data::IAsyncLocalStorage> localStorage,
    std::shared_ptr<Client::Currencies::DefaultHintCurrencyManager> defaultHintCurrencyManager,
    std::shared_ptr<Client::Currencies::FiftyFiftyHintCurrencyManager> fiftyFiftyHintCurrencyManager,
    std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levelsDataProvider,
    std::shared_ptr<Client::Scripts::DataManger::Services::UserDataService> userDataService,
    std::shared_ptr<Orvanta::Core::Audio::DataModel::AudioManagerDataModel> audioManagerDataModel,
    std::shared_ptr<ReactAnalyticsService> reactAnalyticsService,
    std::shared_ptr<Providers::Migrations::MigrationThemeProvider> migrationTheme,
    std::shared_ptr<Providers::Migrations::MigrationDailyProvider> migrationDaily,
    std::shared_ptr<Providers::Migrations::MigrationDailyGoalsProvider> migrationDailyGoals,
    std::shared_ptr<Providers::Migrations::MigrationLeaderboardProvider> migrationLeaderboard,
    std::shared_ptr<Providers::Migrations::MigrationKeyboardProvider> migrationKeyboardProvider,
    std::shared_ptr<Providers::Migrations::MigrationRemoteConfigProvider> migrationRemoteConfigProvider,
    std::shared_ptr<Providers::Migrations::MigrationAnalyticsProvider> migrationAnalyticsProvider)
    : _localStorage(std::move(localStorage)),
      _defaultHintCurrencyManager(std::move(defaultHintCurrencyManager)),
      _fiftyFiftyHintCurrencyManager(std::move(fiftyFiftyHintCurrencyManager)),
      _levelsDataProvider(std::move(levelsDataProvider)),
      _userDataService(std::move(userDataService)),
      _audioManagerDataModel(std::move(audioManagerDataModel)),
      _reactAnalyticsService(std::move(reactAnalyticsService)),
      _migrationTheme(std::move(migrationTheme)),
      _migrationDaily(std::move(migrationDaily)),
      _migrationDailyGoals(std::move(migrationDailyGoals)),
      _migrationLeaderboard(std::move(migrationLeaderboard)),
      _migrationKeyboardProvider(std::move(migrationKeyboardProvider)),
      _migrationRemoteConfigProvider(std::move(migrationRemoteConfigProvider)),
      _migrationAnalyticsProvider(std::move(migrationAnalyticsProvider)) {
    // The first ten classes need 1 to 10 quizzes and the later ones grow by two: index 9 gives 10,
    // index 10 gives 12, index 11 gives 14 and index 18 gives 28. All 19 together need 55 + 180 =
    // 235.
    for (std::int32_t index = 0; index < ClassCount; ++index)
        _classTypeToLevelMap.emplace(index, index < 10 ? index + 1 : 12 + (index - 10) * 2);
}

std::string MigrationReactToEngineService::CachePath() {
    return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache");
}

std::string MigrationReactToEngineService::SavesPath() {
    return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "saves");
}

// SaveProgressData creates the folder from the same SavesPath and "progress" parts, so the two
// must change together or the file would land in a folder nobody has created.
std::string MigrationReactToEngineService::ProgressFilePath(Language language) {
    return engine::io::PathJoin(
        SavesPath(), "progress",
        engine::Format(THEME_PROGRESS_PATH_TEMPLATE,
                       ::Client::DataManger::AppDataProvider::LanguageName(language)));
}

// SaveUserData creates the folder CachePath plus USER_FOLDER_NAME, which has to stay the parent of
// this path.
std::string MigrationReactToEngineService::UserFilePath() {
    return engine::io::PathJoin(CachePath(), USER_FOLDER_NAME, CACHED_NAME_FILE_NAME);
}

// Returns at once when the migration is marked as done. Each later exit either sets that mark or
// leaves it unset, and an unset mark means the next call goes through the conversion again.
engine::Task<> MigrationReactToEngineService::MigrateData() {
    using Client::GameConstants::Migration::MigrationPrefsKey;
    if (PlayerPrefsExtensions::GetBool(MigrationPrefsKey))
        co_return;
    // Read before the flag is set below, so the block that starts the analytics progress is
    // entered only on the run that applies the settings.
    const bool settingsApplied = PlayerPrefsExtensions::GetBool(USER_DATA_APPLIED_KEY);
    bool hasApp = false;
    try {
        engine::Task<bool> user = SyncUserData();
        hasApp = co_await user;
    } catch (const std::exception& error) {
        // The app document could not be converted: there is nothing to build the rest on.
        LogSkipped("persist-app", error);
        // The mark stays unset, so a later call tries the app document again.
        co_return;
    }
    // Without an app document there is no earlier state to convert, so the migration counts as
    // done.
    if (!hasApp) {
        PlayerPrefsExtensions::SetBool(MigrationPrefsKey, true);
        co_return;
    }
    // The flag may be set only after SyncUserData, which reads it itself to decide whether to
    // apply the settings; set earlier, it would make that call skip them.
    if (!settingsApplied) {
        _reactAnalyticsService->StartMigrationProgress();
        PlayerPrefsExtensions::SetBool(USER_DATA_APPLIED_KEY, true);
        engine::PlayerPrefs::Save();
    }
    // SyncUserData sets CurrentLanguage when the app document names a supported language.
    // MigrateLanguage compares against it to choose the folder, so the languages cannot be
    // converted without it.
    if (!CurrentLanguage)
        co_return;

    // Comes before the counters, because SyncTotalLevels and
    // ApplyTutorialLevelToAppTotalsIfRequired read the tutorial flag that this step puts into
    // UserData.
    engine::Task<> tutorial = Guarded("persist-tutorial", SyncTutorialData());
    co_await tutorial;
    engine::Task<> analytics = Guarded("persist-analytics", _migrationAnalyticsProvider->SyncAnalytics());
    co_await analytics;
    // Has to finish before the goals and URL configurations are taken from the same provider
    // below.
    engine::Task<> remoteConfig =
        Guarded("persist-remoteConfig", _migrationRemoteConfigProvider->SyncRemoteConfig());
    co_await remoteConfig;

    std::optional<pb::DailyGoalsConfig> goalsConfig;
    std::optional<Data::UrlsConfig> urlsConfig;
    // The two configurations are read in separate try blocks, so losing one leaves the other
    // usable. Without the goals configuration MigrateLanguage passes 0 days to the goals provider
    // and writes no goals cache.
    try {
        goalsConfig = Providers::Migrations::MigrationDailyGoalsProvider::GetGoalsConfig(
            *_migrationRemoteConfigProvider);
    } catch (const std::exception& error) {
        LogSkipped("dailyGoalsConfig", error);
    }
    try {
        urlsConfig = Providers::Migrations::MigrationDailyGoalsProvider::GetUrlsConfig(
            *_migrationRemoteConfigProvider);
    } catch (const std::exception& error) {
        LogSkipped("urlsConfig", error);
    }

    std::vector<std::string> codes;
    try {
        engine::Task<std::vector<std::string>> listing = _localStorage->GetAllLanguagesBackupAsync();
        codes = co_await listing;
    } catch (const std::exception& error) {
        LogSkipped("the language list", error);
    }
    std::optional<Models::PersistFiles::PersistQuiz> quiz;
    try {
        engine::Task<std::optional<Models::PersistFiles::PersistQuiz>> loading =
            _localStorage->LoadAsync<Models::PersistFiles::PersistQuiz>(TypeReactFolder::Persist,
                                                                        ReactConstants::Persists::REACT_QUIZ);
        quiz = co_await loading;
        if (quiz)
            quiz->LocalizedQuizDataParsed();  // read once here, so a malformed map fails only the quizzes
    } catch (const std::exception& error) {
        LogSkipped("persist-quiz", error);
        // A document that loaded but could not be parsed is dropped, so SyncQuizData returns its
        // empty result for each language and does not throw again.
        quiz.reset();
    }

    for (const std::string& code : codes) {
        // A code the game does not support is passed over without a log entry.
        const std::optional<Language> language = AppLocalization::TryGetSupportedLanguage(code);
        if (!language)
            continue;
        // Each language has its own try block, so one that fails does not stop the others.
        try {
            engine::Task<std::optional<pb::ProgressData>> converting =
                MigrateLanguage(code, *language, quiz, goalsConfig, urlsConfig);
            std::optional<pb::ProgressData> progress = co_await converting;
            // Stored only once the whole language is converted, so a failure leaves no half-filled
            // entry. What MigrateLanguage had already written to UserData stays, though.
            if (progress)
                ProgressData[*language] = std::move(*progress);
        } catch (const std::exception& error) {
            LogSkipped("the language " + code, error);
        }
    }

    // Both calls set the same counters and the second overrides the first: a positive total from
    // the app document, with the tutorial added, wins over the sum of the converted languages.
    SyncTotalLevels();
    ApplyTutorialLevelToAppTotalsIfRequired();
    engine::Task<> classes = Guarded("persist-classes", SyncClassesData());
    co_await classes;

    // Both results are awaited before either is judged, so a failed progress save does not keep
    // the user data from being saved.
    engine::Task<bool> progressSaved = SaveProgressData();
    engine::Task<bool> userSaved = SaveUserData();
    const bool savedProgress = co_await progressSaved;
    const bool savedUser = co_await userSaved;
    if (!savedProgress || !savedUser)
        co_return;  // the next start runs again, without applying the settings a second time
    // Reached only when both saves succeeded. Setting the mark earlier would end the migration
    // with files missing.
    _reactAnalyticsService->FinishMigrationProgress();
    PlayerPrefsExtensions::SetBool(MigrationPrefsKey, true);
    engine::PlayerPrefs::Save();
}

// Converts one language and returns nothing when it has no theme progress. An exception from a
// step leaves this method and makes MigrateData skip the whole language. The reference parameters
// must outlive the task, which holds because the caller awaits it straight away.
engine::Task<std::optional<pb::ProgressData>> MigrationReactToEngineService::MigrateLanguage(
    const std::string& code, Language language, std::optional<Models::PersistFiles::PersistQuiz>& quiz,
    const std::optional<pb::DailyGoalsConfig>& goalsConfig,
    const std::optional<Data::UrlsConfig>& urlsConfig) {
    // The language in use has its state in the Persist folder, the others in Backup.
    const TypeReactFolder folder =
        CurrentLanguage == language ? TypeReactFolder::Persist : TypeReactFolder::Backup;
    // Theme progress decides whether the language is converted at all: without it the daily,
    // goals, leaderboard and quiz parts are not even read.
    engine::Task<Providers::Migrations::MigrationThemeProvider::Result> themes =
        _migrationTheme->GetProgressData(folder, language);
    auto [converted, completedThemes] = co_await themes;
    if (!converted)
        co_return std::nullopt;
    pb::ProgressData progress = std::move(*converted);

    // Only for backups, because SyncUserData has already taken the current language's keyboard
    // type from the app document.
    if (folder == TypeReactFolder::Backup) {
        engine::Task<std::optional<pb::KeyboardType>> keyboard =
            _migrationKeyboardProvider->SyncKeyboardType(language);
        if (const std::optional<pb::KeyboardType> type = co_await keyboard)
            (*UserData.mutable_keyboardtypes())[static_cast<std::int32_t>(language)] = *type;
    }

    engine::Task<Providers::Migrations::MigrationDailyProvider::Result> daily =
        _migrationDaily->GetDailyProgressDataAsync(folder, language);
    Providers::Migrations::MigrationDailyProvider::Result dailyResult = co_await daily;
    *progress.mutable_dailyprogressdata() = std::move(dailyResult.Progress);
    progress.set_totalcompleteddailylevels(dailyResult.CompletedLevels);
    progress.set_totalcompleteddailywords(dailyResult.CompletedWords);

    engine::Task<Providers::Migrations::MigrationDailyGoalsProvider::Result> goals =
        _migrationDailyGoals->GetDailyGoalsDataAsync(folder, language,
                                                     goalsConfig ? goalsConfig->daystoincreaselevel() : 0);
    auto [goalsProgress, goalsUser] = co_await goals;
    *progress.mutable_dailygoalsprogressdata() = std::move(goalsProgress);
    *progress.mutable_dailygoalsuserdata() = std::move(goalsUser);

    if (goalsConfig) {
        // A language the URL configuration does not name has no goals group: only its goals cache is left
        // out.
        const Data::UrlsConfigLanguageItem* item = nullptr;
        // The lookup uses the code as it was listed, not the Language value, since the
        // configuration is keyed by text.
        if (urlsConfig)
            if (const auto found = urlsConfig->find(code); found != urlsConfig->end())
                item = &found->second;
        if (item) {
            // A language without a daily group is still cached, with an empty group name.
            engine::Task<bool> caching =
                Providers::Migrations::MigrationDailyGoalsProvider::SaveCachedDailyGoalsConfigAsync(
                    goalsConfig, language, item->DailyGroup.value_or(""));
            co_await caching;
        } else {
            engine::Log::Warning("[Migration] the URL configuration names no goals group for " + code);
        }
    }

    // The leaderboard conversion needs the completed themes from the theme step, which is one
    // reason that step comes first.
    engine::Task<Providers::Migrations::MigrationLeaderboardProvider::Result> board =
        _migrationLeaderboard->GetLeaderboardDataAsync(folder, language, completedThemes);
    auto [leaderboard, userName] = co_await board;
    *progress.mutable_leaderboarddata() = std::move(leaderboard);
    // The user name is shared by all languages, so only the current language may set it; a backup
    // converted later cannot overwrite it, and an empty name leaves the field alone.
    if (folder == TypeReactFolder::Persist && userName && !userName->empty())
        UserData.set_username(*userName);

    auto quizConversion = SyncQuizData(quiz, language);
    auto [quizProgress, quizUser] = co_await quizConversion;
    *progress.mutable_quizzesprogressdata() = quizProgress;
    *progress.mutable_quizzezuserprogressdata() = quizUser;
    // Has to follow the assignment of the goals progress above, which would otherwise overwrite
    // the change made here. It also needs the quiz result, so the quiz conversion comes before it.
    Providers::Migrations::MigrationDailyGoalsProvider::SetQuizGoalComplete(
        *progress.mutable_dailygoalsprogressdata(), quizProgress.iscompleted());
    *progress.mutable_classesprogressdata() = GetClassesProgressData(quizUser.totalcompletedquizzes());
    co_return progress;
}

// Returns false only when there is no app document; a document that cannot be converted throws to
// MigrateData. Some values are applied once, while others are read on each run because later steps
// need them.
engine::Task<bool> MigrationReactToEngineService::SyncUserData() {
    engine::Task<std::optional<Models::PersistFiles::PersistApp>> loading =
        _localStorage->LoadAsync<Models::PersistFiles::PersistApp>(TypeReactFolder::Persist,
                                                                   ReactConstants::Persists::REACT_APP);
    const std::optional<Models::PersistFiles::PersistApp> app = co_await loading;
    if (!app)
        co_return false;
    const bool apply = !PlayerPrefsExtensions::GetBool(USER_DATA_APPLIED_KEY);
    // A session date that cannot be parsed becomes MinValue. SyncQuizData later stores this date
    // as the time quiz data was last fetched.
    _reactSessionDate = Extensions::DataTimeExtensions::ParseDayMonth(app->SessionDate())
                            .value_or(engine::DateTime::MinValue);
    // Kept outside the block below, since ApplyTutorialLevelToAppTotalsIfRequired needs it on a
    // repeated run too. A missing or negative total becomes 0, which that method takes as no
    // total.
    _migratedTotalLevelsFromApp = std::max(0, Serialization::WholeNumber(app->TotalLevels, 0));
    const std::optional<Language> language =
        AppLocalization::TryGetSupportedLanguage(app->InitLevelsLang().value_or(""));
    // These values go straight into settings and currencies the player can change afterwards, so a
    // second run must not set them back to the old edition's state.
    if (apply) {
        _audioManagerDataModel->SfxEnabled = app->Sound;
        _audioManagerDataModel->Save();
        PlayerPrefsExtensions::SetBool(VIBRATION_KEY, app->Vibration);
        engine::PlayerPrefs::SetInt(SESSION_KEY, app->SessionCounter);
        _defaultHintCurrencyManager->Set(app->Hints(), true);
        _fiftyFiftyHintCurrencyManager->Set(app->FiftyFifty(), true);
        SetMigratedLevelCounters(_migratedTotalLevelsFromApp);
        if (language)
            AppLocalization::SetCurrentLanguage(*language);
    }
    // The time of the next free hint matters only while none is available. A malformed time is
    // logged and leaves the field unset, and the rest of the document is still used.
    if (!app->FreeHintAvailable) {
        try {
            UserData.set_timegivefreehint(app->NextFreeHintTimeUnix());
        } catch (const MigrationError& error) {
            LogSkipped("the next free hint time", error);
        }
    }
    // With no supported language CurrentLanguage stays as it was, and there is no key under which
    // to store the keyboard type.
    if (language) {
        CurrentLanguage = language;
        (*UserData.mutable_keyboardtypes())[static_cast<std::int32_t>(*language)] =
            Extensions::EnumExtensions::ToEngineKeyboardType(app->FrenchKeyboardType);
    }
    UserData.set_fontsize(Extensions::EnumExtensions::ToEngineFontSize(app->FontSize()));
    engine::PlayerPrefs::Save();
    co_return true;
}

// Copies the tutorial flags into UserData, telling a missing document from an unreadable one: a
// missing one changes nothing, an unreadable one counts as finished.
engine::Task<> MigrationReactToEngineService::SyncTutorialData() {
    using Models::PersistFiles::PersistTutorial;
    // Asked separately because an empty load result alone does not tell a missing file from one
    // that could not be read.
    engine::Task<bool> exists =
        _localStorage->ExistsAsync(TypeReactFolder::Persist, ReactConstants::Persists::REACT_TUTORIAL);
    const bool present = co_await exists;
    engine::Task<std::optional<PersistTutorial>> loading = _localStorage->LoadAsync<PersistTutorial>(
        TypeReactFolder::Persist, ReactConstants::Persists::REACT_TUTORIAL);
    std::optional<PersistTutorial> tutorial = co_await loading;
    if (!present && !tutorial)
        co_return;
    if (!tutorial) {
        // A tutorial document that cannot be read counts as a finished tutorial, and is written so.
        tutorial.emplace();
        // The document holds its flags as text, so true is written in the old edition's spelling
        // before the flags are read back below.
        const std::string done = Extensions::BoolExtensions::ToReactString(true);
        for (Serialization::Text* flag :
             {&tutorial->isTutorialComplete, &tutorial->locksTutor1Shown, &tutorial->locksTutor2Shown,
              &tutorial->locksTutor3Shown, &tutorial->locksTutor4Shown, &tutorial->showLocksTutorRepeated,
              &tutorial->bookTutor})
            *flag = done;
        engine::Task<bool> saving = _localStorage->SaveAsync(
            TypeReactFolder::Persist, ReactConstants::Persists::REACT_TUTORIAL, *tutorial);
        co_await saving;
    }
    pb::SetIsTutorialCompleted(UserData, tutorial->IsTutorialComplete());
    pb::SetIsShowedTutorialLock1(UserData, tutorial->LocksTutor1Shown());
    pb::SetIsShowedTutorialLock2(UserData, tutorial->LocksTutor2Shown());
    pb::SetIsShowedTutorialLock3(UserData, tutorial->LocksTutor3Shown());
    pb::SetIsShowedTutorialLock4(UserData, tutorial->LocksTutor4Shown());
    pb::SetIsShowedTutorialLockRepeated(UserData, tutorial->ShowLocksTutorRepeated());
    pb::SetIsShowedTutorialBook(UserData, tutorial->BookTutor());
}

// Builds a language's quiz progress and quiz totals from the shared quiz document. The early
// returns yield an empty quiz with -1 as the last opened key: no document, no states, no entry for
// the language, or no quiz opened yet.
engine::Task<std::pair<pb::QuizProgressData, pb::QuizzesUserProgressData>>
MigrationReactToEngineService::SyncQuizData(std::optional<Models::PersistFiles::PersistQuiz>& file,
                                            Language language) {
    pb::QuizProgressData quiz;
    pb::QuizzesUserProgressData user;
    user.set_lastopenquizkey(-1);
    if (!file)
        co_return std::pair{quiz, user};
    const auto* states = file->LocalizedQuizDataParsed();
    if (!states || states->empty())
        co_return std::pair{quiz, user};
    // The states are keyed by the string form of the language, which is looked up here instead of
    // the backup's code.
    const auto found = states->find(AppLocalization::GetLanguageString(language));
    if (found == states->end() || !found->second.LastOpenedQuizId)
        co_return std::pair{quiz, user};
    const auto& state = found->second;
    // Means that no answer is chosen, and stays so unless a "checked" entry is found below; 0
    // would name the first answer.
    quiz.set_chooseanswer(-1);
    user.set_totalcompletedquestions(state.QuizQuestionsCompleted);
    user.set_totalcompletedquizzes(state.QuizzesCompleted);
    user.set_indexquizfortoday(state.CurrQuizIndex);
    user.set_lastopenquizkey(*state.LastOpenedQuizId);
    pb::SetLastGetQuizDataTime(user, _reactSessionDate);
    quiz.set_key(state.QuizId);
    quiz.set_iscompleted(state.QuizCompleted);
    quiz.set_usedbooster(state.FiftyUsed);
    quiz.set_ismistake(state.MistakePopupActive);
    quiz.set_targetquestions(state.QuizQuestionIndex);
    // Positions become answer indexes: "inactive", "checked", "incorrect" gives wrong answers {0},
    // chosen answer 1 and a mistake. Other words are ignored, and the mistake flag is only ever
    // raised here, so one set from MistakePopupActive stays.
    if (state.CurrAnswersState)
        for (std::size_t i = 0; i < state.CurrAnswersState->size(); ++i) {
            const std::string& answer = (*state.CurrAnswersState)[i];
            if (answer == "inactive")
                quiz.add_wronganswers(static_cast<std::int32_t>(i));
            else if (answer == "checked")
                quiz.set_chooseanswer(static_cast<std::int32_t>(i));
            else if (answer == "incorrect")
                quiz.set_ismistake(true);
        }
    // The quiz in play is cached under the language as well, since the progress message holds only
    // its key and answers, not its content.
    if (state.CurrQuizData) {
        pb::QuizData data;
        Client::Tools::LegacyJsonToProtobufConverters::FillFromJsonObject(data, *state.CurrQuizData);
        engine::Task<bool> saving = _levelsDataProvider->SaveCachedQuizAsync(std::move(data), language);
        co_await saving;
    }
    co_return std::pair{quiz, user};
}

// Spreads a total of completed quizzes over the classes in order, start being the sum of the
// earlier counts. With 4 quizzes, classes 0 and 1 (1 + 2) are achieved, class 2 is in progress
// with 4 - 3 = 1 of 3, class 3 starts at 6 and is blocked, and the user's class is 2. The running
// sum relies on the table being walked in ascending index.
pb::ClassesProgressData MigrationReactToEngineService::GetClassesProgressData(std::int32_t userValue) const {
    pb::ClassesProgressData classes;
    std::int32_t userClass = 0;
    std::int32_t start = 0;
    for (const auto& [index, count] : _classTypeToLevelMap) {
        // Reaching the end of a class moves the user into the next one, hence index + 1.
        if (start + count <= userValue)
            userClass = index + 1;
        auto* entry = classes.add_classesdata();
        entry->set_key(index);
        auto& info = *entry->mutable_value();
        info.set_maxvalue(count);
        if (userValue >= start + count) {
            info.set_targetvalue(count);
            info.set_status(pb::Achieved);
        } else if (userValue < start) {
            info.set_targetvalue(0);
            info.set_status(pb::IsBlocked);
        } else {
            // With 0 quizzes this branch is taken for the first class, which is therefore in
            // progress at 0 and never blocked.
            info.set_targetvalue(userValue - start);
            info.set_status(pb::InProgress);
        }
        start += count;
    }
    // After the last class index + 1 is 19, one past the end, so 235 quizzes or more are held at
    // class 18.
    classes.set_userclass(static_cast<pb::ClassType>(std::min(userClass, ClassCount - 1)));
    return classes;
}

// Takes over only whether the classes tutorial was shown. Without a document the flag in UserData
// is untouched; a value that gives no flag counts as not shown.
engine::Task<> MigrationReactToEngineService::SyncClassesData() {
    engine::Task<std::optional<Models::PersistFiles::PersistClasses>> loading =
        _localStorage->LoadAsync<Models::PersistFiles::PersistClasses>(
            TypeReactFolder::Persist, ReactConstants::Persists::REACT_CLASSES);
    const std::optional<Models::PersistFiles::PersistClasses> classes = co_await loading;
    if (classes)
        pb::SetIsShowedTutorialClasses(UserData,
                                       Serialization::OptionalFlag(classes->TutorShown).value_or(false));
}

// Started and completed levels get the same value, so a migrated player has no level counted as
// started but unfinished.
void MigrationReactToEngineService::SetMigratedLevelCounters(std::int32_t value) {
    _userDataService->StartedLevelsCount.Set(value, true);
    _userDataService->CompletedLevelsCount.Set(value, true);
    engine::PlayerPrefs::Save();
}

// Derives the counters from the converted languages. It does nothing when the stored count of
// started levels is already other than 0 or when no language was converted.
void MigrationReactToEngineService::SyncTotalLevels() {
    if (engine::PlayerPrefs::GetInt(
            Client::Scripts::DataManger::Services::UserDataService::STARTED_LEVELS_KEY) != 0 ||
        ProgressData.empty())
        return;
    // For example, 12 theme levels, 3 daily levels and 2 quizzes, with the tutorial completed,
    // give 12 + 3 + 2 + 1 = 18.
    std::int32_t total = 0;
    for (const auto& [language, progress] : ProgressData)
        total += progress.totalcompletedthemeslevels() + progress.totalcompleteddailylevels() +
                 progress.quizzezuserprogressdata().totalcompletedquizzes();
    if (pb::IsTutorialCompleted(UserData))
        ++total;
    SetMigratedLevelCounters(total);
}

// Adds the tutorial level to the app document's total: 40 becomes 41. It sets the counters from
// the kept total and does not increment them, so running it twice still gives 41.
void MigrationReactToEngineService::ApplyTutorialLevelToAppTotalsIfRequired() {
    if (_migratedTotalLevelsFromApp > 0 && pb::IsTutorialCompleted(UserData))
        SetMigratedLevelCounters(_migratedTotalLevelsFromApp + 1);
}

engine::Task<bool> MigrationReactToEngineService::SaveProgressData() {
    const std::string folder = engine::io::PathJoin(SavesPath(), "progress");
    bool all = true;
    for (const auto& [language, progress] : ProgressData) {
        engine::Task<bool> saving = SaveMessage(progress, folder, ProgressFilePath(language));
        // The await stands before the && on purpose of order: written the other way round, the
        // first failure would short-circuit and leave the remaining languages unsaved.
        all = co_await saving && all;
    }
    co_return all;
}

// Not a coroutine itself: it hands on SaveMessage's task. That task refers to the UserData member,
// so the service must live until it ends, while the path strings are moved into it.
engine::Task<bool> MigrationReactToEngineService::SaveUserData() {
    return SaveMessage(UserData, engine::io::PathJoin(CachePath(), USER_FOLDER_NAME), UserFilePath());
}

}  // namespace Client::Scripts::React::Services
