/*
 * Builds the three level records from the text of each value. The constructors chain from base to
 * derived, so the board is read first, then the completion data, then the relaxed mode's flag.
 * Collections are parsed as JSON, while numbers and flags go through helpers that turn words into
 * values. A collection that cannot be parsed throws from the constructor, so no half-filled record
 * is left behind.
 */
#include "migration/records/LevelState.h"

#include "migration/converters/TextViews.h"

namespace Client::Scripts::React::Data::Progress {
namespace {

using namespace Serialization;

// A collection from its JSON text; absent or empty text, or JSON null, give an empty one.
template <class T>
std::optional<T> Collection(const engine::json::TextArguments& texts, std::string_view key) {
    // Parsing as optional<T> lets the text null be read as no value, which value_or then turns
    // into an empty collection. So "[]", "null" and absent text all give the same result, and it
    // is never absent.
    return ParseArgument<std::optional<T>>(texts[key], key).value_or(T{});
}

}  // namespace

// The PersistData base is not named here, so its marker starts as (-1, true) whatever the texts
// hold. Every collection member has a value afterwards, unlike in a default-built record, where
// they are absent. Members read with an Optional helper can stay absent, which keeps no active
// index apart from index 0.
LevelState::LevelState(const engine::json::TextArguments& texts)
    : Phrase(texts["phrase"]),
      SolutionWords(Collection<std::vector<LevelSolutionWord>>(texts, "solutionWords")),
      SolutionLines(Collection<std::vector<std::vector<std::int32_t>>>(texts, "solutionLines")),
      SolutionStr(texts["solutionStr"]),
      TableWords(Collection<std::vector<LevelTableWord>>(texts, "tableWords")),
      TableWordsLength(WholeNumber(texts["tableWordsLength"])),
      Symbols(Collection<Dictionary<std::string, LevelSymbolData>>(texts, "symbols")),
      SymbolsByIndex(Collection<Dictionary<std::int32_t, std::vector<std::string>>>(texts, "symbolsByIndex")),
      ActiveIndex(OptionalWholeNumber(texts["activeIndex"])),
      ActiveId(texts["activeId"]),
      ActiveSolutionWordIndex(OptionalWholeNumber(texts["activeSolutionWordIndex"])),
      ActiveTableWordIndex(OptionalWholeNumber(texts["activeTableWordIndex"])),
      CorrectIndexList(Collection<std::vector<std::int32_t>>(texts, "correctIndexList")),
      StartTime(texts["startTime"]),
      ElapsedTime(WholeNumber(texts["elapsedTime"])),
      IsPause(Flag(texts["isPause"])),
      WordFailCount(WholeNumber(texts["wordFailCount"])),
      HideCurrentSymbol(Flag(texts["hideCurrentSymbol"])),
      LastHintIndex(OptionalWholeNumber(texts["lastHintIndex"])),
      LevelCompleted(Flag(texts["levelCompleted"])),
      Lang(texts["lang"]),
      PlayReactionSuccess(Flag(texts["playReactionSuccess"])),
      PlayReactionFail(Flag(texts["playReactionFail"])),
      LongAnswers(Flag(texts["longAnswers"])),
      WaitingWordAnimation(Flag(texts["waitingWordAnimation"])),
      SymbolsTypes(Collection<std::vector<LevelSymbolType>>(texts, "symbolsTypes")) {}

// CompletedLevels is missing from this list because the body sets it, under a different rule for
// null than the other collections follow.
LevelCompleteState::LevelCompleteState(const engine::json::TextArguments& texts)
    : LevelState(texts),
      LevelIndex(WholeNumber(texts["levelIndex"])),
      LevelTitle(texts["levelTitle"]),
      ShowLoader(Flag(texts["showLoader"])),
      LevelImagePath(texts["levelImagePath"]),
      LevelKey(LongNumber(texts["levelKey"])),
      HasFactImg(OptionalFlag(texts["hasFactImg"])) {
    // Absent or empty text is an empty list; the text null is no list.
    const Text completed = texts["completedLevels"];
    // Collection() would turn null into an empty list, so the cases are split here: "" gives an
    // empty list, "null" leaves the member absent and "[1,2]" gives 1 and 2. Malformed text still
    // throws.
    CompletedLevels =
        completed && !completed->empty()
            ? ParseArgument<std::optional<std::vector<std::int32_t>>>(completed, "completedLevels")
            : std::vector<std::int32_t>{};
}

// Adds no collection of its own, so it fails only where one of its bases does.
LevelRelaxCompleteState::LevelRelaxCompleteState(const engine::json::TextArguments& texts)
    : LevelCompleteState(texts), AllLevelsDoneEventSent(Flag(texts["allLevelsDoneEventSent"])) {}

}  // namespace Client::Scripts::React::Data::Progress
