/*
 * Builds the board of one level: the phrase is split and wrapped, unusable content is refused, the
 * phrase's letters are numbered, and only then are the clue cells and the phrase cells made. Both
 * kinds of cell look their numbers up in the same mapping, so it has to be complete before the
 * first cell exists. The refusals come before the first clue is built, so a refused level has
 * added nothing to the caller's set of lock types.
 */
#include "gameplay/common/LevelPreparation.h"

#include "engine/errors/Errors.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "gameplay/rules/WordsMaskHelper.h"
#include "gametools/TextTools.h"
#include "keyboard/data/KeyboardData.h"
#include "ui/localization/AppLocalization.h"

namespace Client::GameLifecycle::Data {

namespace {

using Client::Tools::TextTools;
using ClientMigration::Scripts::KeyboardData;
using Scripts::Data::LetterData;
using Scripts::Data::LockType;
using Scripts::Data::QuestionData;
using Scripts::Data::WordData;

// Compared with >= against the UTF-16 length of the upper-cased answer: eight characters stay
// below it, nine reach it.
constexpr std::size_t LONG_ANSWER = 9;

// Throws in every case, so callers need no return after it and may rely on the checked condition
// from there on.
[[noreturn]] void Refuse(const com::orvanta::quintavo::ThemeLevel& level, const std::string& reason) {
    throw LevelPreparationError(engine::Format("Level {0} cannot be prepared: {1}", level.key(), reason));
}

// The counter moves on only when the mapping accepts a symbol as new. "A cat, a bat" in English
// gives A 1, C 2, T 3 and B 4, the repeated letters add nothing, and CountOfLetters ends at 5.
void NumberLetters(std::u16string_view phrase, PreparedLevel& prepared) {
    prepared.LettersMapping = Gameplay::LettersMapping(static_cast<int>(phrase.size()));
    prepared.CountOfLetters = 1;
    for (char16_t symbol : KeyboardData::ToUpperCase(phrase)) {
        if (TextTools::IsPunctSymbol(symbol))
            continue;
        if (prepared.LettersMapping.TryAdd(symbol, prepared.CountOfLetters))
            ++prepared.CountOfLetters;
    }
}

// A letter of the level that no keyboard of the current language types would leave a cell nobody can fill.
void RefuseUntypeable(const com::orvanta::quintavo::ThemeLevel& level, std::u16string_view upperCased) {
    const auto language = Orvanta::Localizations::AppLocalization::CurrentLanguage();
    // Stops at the first letter without a key, so the message names one letter even if several are
    // missing.
    for (char16_t symbol : upperCased)
        if (!TextTools::IsPunctSymbol(symbol) && !KeyboardData::SPECIAL_SYMBOLS_DICT().contains(symbol) &&
            !KeyboardData::IsLetterTypeable(language, symbol))
            Refuse(level,
                   engine::Format("the letter \"{0}\" is typed by no keyboard of the language \"{1}\"",
                                  engine::ToUtf8(std::u16string(1, symbol)),
                                  Orvanta::Localizations::AppLocalization::GetLanguageString(language)));
}

// Hands the upper-cased answer back through the last parameter, because the caller also needs it
// for the word list and the length check. Answer letters that the phrase lacks get number -1.
QuestionData MakeClue(const com::orvanta::quintavo::ThemeLevelWord& clue, int32_t wordIndex,
                      const Gameplay::LettersMapping& mapping, std::set<LockType>& cachedLockTypes,
                      std::u16string& answer) {
    answer = KeyboardData::ToUpperCase(engine::ToUtf16(clue.word()));
    const std::u16string mask = engine::ToUtf16(clue.mask());
    QuestionData question(clue.question(), static_cast<int32_t>(answer.size()), wordIndex);
    for (std::size_t j = 0; j < answer.size(); ++j) {
        LetterData letter{mapping.GetValueByKey(answer[j]), answer[j], LockType::None};
        // The mask is matched by position. "*" on "fair" locks only F, and an empty mask adds no
        // lock type to the set, not even None.
        if (j < mask.size()) {
            letter.LockType = Gameplay::WordsMaskHelper::GetLockType(mask[j]);
            cachedLockTypes.insert(letter.LockType);
        }
        question.WordData.LettersData.push_back(letter);
    }
    return question;
}

// Expects a word that is already upper-cased, since the mapping was filled from the upper-cased
// phrase.
WordData MakePhraseWord(std::u16string_view word, int32_t wordIndex,
                        const Gameplay::LettersMapping& mapping) {
    WordData data;
    data.WordIndex = wordIndex;
    data.LettersData.reserve(word.size());
    for (char16_t symbol : word) {
        const int32_t index =
            KeyboardData::SPECIAL_SYMBOLS_DICT().contains(symbol) ? -1 : mapping.GetValueByKey(symbol);
        data.LettersData.push_back({index, symbol, LockType::None});
    }
    return data;
}

}  // namespace

PreparedLevel LevelPreparation::Prepare(const com::orvanta::quintavo::ThemeLevel& level,
                                        int countOfSymbolsInRow, float solutionSpaceWidth,
                                        std::set<LockType>& cachedLockTypes) {
    const std::u16string solution = engine::ToUtf16(level.solution());
    const std::vector<std::u16string> phraseWords = TextTools::SplitTextIntoWords(solution);
    // A phrase of mere punctuation, such as " ?! ", ends here too.
    if (phraseWords.empty())
        Refuse(level, "the phrase has no words");
    std::vector<std::u16string> rows;
    try {
        rows = TextTools::WrapText(solution, countOfSymbolsInRow, solutionSpaceWidth);
    } catch (const engine::ArgumentError& error) {
        // Keeps the wrapping's own message as the reason, so callers have a single exception type
        // to catch for bad content.
        Refuse(level, error.what());
    }

    RefuseUntypeable(level, KeyboardData::ToUpperCase(solution));
    for (const auto& clue : level.words())
        RefuseUntypeable(level, KeyboardData::ToUpperCase(engine::ToUtf16(clue.word())));

    PreparedLevel prepared;
    NumberLetters(solution, prepared);
    prepared.Words.reserve(static_cast<std::size_t>(level.words_size()) + phraseWords.size());

    Scripts::Data::DefaultLevelData& data = prepared.LevelData;
    for (int i = 0; i < level.words_size(); ++i) {
        std::u16string answer;
        data.QuestionDataList.push_back(
            MakeClue(level.words(i), i, prepared.LettersMapping, cachedLockTypes, answer));
        // Must read the answer before the next statement moves it away. Once one answer is long
        // the flag stays set.
        data.IsNineOrMoreSymbolsInAnswer = data.IsNineOrMoreSymbolsInAnswer || answer.size() >= LONG_ANSWER;
        prepared.Words.push_back(std::move(answer));
    }
    prepared.Words.insert(prepared.Words.end(), phraseWords.begin(), phraseWords.end());

    // Phrase words continue the clues' numbering, so word k of the board is entry k of the words.
    auto wordIndex = static_cast<int32_t>(level.words_size());
    // The index runs on across rows. With three clues and rows of nine, "one two three four" wraps
    // to ONE TWO / THREE / FOUR, and its words get 3, 4, 5 and 6, the same places they hold in
    // Words.
    for (const std::u16string& row : rows) {
        std::vector<WordData>& rowWords = data.Solution.emplace_back();
        for (const std::u16string& word : TextTools::SplitTextIntoWords(row))
            rowWords.push_back(MakePhraseWord(word, wordIndex++, prepared.LettersMapping));
    }
    return prepared;
}

}  // namespace Client::GameLifecycle::Data
