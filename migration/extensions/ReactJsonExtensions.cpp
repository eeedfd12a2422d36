/*
 * Turns the persisted documents, whose members are largely texts, into typed states. Simple
 * numbers and flags are read here by helpers such as WholeNumber and Flag, nested JSON goes
 * through JsonText with a Source naming its document and member, and some members are parsed by
 * the document's own methods. Both level documents share FromLevelTexts and differ in how they
 * strip quotes. ToDailyGoalsConfig instead fills a protobuf message and adds the location to
 * errors about goal names.
 */
#include "migration/extensions/ReactJsonExtensions.h"

#include <string>
#include <string_view>
#include <vector>

#include "migration/converters/TextViews.h"
#include "migration/extensions/EnumExtensions.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Extensions {

namespace pb = com::orvanta::quintavo;
using namespace Serialization;
using Models::ReactLevelData;
using Models::PersistFiles::LevelDocumentTexts;

namespace {

// Every double quote at the start and at the end removed.
Text QuoteTrimmed(const Text& text) {
    if (!text)
        return text;
    const std::size_t first = text->find_first_not_of('"');
    // A text that is empty or made only of quotes has no first character to keep. Without this
    // return, substr would get npos as its start and throw.
    if (first == std::string::npos)
        return std::string();
    // Quotes inside the text survive: for ""ab"c" the first kept position is 2 and the last is 5,
    // so four characters, ab"c, remain.
    return text->substr(first, text->find_last_not_of('"') - first + 1);
}

// A flag stored as text, where the text 1 also counts as true.
bool FlagOrOne(const Text& text) {
    // A text that reads as a flag decides the result, false included; the comparison with 1 is
    // only for texts that do not.
    if (auto flag = OptionalFlag(text))
        return *flag;
    // The comparison is exact, so " 1" gives false, and so does an absent text.
    return text == "1";
}

// Fills the members that both level documents have. The strings function is the one point where
// they differ: it unwraps each plain text, and the callers pass QuoteTrimmed or
// StringExtensions::Unwrap. The document name is used only to locate failures.
ReactLevelData FromLevelTexts(const LevelDocumentTexts& source, std::string_view document,
                              Text (*strings)(const Text&)) {
    // Pairs the document with a member name, so that a failed parse can say which nested text was
    // wrong. Keep each name matched to the field parsed beside it.
    auto json = [&](std::string_view member) { return Source{document, member}; };
    ReactLevelData level;
    level.Persist = source.Persist;
    level.Phrase = strings(source.Phrase);
    level.SolutionWords =
        JsonText<std::vector<Models::WordData>>(source.SolutionWords, json("solutionWords"));
    level.SolutionLines =
        JsonText<std::vector<std::vector<std::int32_t>>>(source.SolutionLines, json("solutionLines"));
    level.SolutionStr = strings(source.SolutionStr);
    level.TableWords = JsonText<std::vector<Models::QuestionWordData>>(source.TableWords, json("tableWords"));
    level.Symbols = JsonText<Dictionary<std::string, Models::ReactSymbol>>(source.Symbols, json("symbols"));
    level.SymbolsByIndex = JsonText<Dictionary<std::string, std::vector<std::string>>>(
        source.SymbolsByIndex, json("symbolsByIndex"));
    // WholeNumber yields a plain number even when the text is missing, while OptionalWholeNumber
    // in the lines below lets a missing index stay absent.
    level.TableWordsLength = WholeNumber(source.TableWordsLength);
    level.ActiveIndex = OptionalWholeNumber(source.ActiveIndex);
    level.ActiveId = strings(source.ActiveId);
    level.ActiveSolutionWordIndex = OptionalWholeNumber(source.ActiveSolutionWordIndex);
    level.ActiveTableWordIndex = OptionalWholeNumber(source.ActiveTableWordIndex);
    level.CorrectIndexList =
        JsonText<std::vector<std::int32_t>>(source.CorrectIndexList, json("correctIndexList"));
    // LongNumber gives an optional, and it is stored here without a fallback, so a missing start
    // time does not turn into 0.
    level.StartTime = LongNumber(source.StartTime);
    level.ElapsedTime = WholeNumber(source.ElapsedTime);
    level.IsPause = Flag(source.IsPause);
    level.WordFailCount = WholeNumber(source.WordFailCount);
    level.HideCurrentSymbol = Flag(source.HideCurrentSymbol);
    level.LastHintIndex = OptionalWholeNumber(source.LastHintIndex);
    level.LevelCompleted = Flag(source.LevelCompleted);
    level.Lang = strings(source.Lang);
    level.PlayReactionSuccess = Flag(source.PlayReactionSuccess);
    level.PlayReactionFail = Flag(source.PlayReactionFail);
    level.LongAnswers = Flag(source.LongAnswers);
    // The elements stay as untyped Json, so their content is not checked at this point.
    level.SymbolsTypes = JsonText<std::vector<Json>>(source.SymbolsTypes, json("symbolsTypes"));
    // LevelIndex is copied directly, as Persist is above, and is not parsed from text here.
    level.LevelIndex = source.LevelIndex;
    level.LevelTitle = strings(source.LevelTitle);
    level.CompletedLevels =
        JsonText<std::vector<std::int32_t>>(source.CompletedLevels, json("completedLevels"));
    level.LevelImagePath = strings(source.LevelImagePath);
    return level;
}

}  // namespace

