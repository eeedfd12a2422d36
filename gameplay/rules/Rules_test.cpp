/*
 * Checks three small sets of board rules with fixed tables and short call sequences. The letter
 * tests store a language first and only then build a mapping, because whether accented letters
 * fold depends on that choice. The mask and sound tests need no app fixture: they call a static
 * lookup and a plain object directly.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "gameplay/rules/IncorrectSoundValidator.h"
#include "gameplay/rules/LettersMapping.h"
#include "gameplay/rules/WordsMaskHelper.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Gameplay {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::LockType;

// The letter rules read the game language, which the player's stored choice sets.
class LetterRulesTest : public engine::testing::AppFixture {
  protected:
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    }
};

TEST_F(LetterRulesTest, VariantsOfALetterShareOneNumberOnlyWhereTheLanguageFoldsThem) {
    const struct {
        SystemLanguageOrvanta language;
        bool folded;
    } cases[] = {{SystemLanguageOrvanta::Spanish, true}, {SystemLanguageOrvanta::English, false}};
    for (const auto& c : cases) {
        UseLanguage(c.language);
        LettersMapping mapping(4);
        EXPECT_TRUE(mapping.TryAdd(u'A', 1));
        // With Spanish, Á counts as the A already added, so the add is refused and number 2 stays
        // unused. With English it is a new letter and takes number 2.
        EXPECT_EQ(mapping.TryAdd(u'Á', 2), !c.folded) << static_cast<int>(c.language);
        EXPECT_EQ(mapping.GetValueByKey(u'Á'), c.folded ? 1 : 2);
        EXPECT_EQ(mapping.GetValueByKey(u'A'), 1);
        EXPECT_EQ(mapping.GetKeyByValue(1), u'A');
        EXPECT_EQ(mapping.GetKeyByValue(2), c.folded ? LettersMapping::EMPTY_SYMBOL : u'Á');
    }
}

TEST_F(LetterRulesTest, MissingLettersAndNumbersAnswerTheirEmptyValues) {
    UseLanguage(SystemLanguageOrvanta::English);
    LettersMapping mapping;
    EXPECT_TRUE(mapping.TryAdd(u'B', 1));
    EXPECT_FALSE(mapping.TryAdd(u'B', 3));
    EXPECT_EQ(mapping.GetValueByKey(u'B'), 1) << "the second add keeps the first number";
    EXPECT_EQ(mapping.GetValueByKey(u'Z'), -1);
    EXPECT_EQ(mapping.GetValueByKey(u'b'), -1) << "case is not folded";
    // Number 3 was offered together with the refused second B, so finding a letter under it would
    // mean the failed add had left something behind.
    for (int32_t number : {0, -1, 3})
        EXPECT_EQ(mapping.GetKeyByValue(number), LettersMapping::EMPTY_SYMBOL) << number;
}

TEST(WordsMaskHelperTest, EachMaskCharacterGivesItsLock) {
    const struct {
        char16_t mask;
        LockType lock;
    } cases[] = {
        {u'*', LockType::OneLetter},
        {u'=', LockType::TwoLetters},
        {u'<', LockType::OneLetterAndQuestion},
        {u'#', LockType::TwoLettersAndQuestion},
        {u'-', LockType::None},
        {u'>', LockType::None},
        {u' ', LockType::None},
        {0, LockType::None},
    };
    // The mask is printed as a number because some cases, such as the zero character, have no
    // visible form.
    for (const auto& c : cases)
        EXPECT_EQ(WordsMaskHelper::GetLockType(c.mask), c.lock) << static_cast<int>(c.mask);
}

TEST(IncorrectSoundValidatorTest, AWordSoundsOnceUntilALetterOfItIsDeleted) {
    IncorrectSoundValidator validator;
    validator.Init(3);
    EXPECT_TRUE(validator.ShouldPlayIncorrectSound(1));
    EXPECT_FALSE(validator.ShouldPlayIncorrectSound(1));
    EXPECT_TRUE(validator.ShouldPlayIncorrectSound(2)) << "each word has its own flag";
    validator.DeletedLetterInWord(1);
    EXPECT_TRUE(validator.ShouldPlayIncorrectSound(1));
    // Word 0 has not sounded yet, so deleting a letter from it must leave it able to sound.
    validator.DeletedLetterInWord(0);
    EXPECT_TRUE(validator.ShouldPlayIncorrectSound(0));
    // Word 2 sounded above and no letter of it was deleted since, so only the second Init can have
    // cleared its flag.
    validator.Init(3);
    EXPECT_TRUE(validator.ShouldPlayIncorrectSound(2)) << "a new level starts with no flags";
}

}  // namespace
}  // namespace Client::Gameplay
