/*
 * Runs locale names through the mapping and pins two of the enumeration's numbers. The cases cover
 * both separators, old and new codes for one language, the Chinese variants and names that have no
 * entry.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguageTest, MapsLocaleNamesToTheEngineNumbering) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // "id" and "in_ID" must agree, since systems may report either code. "zh_Hant_HK" names its
    // script, while "zh_TW" leaves the choice to the region.
    const Case cases[] = {
        {"en_US", SystemLanguage::English},
        {"tr_TR", SystemLanguage::Turkish},
        {"pt-BR", SystemLanguage::Portuguese},
        {"id", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS", SystemLanguage::SerboCroatian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_Hant_HK", SystemLanguage::ChineseTraditional},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"ms_MY", SystemLanguage::Unknown},
        {"xx", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguageOfLocale(c.locale), c.expected) << c.locale;
    // These fail if an enumerator is added, removed or moved so that the values shift.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Turkish), 37);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
}

}  // namespace
}  // namespace engine
