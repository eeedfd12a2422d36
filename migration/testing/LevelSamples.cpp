/*
 * Writes one LevelSample in the different shapes that legacy documents give a level. The persisted
 * main and daily documents go through WriteLevelTexts, which stores nearly all members as text.
 * The level records and the level in play go through WriteTypedLevel, which keeps numbers and
 * flags typed in the plain form. Both use the same builders for words, cells and index maps, so
 * one sample gives matching content in each shape.
 */
#include "migration/testing/LevelSamples.h"

namespace Client::Scripts::React::Testing {
namespace {

// With clues set, each entry also carries its question and bundleQuestionHide; a word without a
// question gets an empty string, not null.
Json WordsJson(const std::vector<WordSample>& words, bool clues) {
    Json list = Json::array();
    for (const WordSample& word : words) {
        Json item = Json::object();
        if (clues)
            item["question"] = word.Question.value_or("");
        item["symbolsList"] = word.CellIds;
        item["correct"] = word.Correct;
        item["word"] = word.Word;
        item["isFullWord"] = true;
        if (clues)
            item["bundleQuestionHide"] = false;
        list.push_back(std::move(item));
    }
    return list;
}

// One entry per cell: 1 (Lock) for the cells still empty, 0 (Common) for the others.
Json SymbolsTypesJson(const LevelSample& level) {
    // The list follows the order of level.Cells, not their Index: values "A", "?", "B" give [0, 1,
    // 0].
    Json types = Json::array();
    for (const CellSample& cell : level.Cells)
        types.push_back(cell.Value == "?" ? 1 : 0);
    return types;
}

Json OptionalNumber(std::optional<std::int64_t> number) {
    return number ? Json(*number) : Json(nullptr);
}

// An absent number stays absent, so the writer can spell it as null; 0 remains a number.
std::optional<std::int64_t> Widen(std::optional<std::int32_t> number) {
    return number ? std::optional<std::int64_t>(*number) : std::nullopt;
}

// Puts two quotes on each side: abc becomes ""abc"".
std::string DoubleQuoted(const std::string& text) {
    return "\"\"" + text + "\"\"";
}

// The members the main and the daily level documents share, strings written by wrap.
void WriteLevelTexts(DocumentWriter& writer, const LevelSample& level,
                     void (*wrap)(DocumentWriter&, std::string_view, const std::string&)) {
    writer.Persist();
    // A plain function pointer, so callers pass lambdas without captures. It is the one thing in
    // which the two documents differ within this function.
    wrap(writer, "phrase", level.Phrase);
    writer.JsonText("solutionWords", WordsJson(level.Words, false));
    writer.JsonText("solutionLines", level.Lines);
    wrap(writer, "solutionStr", level.Solution);
    writer.JsonText("tableWords", WordsJson(level.Clues, true));
    writer.JsonText("symbols", SymbolsJson(level));
    writer.JsonText("symbolsByIndex", SymbolsByIndexJson(level));
    // Taken from the clue list itself, so the length always matches tableWords.
    writer.NumberText("tableWordsLength", static_cast<std::int64_t>(level.Clues.size()));
    writer.NumberText("activeIndex", Widen(level.ActiveIndex));
    wrap(writer, "activeId", level.ActiveId);
    writer.NumberText("activeSolutionWordIndex", Widen(level.ActiveSolutionWordIndex));
    writer.NumberText("activeTableWordIndex", Widen(level.ActiveTableWordIndex));
    writer.JsonText("correctIndexList", level.CorrectIndexList);
    writer.NumberText("startTime", level.StartTime);
    writer.NumberText("elapsedTime", level.ElapsedTime);
    writer.FlagText("isPause", level.IsPause);
    writer.NumberText("wordFailCount", level.WordFailCount);
    writer.FlagText("hideCurrentSymbol", false);
    writer.NumberText("lastHintIndex", Widen(level.LastHintIndex));
    writer.FlagText("levelCompleted", level.LevelCompleted);
    wrap(writer, "lang", level.Lang);
    writer.FlagText("playReactionSuccess", true);
    writer.FlagText("playReactionFail", false);
    writer.FlagText("longAnswers", false);
    writer.JsonText("symbolsTypes", SymbolsTypesJson(level));
    // Number, not NumberText, although the members around it are text: 4 is the JSON number 4 in
    // plain form and " 4" in lenient form.
    writer.Number("levelIndex", level.LevelIndex);
    wrap(writer, "levelTitle", level.Title);
    writer.JsonText("completedLevels", level.CompletedLevels);
    wrap(writer, "levelImagePath", level.ImagePath);
}

}  // namespace

// Walks the words and looks up each of their cell ids. A cell that no word uses is left out, and
// an id without a cell adds nothing. An absent ActiveIndex equals no cell's index, so
// isActiveSymbolIndex is then false for every cell.
Json SymbolsJson(const LevelSample& level) {
    Json symbols = Json::object();
    for (const WordSample& word : level.Words) {
        for (std::size_t i = 0; i < word.CellIds.size(); ++i) {
            for (const CellSample& cell : level.Cells) {
                if (cell.Id != word.CellIds[i])
                    continue;
                // A cell shared by two words is written twice, and the later word wins. For words
                // [a, b, c] and [c, d], c ends up as first in its word and not last. The only cell
                // of a one-cell word is both.
                symbols[cell.Id] = {
                    {"id", cell.Id},
                    {"value", cell.Value},
                    {"correct", cell.Correct},
                    {"index", cell.Index},
                    {"isActiveSymbol", cell.Id == level.ActiveId},
                    {"isActiveSymbolIndex", level.ActiveIndex == cell.Index},
                    {"isCorrectState", cell.IsCorrectState},
                    {"isHintApplied", false},
                    {"symbolType", cell.Value == "?" ? "Lock" : "Common"},
                    {"lockedStatus", "Unlocked"},
                    {"isFirstInWord", i == 0},
                    {"isLastInWord", i + 1 == word.CellIds.size()},
                };
            }
        }
    }
    return symbols;
}

Json SymbolsByIndexJson(const LevelSample& level) {
    Json byIndex = Json::object();
    for (const CellSample& cell : level.Cells) {
        // The lookup creates a null entry for an index not seen before, which becomes an array
        // before its first id. Cells a and b at index 5 and c at 7 give {"5": ["a", "b"], "7":
        // ["c"]}.
        Json& ids = byIndex[std::to_string(cell.Index)];
        if (ids.is_null())
            ids = Json::array();
        ids.push_back(cell.Id);
    }
    return byIndex;
}

std::string WritePersistLevel(const LevelSample& level, LegacyForm form) {
    DocumentWriter writer(form);
    WriteLevelTexts(writer, level, [](DocumentWriter& w, std::string_view key, const std::string& text) {
        // Lenient text gets a second pair of quotes here, where Wrapped would drop the quotes
        // altogether.
        w.Text(key, w.Lenient() ? DoubleQuoted(text) : "\"" + text + "\"");
    });
    writer.FlagText("waitingWordAnimation", false);
    // An absent flag is the text null in plain form and a JSON null in lenient form.
    writer.FlagText("allLevelsDoneEventSent", std::nullopt);
    writer.FlagText("hasFact_img", level.HasFactImg);
    return writer.Write();
}

std::string WritePersistLevelDaily(const LevelSample& level, LegacyForm form) {
    DocumentWriter writer(form);
    // Unlike the main level, the daily level's lenient strings have no quotes around them.
    WriteLevelTexts(writer, level, [](DocumentWriter& w, std::string_view key, const std::string& text) {
        w.Wrapped(key, text);
    });
    if (writer.Lenient())
        writer.FlagText("hasFact_img", true);  // not a member of the daily document
    return writer.Write();
}

namespace {

// How a typed level writes what the forms tell apart.
struct TypedLevelStyle {
    bool collectionsAsText = false;  // a string holding each list's or map's JSON text
    bool flagsAsDigits = false;      // the lenient converters' flags as "1" and "0"
    // Stores startTime as a string of digits in both forms; Number would give text only in the
    // lenient form.
    bool startTimeAsText = false;
};

// The members that the level records and the level in play share, in the order of the level records.
void WriteTypedLevel(DocumentWriter& writer, const LevelSample& level, TypedLevelStyle style) {
    // As text, the value goes through JsonText and so is indented in the lenient form; otherwise
    // it is nested as a real list or map.
    const auto collection = [&](std::string_view key, const Json& value) {
        if (style.collectionsAsText)
            writer.JsonText(key, value);
        else
            writer.Value(key, value);
    };
    // Value writes the digits unchanged, so the blank before the 1 is kept and the reader has to
    // cope with it.
    const auto flag = [&](std::string_view key, bool value) {
        if (style.flagsAsDigits)
            writer.Value(key, value ? " 1" : "0");
        else
            writer.Flag(key, value);
    };
    writer.Persist();
    writer.Text("phrase", level.Phrase);
    collection("solutionWords", WordsJson(level.Words, false));
    collection("solutionLines", level.Lines);
    writer.Text("solutionStr", level.Solution);
    collection("tableWords", WordsJson(level.Clues, true));
    writer.Number("tableWordsLength", static_cast<std::int64_t>(level.Clues.size()));
    collection("symbols", SymbolsJson(level));
    collection("symbolsByIndex", SymbolsByIndexJson(level));
    writer.Number("activeIndex", Widen(level.ActiveIndex));
    writer.Text("activeId", level.ActiveId);
    writer.Number("activeSolutionWordIndex", Widen(level.ActiveSolutionWordIndex));
    writer.Number("activeTableWordIndex", Widen(level.ActiveTableWordIndex));
    collection("correctIndexList", level.CorrectIndexList);
    // A start of 1500 is "1500" in either form through Text, but 1500 or " 1500" through Number.
    // An absent start is null on both paths.
    if (style.startTimeAsText)
        writer.Text("startTime",
                    level.StartTime ? std::optional(std::to_string(*level.StartTime)) : std::nullopt);
    else
        writer.Number("startTime", level.StartTime);
    writer.Number("elapsedTime", level.ElapsedTime);
    flag("isPause", level.IsPause);
    writer.Number("wordFailCount", level.WordFailCount);
    flag("hideCurrentSymbol", false);
    writer.Number("lastHintIndex", Widen(level.LastHintIndex));
    flag("levelCompleted", level.LevelCompleted);
    writer.Text("lang", level.Lang);
    flag("playReactionSuccess", true);
    flag("playReactionFail", false);
    flag("longAnswers", false);
    flag("waitingWordAnimation", false);
    collection("symbolsTypes", SymbolsTypesJson(level));
    writer.Number("levelIndex", level.LevelIndex);
    writer.Text("levelTitle", level.Title);
    collection("completedLevels", level.CompletedLevels);
    // Does not go through flag, so a lenient level record spells this one "false " while the flags
    // above are digits.
    writer.Flag("showLoader", false);
    writer.Text("levelImagePath", level.ImagePath);
}

}  // namespace

std::string WriteLevelRecord(const LevelSample& level, LegacyForm form) {
    DocumentWriter writer(form);
    // The values are matched to TypedLevelStyle by position, so reordering its members would
    // silently change the output. A plain record has nested lists and true or false; a lenient one
    // has lists as text and flags as digits. Both hold startTime as text.
    WriteTypedLevel(writer, level, {writer.Lenient(), writer.Lenient(), true});
    writer.Number("levelKey", level.LevelKey);
    writer.Flag("hasFactImg", level.HasFactImg);
    return writer.Write();
}

// Returns the object rather than its text so that WriteDailyProgress can nest it. The default
// style keeps lists and maps nested in both forms.
Json ReactLevelJson(const LevelSample& level, LegacyForm form) {
    DocumentWriter writer(form);
    WriteTypedLevel(writer, level, {});
    writer.Flag("allLevelsDoneEventSent", std::nullopt);
    writer.Flag("hasFact_img", level.HasFactImg);
    return writer.Build();
}

std::string WriteDailyProgress(const LevelSample& level, bool isNewGame, LegacyForm form) {
    DocumentWriter writer(form);
    // The level is already in its final form, and Value changes only the outer key. In the lenient
    // form both objects get the unclaimed member, since each comes from its own Build.
    writer.Value("level", ReactLevelJson(level, form));
    writer.Flag("isNewGame", isNewGame);
    return writer.Write();
}

}  // namespace Client::Scripts::React::Testing
