/*
 * Turns the progress samples (goals, leaderboard, quiz, keyboard choice, remote rules) into the
 * text of the documents that the conversion reads. Each writer passes its LegacyForm to every
 * DocumentWriter it makes, so nested records are built in the same form as their parent. The
 * private helpers build the nested parts of the goals and the leaderboard once; a persist document
 * embeds them as JSON text, a backup record as JSON values. No state is kept between calls, so the
 * writers can be called in any order.
 */
#include "migration/testing/ProgressSamples.h"

namespace Client::Scripts::React::Testing {
namespace {

// Builds the goals as an object keyed by goal name, not as a list. With the default sample,
// "words_solved" maps to targetCount 20, counter 7 and completed false. Two goals of the same name
// leave one entry, the later one.
Json TodayGoalsJson(const GoalsSample& goals, LegacyForm form) {
    // Starts as an object so that a sample without goals gives {} and not null.
    Json today = Json::object();
    for (const GoalSample& goal : goals.TodayGoals)
        today[goal.Name] = DocumentWriter(form)
                               .Number("targetCount", goal.TargetCount)
                               .Number("counter", goal.Counter)
                               .Flag("completed", goal.Completed)
                               .Build();
    return today;
}

// The persist document and the backup both take this record from here, so a key changed here
// changes in both.
Json GoalsLevelStateJson(const GoalsSample& goals, LegacyForm form) {
    return DocumentWriter(form)
        .Number("completedInARow", goals.CompletedInARow)
        .Number("incompletedInARow", goals.IncompletedInARow)
        .Build();
}

// Builds the opponents as an array in the sample's order. In the class record just the name,
// localizedName and letter come from the sample; the counts, icons, colour and state are
// constants, so a test that needs other values has to extend OpponentSample first.
Json UsersJson(const LeaderboardSample& leaderboard, LegacyForm form) {
    Json users = Json::array();
    for (const OpponentSample& user : leaderboard.Users) {
        // The letter is the first byte of the class name, "n" for "novice", so class names should
        // begin with a single-byte character. An empty name gives an empty letter and does not
        // throw.
        const Json classData = DocumentWriter(form)
                                   .Text("name", user.ClassName)
                                   .Text("localizedName", user.ClassName)
                                   .Number("quizzes", 4)
                                   .Text("letter", user.ClassName.substr(0, 1))
                                   .Number("icon", 1)
                                   .Number("iconBW", 2)
                                   .Text("color", "#aabbcc")
                                   .Number("iconLarge", 3)
                                   .Number("totalQuizzes", 10)
                                   .Text("state", "open")
                                   .Build();
        users.push_back(DocumentWriter(form)
                            .Text("name", user.Name)
                            .Number("points", user.Points)
                            .Number("maxLevel", user.MaxLevel)
                            .Value("classData", classData)
                            .Build());
    }
    return users;
}

// A flag the goals document keeps as text: the lenient form writes true as "1", which reads the same there.
std::string GoalsFlag(bool flag, LegacyForm form) {
    // False changes its spelling too, to "0", so a lenient document holds no "true" or "false"
    // from this function.
    if (form == LegacyForm::Lenient)
        return flag ? "1" : "0";
    return flag ? "true" : "false";
}

}  // namespace

// Numbers become text and the two nested parts become JSON text. The flags go through GoalsFlag
// and Text, so their spelling in each form is decided in this file and not by the writer's own
// flag methods.
std::string WritePersistGoals(const GoalsSample& goals, LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .NumberText("goalsLevel", goals.GoalsLevel)
        .Text("animateQuiz", GoalsFlag(goals.AnimateQuiz, form))
        .NumberText("todayGoalsLevel", goals.TodayGoalsLevel)
        .JsonText("goalsLevelState", GoalsLevelStateJson(goals, form))
        .Text("pointsClaimed", GoalsFlag(goals.PointsClaimed, form))
        .Wrapped("date", goals.Date)
        .NumberText("goalsIndex", goals.GoalsIndex)
        .JsonText("todayGoals", TodayGoalsJson(goals, form))
        .Write();
}

// Holds the same members as WritePersistGoals, but typed: Number for the counts, Flag for the
// flags, and the nested parts as values. The member names must stay in step between the two
// functions.
std::string WriteBackupGoals(const GoalsSample& goals, LegacyForm form) {
    // Persist() is called on the inner record; the outer document that holds it under "goals" is
    // written without it.
    const Json record = DocumentWriter(form)
                            .Persist()
                            .Text("date", goals.Date)
                            .Number("goalsIndex", goals.GoalsIndex)
                            .Number("goalsLevel", goals.GoalsLevel)
                            .Value("todayGoals", TodayGoalsJson(goals, form))
                            .Flag("animateQuiz", goals.AnimateQuiz)
                            .Number("todayGoalsLevel", goals.TodayGoalsLevel)
                            .Value("goalsLevelState", GoalsLevelStateJson(goals, form))
                            .Flag("pointsClaimed", goals.PointsClaimed)
                            .Build();
    return DocumentWriter(form).Value("goals", record).Write();
}

// The ranks and the user name go through Wrapped, the counts through NumberText, and the opponents
// become one JSON text. Both leaderboard documents spell the keys "previosRank" and
// "previosPoints", so a change here must be made in the backup as well.
std::string WritePersistLeaderBoard(const LeaderboardSample& leaderboard, LegacyForm form) {
    return DocumentWriter(form)
        .Persist()
        .NumberText("userPoints", leaderboard.UserPoints)
        .Wrapped("userRank", leaderboard.UserRank)
        .Wrapped("previosRank", leaderboard.PreviosRank)
        .NumberText("previosPoints", leaderboard.PreviosPoints)
        .Wrapped("userName", leaderboard.UserName)
        .JsonText("leaderboardUsers", UsersJson(leaderboard, form))
        .NumberText("lastLeaderboardUpdate", leaderboard.LastLeaderboardUpdate)
        .Write();
}

// The session date stands beside the leaderBoard record in the outer document, not inside it,
// which is why it is a separate argument and no member of the sample.
std::string WriteBackupLeaderboard(const LeaderboardSample& leaderboard, const std::string& sessionDate,
                                   LegacyForm form) {
    const Json record = DocumentWriter(form)
                            .Persist()
                            .Number("userPoints", leaderboard.UserPoints)
                            .Text("userRank", leaderboard.UserRank)
                            .Text("previosRank", leaderboard.PreviosRank)
                            .Number("previosPoints", leaderboard.PreviosPoints)
                            .Text("userName", leaderboard.UserName)
                            .Value("leaderboardUsers", UsersJson(leaderboard, form))
                            .Number("lastLeaderboardUpdate", leaderboard.LastLeaderboardUpdate)
                            .Build();
    return DocumentWriter(form).Value("leaderBoard", record).Text("sessionDate", sessionDate).Write();
}

// The code is written as given, so a test can also pass a text that names no keyboard type.
std::string WriteKeyboardTypeBackup(const std::string& code, LegacyForm form) {
    return DocumentWriter(form).Text("frenchKeyboardType", code).Write();
}

// Both levels go through ReactLevelJson, so they share one layout and are told apart by their key
// alone.
std::string WriteLevelsBackup(const LevelSample& level, const std::optional<LevelSample>& daily,
                              LegacyForm form) {
    DocumentWriter writer(form);
    writer.Value("level", ReactLevelJson(level, form));
    // Without a daily level the key is left out altogether, not written as null.
    if (daily)
        writer.Value("levelDaily", ReactLevelJson(*daily, form));
    return writer.Write();
}

// Builds from the inside out: the questions go into the current quiz, that into the language's
// state, and the states into a map keyed by language, which becomes a single JSON text member. The
// default sample gives "en" with quiz 300 and the questions "31" and "32".
std::string WritePersistQuiz(const QuizSample& quiz, LegacyForm form) {
    Json states = Json::object();
    for (const QuizStateSample& state : quiz.Languages) {
        // Made anew for each language, because the map is moved into the current quiz below.
        Json questions = Json::object();
        // The map key is KeyText while the "key" member is Key, so a test can make the two
        // disagree. Of questions with the same key text the last one stays.
        for (const QuestionSample& question : state.Questions)
            questions[question.KeyText] = DocumentWriter(form)
                                              .Number("key", question.Key)
                                              .Number("prior", question.Prior)
                                              .Text("question", question.Question)
                                              .Value("answers", question.Answers)
                                              .Number("rAnswerIndex", question.RAnswerIndex)
                                              .Flag("publish", true)
                                              .Number("lastupdate", question.LastUpdate)
                                              .Build();
        // The key comes from CurrQuizKey and not from QuizId, so a test that moves to another quiz
        // has to set both.
        const Json current = DocumentWriter(form)
                                 .Number("key", state.CurrQuizKey)
                                 .Number("themeIndex", state.CurrQuizThemeIndex)
                                 .Number("prior", state.CurrQuizPrior)
                                 .Value("questions", std::move(questions))
                                 .Number("lastupdate", 1700000000000)
                                 .Flag("publish", true)
                                 .Build();
        // A second state for the same language replaces the first. The popup, completion and
        // animation flags are constants, so a test can't vary them through the sample.
        states[state.Language] = DocumentWriter(form)
                                     .Number("quizId", state.QuizId)
                                     .Number("lastOpenedQuizId", state.LastOpenedQuizId)
                                     .Number("quizQuestionIndex", state.QuizQuestionIndex)
                                     .Flag("mistakePopupActive", false)
                                     .Value("currAnswersState", state.CurrAnswersState)
                                     .Text("notificationIndex", "0")
                                     .Flag("quizCompleted", false)
                                     .Flag("animateCompletingQuiz", false)
                                     .Number("quizzesCompleted", state.QuizzesCompleted)
                                     .Number("quizQuestionsCompleted", state.QuizQuestionsCompleted)
                                     .Flag("fiftyUsed", state.FiftyUsed)
                                     .Value("currQuizData", current)
                                     .Number("currQuizIndex", state.CurrQuizIndex)
                                     .Flag("isQuizDataUpToDate", true)
                                     .Build();
    }
    return DocumentWriter(form).Persist().JsonText("localizedQuizData", states).Write();
}

std::string WriteGoalsConfig(const GoalsConfigSample& config, LegacyForm form) {
    // The list of metrics becomes an object whose names keep their letter case: "Hints_Used" stays
    // as it is, although the goals say "hints_used". An empty list gives {}, and a repeated name
    // keeps its last thresholds.
    Json metrics = Json::object();
    for (const auto& [name, thresholds] : config.Metrics)
        metrics[name] = thresholds;
    return DocumentWriter(form)
        .Value("goals", config.Goals)
        .Value("levels", std::move(metrics))
        .Number("daysToIncreaseLevel", config.DaysToIncreaseLevel)
        .Number("daysToReduceLevel", config.DaysToReduceLevel)
        .Number("noSessionDaysToReduceLevel", config.NoSessionDaysToReduceLevel)
        .Write();
}

// The languages are the top-level keys, so the outer object is filled by hand and dumped directly,
// and the form affects just the records inside. An empty list gives an empty object, and a
// repeated language keeps its last record.
std::string WriteUrlsConfig(const std::vector<UrlsSample>& languages, LegacyForm form) {
    Json config = Json::object();
    for (const UrlsSample& language : languages)
        config[language.Language] = DocumentWriter(form)
                                        .Text("dailyGroup", language.DailyGroup)
                                        .Text("dailyStartDate", language.DailyStartDate)
                                        .Text("booksGroup", language.BooksGroup)
                                        .Text("quizGroup", language.QuizGroup)
                                        .Flag("dailyGoals", language.DailyGoals)
                                        .Build();
    return engine::json::Dump(config);
}

}  // namespace Client::Scripts::React::Testing