Models::Themes::Main::ReactThemes ReactJsonExtensions::ToReactThemes(
    const Models::PersistFiles::PersistThemes& source) {
    Models::Themes::Main::ReactThemes themes;
    // Nested values come from the document's methods, whereas the members ending in Raw are texts
    // that are converted or copied here.
    themes.Theme = source.Theme();
    themes.ThemeIndex = WholeNumber(source.ThemeIndexRaw);
    themes.ExpectedIndex = WholeNumber(source.ExpectedIndexRaw);
    // The default of -1 keeps a missing index apart from index 0.
    themes.LoopedIndex = WholeNumber(source.LoopedIndexRaw, -1);
    themes.NextTheme = source.NextThemeRaw;
    themes.TodayDate = StringExtensions::Unwrap(source.TodayDateRaw);
    themes.TodayThemes = source.TodayThemes();
    themes.TodayCompletedThemesCount = WholeNumber(source.TodayCompletedThemesCountRaw);
    themes.ActiveTodayThemeIndex = source.ActiveTodayThemeIndex();
    themes.IsThemesLoading = source.IsThemesLoading();
    themes.ModeLevels = WholeNumber(source.ModeLevelsRaw);
    themes.ModeWords = WholeNumber(source.ModeWordsRaw);
    themes.IsNewGame = source.IsNewGame();
    themes.ThemesMapping = source.ThemesMapping();
    return themes;
}

Models::Themes::Daily::ReactThemesDaily ReactJsonExtensions::ToThemesDaily(
    const Models::PersistFiles::PersistThemesDaily& source) {
    Models::Themes::Daily::ReactThemesDaily daily;
    daily.theme = source.ReactDailyTheme();
    // A missing date becomes 0, so readers of themeDate cannot tell it from a stored 0.
    daily.themeDate = source.ThemeDate().value_or(0);
    daily.unlocked = source.Unlocked();
    daily.isNewGame = source.IsNewGame();
    daily.daysProgress = source.DaysProgress();
    daily.monthLevels = source.MonthLevels();
    daily.monthTrophies = source.MonthTrophies();
    // Only the level animation is carried over; animDayFinish is not assigned and keeps its
    // initial value.
    daily.animLevelFinish = source.AnimLevelFinish();
    daily.modeLevels = WholeNumber(source.ModeLevelsRaw);
    daily.modeWords = WholeNumber(source.ModeWordsRaw);
    daily.showDailyBanner = source.ShowDailyBanner();
    daily.welcomePopupShown = source.WelcomePopupShown();
    daily.bannerAnimation = source.BannerAnimation();
    daily.bannerAnimationShown = source.BannerAnimationShown();
    return daily;
}

Models::ReactLeaderboard ReactJsonExtensions::ToReactLeaderboard(
    const Models::PersistFiles::PersistLeaderBoard& source) {
    Models::ReactLeaderboard leaderboard;
    leaderboard.UserPoints = WholeNumber(source.UserPoints);
    leaderboard.UserRank = source.UserRank();
    leaderboard.PreviosRank = source.PreviosRank();
    leaderboard.PreviosPoints = WholeNumber(source.PreviosPoints);
    leaderboard.UserName = source.UserName();
    leaderboard.LeaderboardUsers = source.LeaderboardUsers();
    // The state has a plain number here, so an absent or empty time has to become 0.
    leaderboard.LastLeaderboardUpdate = LongNumber(source.LastLeaderboardUpdate).value_or(0);
    return leaderboard;
}

