/*
 * Runs LevelPreparation::Prepare on small levels written as literals and compares the letter
 * numbers, locks, wrapped rows and refusals with tables worked out by hand. Each case picks its
 * language through the stored preference before preparing, because upper-casing, shared letter
 * variants and the typeable letters depend on it. The fixture passes one lock set to every Prepare
 * call of a test, so that gathering across levels can be observed.
 */
#include "gameplay/common/LevelPreparation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "engine/text/Utf.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::GameLifecycle::Data {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::LockType;
using Scripts::Data::WordData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// One clue as literals; an empty mask stands for a clue without locks.
struct Clue {
    const char* question;
    const char* word;
    const char* mask;
};

// The key matters only to the refusal test, which passes its own to find it again in the message.
pb::ThemeLevel Level(const char* solution, std::vector<Clue> clues = {}, int64_t key = 77) {
    pb::ThemeLevel level;
    level.set_key(key);
    level.set_solution(solution);
    for (const Clue& clue : clues) {
        pb::ThemeLevelWord& word = *level.add_words();
        word.set_question(clue.question);
        word.set_word(clue.word);
        word.set_mask(clue.mask);
    }
    return level;
}

std::vector<int32_t> Numbers(const WordData& word) {
    std::vector<int32_t> numbers;
    for (const auto& letter : word.LettersData)
        numbers.push_back(letter.Index);
    return numbers;
}

// Joins the cells as UTF-16 and converts once, so the result can be compared with the UTF-8
// literals of the tables.
std::string Symbols(const WordData& word) {
    std::u16string symbols;
    for (const auto& letter : word.LettersData)
        symbols += letter.Symbol;
    return engine::ToUtf8(symbols);
}

class LevelPreparationTest : public engine::testing::AppFixture {
  protected:
    // Has to run before Prepare, which reads the current language while it works.
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    }
    // The default row of 16 keeps the shorter phrases on one row; tests about wrapping or overlong
    // words pass a smaller one.
    PreparedLevel Prepare(const pb::ThemeLevel& level, int row = 16) {
        return LevelPreparation::Prepare(level, row, 0.5f, locks);
    }
    // Grows over all Prepare calls within a test; GoogleTest makes a new fixture for each test, so
    // nothing carries over to the next.
    std::set<LockType> locks;
};

TEST_F(LevelPreparationTest, LettersAreNumberedInOrderOfFirstAppearanceOverTheUpperCasedPhrase) {
    // The Spanish case shows Á and A sharing number 1, while in French É takes 1 and E later takes
    // 4. "iki ılık" has two different letters i in Turkish, numbered 1 and 3, but a single one in
    // English, which is why the next free number is 5 in one and 4 in the other. The comma after
    // "cat" and the digits of "r2-d2" keep their cells, with number -1.
    const struct {
        SystemLanguageOrvanta language;
        const char* phrase;
        std::vector<int32_t> numbers;  // of the phrase's cells, word after word
        int32_t countOfLetters;
    } cases[] = {
        {SystemLanguageOrvanta::English, "A cat, a bat", {1, 2, 1, 3, -1, 1, 4, 1, 3}, 5},
        {SystemLanguageOrvanta::English, "r2-d2 — go!", {1, -1, -1, 2, -1, -1, 3, 4}, 5},
        {SystemLanguageOrvanta::Spanish, "Ánade anda", {1, 2, 1, 3, 4, 1, 2, 3, 1}, 5},
        {SystemLanguageOrvanta::French, "Élu elu", {1, 2, 3, 4, 2, 3}, 5},  // no map: É has its own number
        {SystemLanguageOrvanta::Turkish, "iki ılık", {1, 2, 1, 3, 4, 3, 2}, 5},
        {SystemLanguageOrvanta::English, "iki ılık", {1, 2, 1, 1, 3, 1, 2}, 4},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        const PreparedLevel prepared = Prepare(Level(c.phrase));
        // Rows are flattened, so the expected numbers hold wherever the phrase is wrapped.
        std::vector<int32_t> numbers;
        for (const auto& row : prepared.LevelData.Solution)
            for (const WordData& word : row)
                for (int32_t number : Numbers(word))
                    numbers.push_back(number);
        EXPECT_EQ(numbers, c.numbers) << c.phrase << " / " << static_cast<int>(c.language);
        EXPECT_EQ(prepared.CountOfLetters, c.countOfLetters) << c.phrase;
    }
}

