/*
 * Checks where the language mapping and the invariant mapping part: on the dotted and dotless i,
 * and on ß, which the full mapping expands.
 */
#include "engine/text/CaseMapping.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CaseMappingTest, TurkishAndAzeriUpperCaseTheDottedAndDotlessI) {
    // A code with a region has to give the same result as the bare language.
    for (const char* language : {"tr", "tr-TR", "az"}) {
        EXPECT_EQ(ToUpper("istanbul", language), "İSTANBUL") << language;
        EXPECT_EQ(ToUpper("ılık", language), "ILIK") << language;
        EXPECT_EQ(ToLower("Iİ", language), "ıi") << language;
    }
    EXPECT_EQ(ToUpper(u"i", "tr"), u"İ");
}

TEST(CaseMappingTest, InvariantRuleHasNoLanguageCases) {
    EXPECT_EQ(ToUpperInvariant("istanbul"), "ISTANBUL");
    EXPECT_EQ(ToUpperInvariant("ılık"), "ILIK");
    EXPECT_EQ(ToUpper("istanbul", "en"), "ISTANBUL");
    EXPECT_EQ(ToUpperInvariant("é ñ ё ß ą"), "É Ñ Ё ß Ą");  // one for one: ß has no single capital
    // The simple mapping of İ is a plain i, without the combining dot that full mapping adds
    // outside Turkish and Azeri.
    EXPECT_EQ(ToLowerInvariant("İSTANBUL"), "istanbul");
    EXPECT_EQ(ToUpperInvariant(u'ü'), u'Ü');
    EXPECT_EQ(ToUpperInvariant(u'-'), u'-');
    EXPECT_EQ(ToLowerInvariant(u'Ё'), u'ё');
    // Covers the reading and writing of surrogate pairs.
    EXPECT_EQ(ToUpperInvariant(u"𐐨"), u"𐐀");  // a letter outside the basic plane
}

TEST(CaseMappingTest, LanguageRulesMayChangeTheLength) {
    EXPECT_EQ(ToUpper("straße", "de"), "STRASSE");
    EXPECT_EQ(ToUpperInvariant("straße"), "STRAßE");
}

}  // namespace
}  // namespace engine
