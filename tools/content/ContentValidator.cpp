/*
 * Checks parsed content and gathers its faults in one list, each with the file and line of the
 * source it concerns. Validate walks the languages in order, sends their themes, daily puzzles,
 * quizzes and tutorial through the helpers above it, then looks at the goals and the host list.
 * The helpers append to the list they are given, so the order of calls is the order of the report.
 * The key registers live for one Validate call and are shared by the languages. Levels from every
 * source go through ValidateLevel, which compares words only after BoardRules::Cells has put them
 * in the board's form.
 */
#include "tools/content/ContentValidator.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/text/CharacterClass.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"
#include "model/goals/DailyGoalsConfigValidator.h"
#include "tools/content/BoardRules.h"
#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentPaths.h"
#include "tools/content/DailyCalendar.h"
#include "tutorials/data/TutorialLevelQueries.h"
#include "ui/localization/AppLocalization.h"

namespace Quintavo::Content {

namespace {

using Errors = std::vector<ContentError>;
using Language = std::optional<Orvanta::Localizations::SystemLanguageOrvanta>;

void Add(Errors& errors, const SourcePlace& place, std::string message) {
    errors.push_back(ContentError{place.file, place.line, std::move(message)});
}

std::string Utf8(std::u16string_view text) {
    return engine::ToUtf8(text);
}

std::string DayText(std::chrono::sys_days day) {
    return ContentPaths::Day(day);
}


// Runs of spaces, and spaces at either end, give no empty words: " A  B" gives "A" and "B".
std::vector<std::u16string> SplitAtSpaces(const std::u16string& text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (char16_t c : text) {
        if (c == u' ') {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has no promised content, so it is cleared before the next word
            // is built in it.
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to close it.
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// Keys must be unique within their kind across all languages.
class KeyRegister {
  public:
    explicit KeyRegister(std::string kind) : _kind(std::move(kind)) {}

    void Check(Errors& errors, std::int64_t key, const SourcePlace& place) {
        auto [found, added] = _first.emplace(key, place);
        if (!added)
            Add(errors, place,
                engine::Format("duplicate {0} key {1}, first used at {2}:{3}", _kind, key, found->second.file,
                            found->second.line));
    }

  private:
    std::string _kind;
    std::map<std::int64_t, SourcePlace> _first;
};

void CheckLevels(Errors& errors, KeyRegister& keys, const std::vector<LevelSource>& levels,
                 Language language) {
    for (const LevelSource& level : levels) {
        keys.Check(errors, level.key, level.place);
        // Without a language the level is still checked, but not for letters the keyboards lack.
        Errors own = ContentValidator::ValidateLevel(level, language);
        errors.insert(errors.end(), own.begin(), own.end());
    }
}

// Today only decides which days the window holds; duplicate days, level counts and the levels
// themselves are checked for days outside the window too.
void CheckDaily(Errors& errors, KeyRegister& levelKeys, const DailySource& daily, std::chrono::sys_days today,
                Language language) {
    CheckLevels(errors, levelKeys, daily.pool, language);
    std::map<std::chrono::sys_days, SourcePlace> seen;
    for (const DaySource& day : daily.days) {
        auto [found, added] = seen.emplace(std::chrono::sys_days(day.date), day.place);
        if (!added)
            Add(errors, day.place,
                engine::Format("duplicate day {0}, first given at line {1}", DayText(found->first), found->second.line));
        if (day.levels.size() != static_cast<size_t>(DailyCalendar::LevelsPerDay))
            Add(errors, day.place,
                engine::Format("the day {0} has {1} levels; a daily day has {2}", DayText(std::chrono::sys_days(day.date)), day.levels.size(),
                            DailyCalendar::LevelsPerDay));
        CheckLevels(errors, levelKeys, day.levels, language);
    }
    // A rotating pool that is too small is reported here once, and the window is then not walked,
    // so the same cause does not also show up as a gap.
    if (daily.rotate && daily.pool.size() < static_cast<size_t>(DailyCalendar::LevelsPerDay))
        Add(errors, daily.windowPlace,
            engine::Format("the rotation needs at least {0} levels before the first day; there are {1}",
                        DailyCalendar::LevelsPerDay, daily.pool.size()));
    else
        for (std::chrono::sys_days day : DailyCalendar::Window(daily, today))
            if (DailyCalendar::LevelsOf(daily, day).empty()) {
                Add(errors, daily.windowPlace,
                    engine::Format("daily gap: no puzzle for {0} (give the day or the rule \"rotate\")", DayText(day)));
                // One fault stands for the whole gap: a window with many uncovered days names just
                // the first one it comes to.
                break;
            }
}

void CheckQuizzes(Errors& errors, KeyRegister& quizKeys, KeyRegister& questionKeys,
                  const std::vector<QuizSource>& quizzes) {
    for (const QuizSource& quiz : quizzes) {
        quizKeys.Check(errors, quiz.key, quiz.place);
        if (quiz.questions.empty())
            Add(errors, quiz.place, engine::Format("the quiz {0} has no questions", quiz.key));
        for (const QuestionSource& question : quiz.questions) {
            questionKeys.Check(errors, question.key, question.place);
            if (question.answers.size() < 2)
                Add(errors, question.place, "a question needs at least two answers");
            // A question starts with -1, so a negative index means that no answer was marked as
            // right.
            if (question.rightAnswer < 0)
                Add(errors, question.place, "the question has no \"right\" answer");
        }
    }
}

// Each letter of the cells that no keyboard of the language types, once, at the place that writes it.
void CheckTypeable(Errors& errors, const std::u16string& cells, const SourcePlace& place,
                   Orvanta::Localizations::SystemLanguageOrvanta language, const std::string& subject) {
    using ClientMigration::Scripts::KeyboardData;
    const std::string code = Orvanta::Localizations::AppLocalization::GetLanguageString(language);
    // The insert comes last in the condition below, so only letters that cannot be typed enter the
    // set. The set lives for one call: a letter that occurs twice in a word gives one fault, but
    // the same letter in the solution and in a clue word gives one for each.
    std::set<char16_t> reported;
    for (char16_t c : cells)
        if (engine::IsLetter(c) && !KeyboardData::IsLetterTypeable(language, c) && reported.insert(c).second)
            Add(errors, place,
                subject + " has the letter \"" + Utf8(std::u16string(1, c)) +
                    "\", which no keyboard of the language \"" + code + "\" types");
}

// The keys of the lesson are touchable only while a step points at them and its hint works once, so the
// level is won only when the steps reach every letter: steps 2 and 3 type the first two clue words, step 4
// hints the letter under the caret (the first open cell of the first clue word not complete), step 5 types
// its phrase word, from the caret it puts on the first phrase word not complete, which must be that word.
void CheckTutorialFinishes(Errors& errors, const LevelSource& source, const std::string& lastWord,
                           Language language) {
    // Words are compared in the board's form, so a phrase word "seat" and a clue word "SEAT" count
    // as the same letters.
    auto cells = [&](const std::string& text) { return BoardRules::Cells(text, language); };
    std::set<char16_t> reached;
    auto reach = [&](const std::u16string& word) {
        for (char16_t c : word)
            if (engine::IsLetter(c))
                reached.insert(c);
    };
    // Gives the first letter of the word not yet reached, or the word's end when it is complete.
    // The result points into the word passed in, so that word must still exist when the result is
    // read.
    auto open = [&](const std::u16string& word) {
        return std::find_if(word.begin(), word.end(),
                            [&](char16_t c) { return engine::IsLetter(c) && !reached.contains(c); });
    };
    // Needs at least two clues; CheckTutorialLesson has made sure of four before it calls.
    reach(cells(source.clues[0].word));
    reach(cells(source.clues[1].word));
    for (const ClueSource& clue : source.clues) {
        const std::u16string word = cells(clue.word);
        if (auto hinted = open(word); hinted != word.end()) {
            // The hint reaches one letter, not the rest of its word. With LOW, SAND, TEA and YETI,
            // the first two words reach L, O, W, S, A, N and D, and the hint then adds the T of
            // TEA.
            reached.insert(*hinted);
            break;
        }
    }
    const std::u16string taught = cells(lastWord);
    // Must run before the taught word is counted as reached, or that word would look complete and
    // the caret's place could not be judged. For "Sea seat" with AS, SA, ASH and TEE, the hint
    // takes H, so SEA is still open at its E while the step types "seat": a fault.
    for (const std::u16string& word : SplitAtSpaces(cells(source.solution)))
        if (open(word) != word.end()) {
            if (word != taught)
                Add(errors, source.place,
                    "the lesson's last step types \"" + lastWord + "\", but its caret goes to \"" + Utf8(word) +
                        "\", the first phrase word the earlier steps leave open");
            break;
        }
    reach(taught);

    std::set<char16_t> board;
    for (const ClueSource& clue : source.clues)
        for (char16_t c : cells(clue.word))
            board.insert(c);
    for (char16_t c : cells(source.solution))
        if (engine::IsLetter(c))
            board.insert(c);
    // The set is sorted, so the missing letters come in the same order on each run, whatever the
    // order of the clues.
    std::string missed;
    for (char16_t c : board)
        if (!reached.contains(c))
            missed += (missed.empty() ? "\"" : ", \"") + Utf8(std::u16string(1, c)) + "\"";
    if (!missed.empty())
        Add(errors, source.place,
            "the lesson cannot win the tutorial: no step types or hints " + missed +
                " (steps 2 and 3 type the first two clue words, step 4 hints one letter, step 5 types \"" +
                lastWord + "\")");
}

// The first level's lesson needs four clue words, and a letter of the fourth that the first three lack in a
// phrase word: its last step is about that word.
void CheckTutorialLesson(Errors& errors, const LevelSource& source, Language language) {
    if (source.clues.size() != 4) {
        Add(errors, source.place,
            "the tutorial has " + std::to_string(source.clues.size()) + " clues; its lesson needs four");
        // The later check reads the clues by index, so it must not run with another number of
        // them.
        return;
    }
    // Step 4 here is the one the messages call step 5, as they count from one. For "Slow and sad"
    // with LOW, SAND, TEA and SEAT, the fourth word brings no new letter, so there is no word to
    // teach.
    const std::string lastWord = Client::Tutorials::CorrectWordForStep(TutorialLevel(source), 4);
    if (lastWord.empty()) {
        Add(errors, source.place,
            "no phrase word holds a letter of the fourth clue that the first three lack; the lesson's last step "
            "has no word");
        return;
    }
    CheckTutorialFinishes(errors, source, lastWord, language);
}

}  // namespace

Errors ContentValidator::ValidateLevel(const LevelSource& level, Language language) {
    Errors errors;
    if (level.fact.empty())
        Add(errors, level.place, "the level has no \"fact\"");
    if (level.solution.empty()) {
        Add(errors, level.place, "the level has no \"solution\"");
        // The checks below compare with the solution, and an empty one would be found in any fact,
        // so the level's other faults wait until it has one.
        return errors;
    }
    if (level.clues.empty())
        Add(errors, level.place, "the level has no clue");

    // Both texts are converted before the search, so the fact "A bright fire." contains the
    // solution "Bright fire" in spite of its capital.
    std::u16string solution = BoardRules::Cells(level.solution, language);
    if (!level.fact.empty() && BoardRules::Cells(level.fact, language).find(solution) == std::u16string::npos)
        Add(errors, level.place, "the fact does not contain the solution \"" + level.solution + "\"");
    // The limit holds for a single word and not for the phrase: with rows of 16 cells, the 21
    // letters of INCOMPREHENSIBILITIES are refused, while a longer phrase of short words passes.
    for (const std::u16string& word : SplitAtSpaces(solution))
        if (word.size() > static_cast<size_t>(BoardRules::PhraseRowCells))
            Add(errors, level.place,
                engine::Format("the solution's word \"{0}\" is longer than a row of the board ({1} cells)", Utf8(word),
                            BoardRules::PhraseRowCells));

    // Filled from the clue words here and read by the last loop, which needs the letters of all of
    // them.
    std::set<char16_t> given;
    for (const ClueSource& clue : level.clues) {
        std::u16string word = BoardRules::Cells(clue.word, language);
        given.insert(word.begin(), word.end());
        if (!std::all_of(word.begin(), word.end(), [](char16_t c) { return engine::IsLetter(c); }))
            Add(errors, clue.place, "the clue word \"" + clue.word + "\" holds a character that is not a letter");
        if (word.size() > static_cast<size_t>(BoardRules::ClueCells))
            Add(errors, clue.place,
                engine::Format("the clue word \"{0}\" has {1} letters; the board allows at most {2}", clue.word, word.size(),
                            BoardRules::ClueCells));
        if (clue.mask.empty())
            continue;
        // The mask is converted to UTF-16 so that its length is counted in the same units as the
        // word's.
        std::u16string mask = engine::ToUtf16(clue.mask);
        // The length is judged first, so a mask that does not fit gives that fault alone. "..*"
        // has 3 signs for the 4 letters of FIRE; "*=<#" fits, but leaves the player no open cell.
        if (mask.size() != word.size())
            Add(errors, clue.place,
                engine::Format("the mask \"{0}\" has {1} characters for the {2} letters of \"{3}\"", clue.mask, mask.size(),
                            word.size(), clue.word));
        else if (std::all_of(mask.begin(), mask.end(), BoardRules::IsLock))
            Add(errors, clue.place, "the mask \"" + clue.mask + "\" locks every cell of \"" + clue.word + "\"");
    }

    // Typing can be judged only for a known language; without one these checks are left out.
    if (language) {
        CheckTypeable(errors, solution, level.place, *language, "the solution");
        for (const ClueSource& clue : level.clues)
            CheckTypeable(errors, BoardRules::Cells(clue.word, language), clue.place, *language,
                          "the clue word \"" + clue.word + "\"");
    }

    // The set serves both faults below, so a character is reported once however often the solution
    // has it. With FIRE and RIGHT as clue words, "Bright fire" lacks only its B. In "¡Fire!" the
    // "!" is skipped and the "¡" is refused.
    std::set<char16_t> reported;
    for (char16_t c : solution) {
        if (BoardRules::IsSkipped(c))
            continue;
        if (!engine::IsLetter(c)) {
            if (reported.insert(c).second)
                Add(errors, level.place,
                    "the solution's character \"" + Utf8(std::u16string(1, c)) +
                        "\" is neither a letter nor punctuation the board skips");
        } else if (!given.contains(c) && reported.insert(c).second) {
            Add(errors, level.place,
                "the solution's letter \"" + Utf8(std::u16string(1, c)) + "\" is given by no clue word");
        }
    }
    return errors;
}

const char* const ContentValidator::TutorialPicture = "tutorial";

Errors ContentValidator::Validate(const ContentSources& sources, std::chrono::sys_days today) {
    Errors errors;
    // Declared outside the language loop, so a key used in one language clashes with the same key
    // in another. Theme levels, pool levels, written days and tutorials share the level register,
    // while a theme and a level may have the same number.
    KeyRegister themeKeys("theme"), levelKeys("level"), quizKeys("quiz"), questionKeys("question");
    std::set<std::string> pictures;
    for (const PictureSource& picture : sources.pictures)
        pictures.insert(picture.name);
    auto checkPicture = [&](const std::string& name, const SourcePlace& place) {
        if (name.empty())
            Add(errors, place, "no \"picture\" given");
        else if (!pictures.contains(name))
            Add(errors, place, "no picture \"" + name + ".svg\" in the pictures folder");
    };

    for (const LanguageSource& language : sources.languages) {
        // An unknown code does not end the checks: the language's content is still examined,
        // without a language for upper-casing and keyboards.
        const Language game = Orvanta::Localizations::AppLocalization::TryGetSupportedLanguage(language.code);
        if (!game)
            Add(errors, language.place, "the code \"" + language.code + "\" is not one of the game's languages");
        bool hasMain = false;
        for (const ThemeSource& theme : language.themes) {
            themeKeys.Check(errors, theme.key, theme.place);
            // One theme that is not looped is enough; a language with looped themes only, or with
            // none, is refused below.
            hasMain = hasMain || !theme.looped;
            if (theme.name.empty())
                Add(errors, theme.place, "the theme has no \"name\"");
            if (theme.levels.empty())
                Add(errors, theme.place, "the theme has no levels");
            checkPicture(theme.picture, theme.place);
            CheckLevels(errors, levelKeys, theme.levels, game);
        }
        if (!hasMain)
            Add(errors, language.place, "the language has no theme outside the loop");
        CheckDaily(errors, levelKeys, language.daily, today, game);
        CheckQuizzes(errors, quizKeys, questionKeys, language.quizzes);
        // A language may do without a tutorial. One that is given passes the same key and level
        // checks as other levels, then those of its lesson and its picture.
        if (language.tutorial) {
            levelKeys.Check(errors, language.tutorial->key, language.tutorial->place);
            Errors own = ValidateLevel(*language.tutorial, game);
            errors.insert(errors.end(), own.begin(), own.end());
            CheckTutorialLesson(errors, *language.tutorial, game);
            checkPicture(TutorialPicture, language.tutorial->place);
        }
    }

    std::string goalsError;
    if (!com::orvanta::quintavo::DailyGoalsConfigValidator::Validate(&sources.goals, goalsError))
        Add(errors, sources.goalsPlace, "the goals configuration is refused: " + goalsError);
    if (sources.servers.empty())
        Add(errors, sources.serversPlace, "the host list is empty");
    return errors;
}

}  // namespace Quintavo::Content