TEST_F(LevelPreparationTest, ClueCellsCarryTheirNumbersAndTheLocksOfTheirMask) {
    UseLanguage(SystemLanguageOrvanta::English);
    // The phrase numbers R 1, A 2, I 3, N 4, F 5, L 6 and S 7. SNOW therefore reads 7, 4, -1, -1:
    // S and N occur in the phrase, O and W do not.
    const PreparedLevel prepared = Prepare(Level("rain falls", {{"Wet weather", "rain", "*=<#"},
                                                                {"Cold drops", "snow", ""},
                                                                {"A short mask", "fair", "*"},
                                                                {"A long mask", "air", "-=-*#"}}));
    const auto& clues = prepared.LevelData.QuestionDataList;
    ASSERT_EQ(clues.size(), 4u);
    EXPECT_EQ(clues[0].Question, "Wet weather");
    EXPECT_EQ(Symbols(clues[1].WordData), "SNOW");
    EXPECT_EQ(Numbers(clues[1].WordData), (std::vector<int32_t>{7, 4, -1, -1}))
        << "letters not in the phrase";
    // Clue 0 has a lock character for every letter. Clue 2 has one for F alone, and in clue 3 only
    // the first three of five mask characters count, so its "*" and "#" leave no trace.
    const struct {
        std::size_t clue;
        std::vector<LockType> locks;
    } cases[] = {
        {0,
         {LockType::OneLetter, LockType::TwoLetters, LockType::OneLetterAndQuestion,
          LockType::TwoLettersAndQuestion}},
        {1, {LockType::None, LockType::None, LockType::None, LockType::None}},
        {2, {LockType::OneLetter, LockType::None, LockType::None, LockType::None}},
        {3, {LockType::None, LockType::TwoLetters, LockType::None}},
    };
    for (const auto& c : cases) {
        std::vector<LockType> got;
        for (const auto& letter : clues[c.clue].WordData.LettersData)
            got.push_back(letter.LockType);
        EXPECT_EQ(got, c.locks) << "clue " << c.clue;
        EXPECT_EQ(clues[c.clue].WordData.WordIndex, static_cast<int32_t>(c.clue));
    }
}

TEST_F(LevelPreparationTest, LockTypesGatherAcrossLevels) {
    UseLanguage(SystemLanguageOrvanta::English);
    Prepare(Level("rain", {{"q", "rain", "*"}}));
    EXPECT_THAT(locks, ElementsAre(LockType::OneLetter));
    Prepare(Level("rain", {{"q", "rain", ""}}));
    EXPECT_THAT(locks, ElementsAre(LockType::OneLetter)) << "an empty mask adds nothing";
    // The two letters past the end of this mask add nothing; None comes from the "-". It is
    // expected first because a std::set iterates in the order of its values, not of insertion.
    Prepare(Level("rain", {{"q", "rain", "-#"}}));
    EXPECT_THAT(locks, ElementsAre(LockType::None, LockType::OneLetter, LockType::TwoLettersAndQuestion));
}

