/*
 * Runs the validator against real word views built by the board fixture. Typed builds a word from
 * its answer and fills its cells, and each test then asks the validator about that word by index.
 * The language is stored before validation wherever the outcome depends on letter variants. The
 * last test completes words directly and follows only the event for the solved level.
 */
#include "gameplay/rules/WordsValidator.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "gameplay/board/PhraseWordViewContainer.h"
#include "gameplay/testing/BoardFixture.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Gameplay {
namespace {

using Board::WordView;
using Board::testing::MakeWord;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::LockType;

class WordsValidatorTest : public Board::testing::BoardFixture {
  protected:
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    }
    // A word of the answer's cells, locked where asked, holding the typed symbols ('.' leaves a cell empty).
    WordView& Typed(const std::u16string& answer, const std::u16string& typed,
                    const std::map<int, LockType>& locks = {}) {
        WordView& word = BuildWord(MakeWord(answer, 0, locks));
        for (std::size_t i = 0; i < typed.size(); ++i)
            if (typed[i] != u'.')
                word.LetterViews()[i]->SetLetterSymbol(typed[i]);
        return word;
    }
    WordsValidator validator;
};

TEST_F(WordsValidatorTest, AWordIsRightWhenEveryOpenCellHoldsItsLetter) {
    const struct {
        const char* name;
        SystemLanguageOrvanta language;
        std::u16string answer;
        std::u16string typed;
        std::map<int, LockType> locks;
        bool valid;
    } cases[] = {
        {"all letters", SystemLanguageOrvanta::English, u"CAT", u"CAT", {}, true},
        {"one wrong letter", SystemLanguageOrvanta::English, u"CAT", u"CAR", {}, false},
        {"one empty cell", SystemLanguageOrvanta::English, u"CAT", u"CA.", {}, false},
        {"a locked cell holding its letter",
         SystemLanguageOrvanta::English,
         u"CAT",
         u"CAT",
         {{1, LockType::OneLetter}},
         false},
        {"lower case never matches", SystemLanguageOrvanta::English, u"CAT", u"cat", {}, false},
        {"a plain capital for an accented one where the language folds it",
         SystemLanguageOrvanta::Spanish,
         u"ÁRBOL",
         u"ARBOL",
         {},
         true},
        {"the same where it does not", SystemLanguageOrvanta::English, u"ÁRBOL", u"ARBOL", {}, false},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        // The tested answer sits at index 1 behind another word, so a validator that ignored the
        // index would compare with DOG and fail the valid cases.
        validator.Init({u"DOG", c.answer});
        WordView& word = Typed(c.answer, c.typed, c.locks);
        const auto result = validator.ValidateWordAndCorrect(1, word);
        EXPECT_EQ(result.has_value(), c.valid) << c.name;
        // For the Spanish case the cells hold ARBOL, yet the result must be ÁRBOL.
        if (result) {
            EXPECT_EQ(*result, c.answer) << c.name << ": the answer's own letters are shown";
        }
    }
}

TEST_F(WordsValidatorTest, ALockedCellCountsOnceItOpensKeepingItsLetter) {
    UseLanguage(SystemLanguageOrvanta::English);
    validator.Init({u"CAT"});
    WordView& word = Typed(u"CAT", u"CAT", {{2, LockType::TwoLetters}});
    EXPECT_FALSE(validator.ValidateWordAndCorrect(0, word));
    // The symbol is not typed again after unlocking, so the second check passes only if the cell
    // kept its T while its lock went away.
    word.LetterViews()[2]->UnlockForProgress();
    EXPECT_EQ(validator.ValidateWordAndCorrect(0, word), std::u16string(u"CAT"));
}

TEST_F(WordsValidatorTest, IndexesTheLevelLacksGiveNoWord) {
    validator.Init({u"CAT", u"DOG"});
    WordView& word = Typed(u"CAT", u"CAT");
    // Index 2 is the first one past a list of two words, and 7 lies well beyond it. The cells hold
    // CAT, so a fallback to the first word would show up as a match.
    for (int32_t index : {2, 7})
        EXPECT_FALSE(validator.ValidateWordAndCorrect(index, word)) << index;
    for (int32_t index : {-1, 2})
        EXPECT_FALSE(validator.GetRightWordForAnalytics(index)) << index;
    EXPECT_EQ(validator.GetRightWordForAnalytics(1), std::u16string(u"DOG"));
}

TEST_F(WordsValidatorTest, TheLevelIsSolvedOnceEveryWordIsCompletedAndListenersCanBeDropped) {
    std::vector<Board::IWordContainer*> containers;
    std::vector<WordView*> words;
    for (const std::u16string answer : {u"ON", u"OFF"}) {
        WordView& word = Typed(answer, answer);
        auto& container = word.GetGameObject().AddComponent<Board::PhraseWordViewContainer>();
        // ValidateAllWords asks a container only for its word, so the other part can stay null
        // here.
        container.SetParts(nullptr, &word);
        containers.push_back(&container);
        words.push_back(&word);
    }
    int solved = 0;
    validator.OnAllWordsValidated().Add([&] { ++solved; });
    // SetComplete is called directly, without validation, because the event depends only on the
    // completed marks. One of two words is not enough to raise it.
    words[0]->SetComplete(u"ON");
    validator.ValidateAllWords(containers);
    EXPECT_EQ(solved, 0);
    words[1]->SetComplete(u"OFF");
    validator.ValidateAllWords(containers);
    EXPECT_EQ(solved, 1);
    validator.RemoveListeners();
    // The board is still solved, so this call raises the event again; the count stays at 1 only
    // because the listener is gone.
    validator.ValidateAllWords(containers);
    EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace Client::Gameplay
