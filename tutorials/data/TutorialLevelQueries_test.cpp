/*
 * Checks the two level lookups, the word a step teaches and the key that types a letter, on small
 * hand-made levels and a four-key layout whose results can be worked out on paper. The tables pair
 * inputs with expected results, and the trace names the row that failed.
 */
#include "tutorials/data/TutorialLevelQueries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"

namespace Client::Tutorials {
namespace {

namespace pb = com::orvanta::quintavo;
using ClientMigration::Scripts::KeyboardLayout;
using ClientMigration::Scripts::KeyboardLetterData;
using ClientMigration::Scripts::SymbolList;

pb::ThemeLevel Level(const std::vector<std::string>& answers, const std::string& solution) {
    pb::ThemeLevel level;
    level.set_solution(solution);
    for (const std::string& answer : answers)
        level.add_words()->set_word(answer);
    return level;
}

// The letter rules read the current language, which needs an App.
class CorrectWordForStepTest : public engine::testing::AppFixture {};

TEST_F(CorrectWordForStepTest, EachStepHasItsClueWordAndTheLastThePhraseWordOfTheUntaughtLetter) {
    const pb::ThemeLevel level = Level({"sun", "moon", "star", "rain"}, "the red rainbow");
    struct Case {
        int step;
        std::string word;
    };
    for (const Case& c :
         std::vector<Case>{{0, ""}, {1, "sun"}, {2, "moon"}, {3, "star"}, {4, "rainbow"}, {5, ""}}) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(CorrectWordForStep(level, c.step), c.word);
    }
}

TEST_F(CorrectWordForStepTest, TheLastStepHasNoWordWhenNothingIsLeftToTeachOrThePhraseLacksIt) {
    // M comes from moon, A and R from star, S from sun: no untaught letter is left, so the phrase
    // is not even searched.
    EXPECT_EQ(CorrectWordForStep(Level({"sun", "moon", "star", "mars"}, "the red rainbow"), 4), "")
        << "every letter of mars was taught";
    EXPECT_EQ(CorrectWordForStep(Level({"sun", "moon", "star", "rain"}, "the red sky"), 4), "")
        << "no phrase word holds the i";
    EXPECT_EQ(CorrectWordForStep(Level({"sun", "moon", "star", "rain"}, "a  big"), 4), "big")
        << "a double blank keeps an empty part, which holds nothing";
    EXPECT_EQ(CorrectWordForStep(pb::ThemeLevel(), 1), "");
    // Y is the one letter of YET not in LOW, SAND or TEA. The phrase is split at blanks only and
    // its parts are returned uncut, so the full stop stays in the result.
    EXPECT_EQ(CorrectWordForStep(Level({"LOW", "SAND", "TEA", "YET"}, "Slow and steady."), 4), "steady.")
        << "capital answers find the phrase word as written";
}

class KeyIdForCharTest : public CorrectWordForStepTest {};

TEST_F(KeyIdForCharTest, ABaseLetterWinsOverAnEarlierVariantAVariantNamesItsKeyAndCapitalsFindSmallKeys) {
    // The ids are q 0, e 1, z 100 and a 101. The text "a" is also a variant of e, yet gives 101,
    // because the base letters of the whole layout are searched before the variants. "É" matches
    // nothing exactly and is found through the upper-cased variant on key 1, and "ze" gives -1 for
    // having two characters.
    const KeyboardLayout keyboard = {
        {KeyboardLetterData(u'q', nullptr),
         KeyboardLetterData(u'e', std::make_shared<SymbolList>(SymbolList{u'e', u'é', u'a'}))},
        {KeyboardLetterData(u'z', nullptr), KeyboardLetterData(u'a', nullptr)},
    };
    struct Case {
        std::string letter;
        int id;
    };
    for (const Case& c : std::vector<Case>{{"q", 0},
                                           {"e", 1},
                                           {"a", 101},
                                           {"é", 1},
                                           {"E", 1},
                                           {"A", 101},
                                           {"É", 1},
                                           {"x", -1},
                                           {"ze", -1}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(KeyIdForChar(keyboard, c.letter), c.id);
    }
}

}  // namespace
}  // namespace Client::Tutorials