TEST_F(LevelPreparationTest, PhraseRowsAreWrappedAndTheirWordsNumberedAfterTheClues) {
    UseLanguage(SystemLanguageOrvanta::English);
    // The number of the first phrase word equals the number of clues. In the last case the dash
    // counts as a word of its own and the final full stop is dropped, so IT'S, — and FINE get 1, 2
    // and 3.
    const struct {
        const char* phrase;
        std::vector<Clue> clues;
        int row;
        std::vector<std::vector<std::string>> rows;
        int32_t firstPhraseWord;
    } cases[] = {
        {"one two three four",
         {{"a", "one", ""}, {"b", "two", ""}, {"c", "four", ""}},
         9,
         {{"ONE", "TWO"}, {"THREE"}, {"FOUR"}},
         3},
        {"big red cat", {}, 16, {{"BIG", "RED", "CAT"}}, 0},
        {"it's — fine.", {{"a", "fine", ""}}, 6, {{"IT'S", "—"}, {"FINE"}}, 1},
    };
    for (const auto& c : cases) {
        const PreparedLevel prepared = Prepare(Level(c.phrase, c.clues), c.row);
        std::vector<std::vector<std::string>> rows;
        std::vector<int32_t> indexes;
        for (const auto& row : prepared.LevelData.Solution) {
            auto& texts = rows.emplace_back();
            for (const WordData& word : row) {
                texts.push_back(Symbols(word));
                indexes.push_back(word.WordIndex);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.phrase;
        // Without a word the loop below would check nothing and pass.
        ASSERT_FALSE(indexes.empty());
        for (std::size_t i = 0; i < indexes.size(); ++i)
            EXPECT_EQ(indexes[i], c.firstPhraseWord + static_cast<int32_t>(i)) << c.phrase;
        // Board word k is entry k of the words.
        ASSERT_EQ(prepared.Words.size(), c.clues.size() + indexes.size());
        // Starts behind the clue answers and moves on with each board word, which ties the wrapped
        // rows to the list made from the unwrapped phrase.
        std::size_t k = c.clues.size();
        for (const auto& row : rows)
            for (const std::string& word : row)
                EXPECT_EQ(engine::ToUtf8(prepared.Words[k++]), word);
    }
}

// The apostrophe, the dash and the hyphen hold cells numbered -1 and use up no number: after R
// takes 6 in the first word, X takes 7 in the last, where R and A come back as 6 and 2.
TEST_F(LevelPreparationTest, TheSpecialSymbolsOfAPhraseWordAreNeverTyped) {
    UseLanguage(SystemLanguageOrvanta::English);
    const PreparedLevel prepared = Prepare(Level("l'amour — x-ray"));
    const auto& row = prepared.LevelData.Solution.at(0);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(Numbers(row[0]), (std::vector<int32_t>{1, -1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Numbers(row[1]), (std::vector<int32_t>{-1}));
    EXPECT_EQ(Numbers(row[2]), (std::vector<int32_t>{7, -1, 6, 2, 8}));
}

TEST_F(LevelPreparationTest, LongAnswersAreFlaggedFromNineLetters) {
    UseLanguage(SystemLanguageOrvanta::English);
    EXPECT_FALSE(Prepare(Level("sky", {{"q", "abcdefgh", ""}})).LevelData.IsNineOrMoreSymbolsInAnswer);
    // One long answer is enough, even beside a short one.
    EXPECT_TRUE(Prepare(Level("sky", {{"q", "abcdefgh", ""}, {"q", "abcdefghi", ""}}))
                    .LevelData.IsNineOrMoreSymbolsInAnswer);
}

TEST_F(LevelPreparationTest, ALevelThatCannotBecomeABoardIsRefusedNamingItsKeyAndTheReason) {
    // Rows that leave out the language and the clues get English and no clues. In the German row
    // the phrase itself can be typed and ß occurs only in the clue answer, so the refusal has to
    // come from checking the clues.
    const struct {
        const char* phrase;
        const char* reason;
        SystemLanguageOrvanta language = SystemLanguageOrvanta::English;
        std::vector<Clue> clues = {};
    } cases[] = {
        {"", "the phrase has no words"},
        {" ?! ", "the phrase has no words"},
        {"a extraordinarily long", "Слово \"extraordinarily\" длинее максимальной длины строки 10"},
        // Letters no keyboard of the language types, in the phrase or only in a clue answer.
        {"the café", "the letter \"É\" is typed by no keyboard of the language \"en\""},
        {"tür",
         "the letter \"ß\" is typed by no keyboard of the language \"de\"",
         SystemLanguageOrvanta::German,
         {{"Weg", "straße", ""}}},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        try {
            // The row of 10 is what makes the fifteen letters of "extraordinarily" too long.
            // Reaching the next line means nothing was thrown; an exception of another type is not
            // caught here and fails the test as well.
            Prepare(Level(c.phrase, c.clues, 4242), 10);
            ADD_FAILURE() << c.phrase << ": prepared";
        } catch (const LevelPreparationError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Level 4242 cannot be prepared"));
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
    }
}

}  // namespace
}  // namespace Client::GameLifecycle::Data