ReactLevelData ReactJsonExtensions::ToReactLevelData(const Models::PersistFiles::PersistLevel& source) {
    ReactLevelData level = FromLevelTexts(source, source.JsonDocument, QuoteTrimmed);
    // These three members are read only for this document, so they are added after the shared part
    // has built the level.
    level.WaitingWordAnimation = Flag(source.WaitingWordAnimation);
    level.AllLevelsDoneEventSent = OptionalFlag(source.AllLevelsDoneEventSent);
    level.HasFactImg = OptionalFlag(source.HasFactImg);
    return level;
}

ReactLevelData ReactJsonExtensions::ToReactLevelData(const Models::PersistFiles::PersistLevelDaily& source) {
    // The members that the other overload adds, such as WaitingWordAnimation, keep their initial
    // values for a daily level.
    return FromLevelTexts(source, source.JsonDocument, StringExtensions::Unwrap);
}

Data::RGoalsData ReactJsonExtensions::ToGoalsData(const Models::PersistFiles::PersistGoals& source) {
    const auto json = [](std::string_view member) {
        return Source{Models::PersistFiles::PersistGoals::JsonDocument, member};
    };
    Data::RGoalsData goals;
    goals.Persist = source.Persist;
    goals.Date = StringExtensions::Unwrap(source.Date);
    goals.GoalsIndex = WholeNumber(source.GoalsIndex);
    goals.GoalsLevel = WholeNumber(source.GoalsLevel);
    goals.TodayGoals =
        JsonText<Dictionary<std::string, Data::GoalProgress>>(source.TodayGoals, json("todayGoals"));
    // The two goals flags accept the text 1 as true through FlagOrOne, while the level flags use
    // Flag directly.
    goals.AnimateQuiz = FlagOrOne(source.AnimateQuiz);
    goals.TodayGoalsLevel = WholeNumber(source.TodayGoalsLevel);
    goals.GoalsLevelState = JsonText<Data::GoalsLevelState>(source.GoalsLevelState, json("goalsLevelState"));
    goals.PointsClaimed = FlagOrOne(source.PointsClaimed);
    return goals;
}

std::optional<pb::DailyGoalsConfig> ReactJsonExtensions::ToDailyGoalsConfig(
    const std::optional<Data::RemoteConfigGoalsConfig>& config) {
    if (!config)
        return std::nullopt;
    // ParseGoalType knows only the name, so its error has no location. This wrapper catches it and
    // throws it again with the document and the member: an unknown "hint" in a goal list is
    // reported as dailyGoalsConfig, goals, "hint". The error leaves the whole conversion, so no
    // partly filled message is returned.
    const auto goalType = [](const Text& name, std::string_view member) {
        try {
            return EnumExtensions::ParseGoalType(name);
        } catch (const MigrationError& error) {
            throw error.In(Data::RemoteConfigGoalsConfig::JsonDocument, member);
        }
    };
    pb::DailyGoalsConfig result;
    // value_or returns a vector by value, and the loop keeps that temporary alive until it ends. A
    // missing list simply gives no rounds.
    for (const std::vector<std::string>& names :
         config->Goals.value_or(std::vector<std::vector<std::string>>{})) {
        // The entry is added before its names are read, so an empty inner list still takes its
        // place and later goals keep their positions. The message owns the entry.
        pb::Goals& goals = *result.add_goals();
        for (const std::string& name : names)
            goals.add_gtypes(goalType(name, "goals"));
    }
    if (config->Metrics) {
        for (const auto& [name, thresholds] : *config->Metrics) {
            pb::Difficulties& difficulties = *result.add_metrics();
            // The member is reported as "levels" although the field is called Metrics, and the
            // tests rely on that name.
            difficulties.set_type(goalType(name, "levels"));
            for (std::int32_t threshold : thresholds)
                difficulties.add_thresholds(threshold);
        }
    }
    // The three day counts are set even when they are 0, while lastupdate is left unset.
    result.set_daystoincreaselevel(config->DaysToIncreaseLevel);
    result.set_daystoreducelevel(config->DaysToReduceLevel);
    result.set_nosessiondaystoreducelevel(config->NoSessionDaysToReduceLevel);
    return result;
}

}  // namespace Client::Scripts::React::Extensions
