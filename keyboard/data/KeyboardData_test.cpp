/*
 * Pins the keyboard catalogue and the letter rules to expected values written out by hand. For
 * layouts, a compact text table is parsed into keys and compared with what GetKeyboardSymbols
 * returns, converted to the same plain form, so a difference shows up as a readable key list. The
 * letter rules take no language argument, so their tests go through a fixture and store a language
 * before each case; the layout tests pass a code and need no such state. The remaining tests cover
 * the fixed tables, the ownership of returned layouts, the constructor checks on long-press lists
 * and which letters can be typed.
 */
#include "keyboard/data/KeyboardData.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/errors/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "engine/text/Utf.h"

namespace ClientMigration::Scripts {
namespace {

namespace pb = com::orvanta::quintavo;
using Language = KeyboardData::Language;

// The layouts as the design writes them: a key e(é è) carries the list e, é, è; a key without brackets has
// no list. Transcribed from the design's table, not from the code.
const std::map<std::string, std::vector<std::u16string>>& ExpectedLayouts() {
    // Keyed by the names that LayoutCase::layout uses, with three strings per layout, top row
    // first. Case matters, because keys are compared as stored: Turkish QWERTY holds capitals such
    // as s(Ş), while the Turkish F and Q layouts hold a plain ş key.
    static const std::map<std::string, std::vector<std::u16string>> layouts{
        {"English", {u"q w e r t y u i o p", u"a s d f g h j k l", u"z x c v b n m"}},
        {"es", {u"q w e(é) r t y u(ú ü) i(í) o(ó) p", u"a(á) s d f g h j k l ñ", u"z x c v b n m"}},
        {"pt",
         {u"q w e(é ê è) r t y u(ú û ù) i(í î ì) o(ó õ ò ô) p", u"a(á ã à â) s d f g h j k l",
          u"z x c(ç) v b n(ñ) m"}},
        {"ru", {u"й ц у к е(ё) н г ш щ з х", u"ф ы в а п р о л д ж э", u"я ч с м и т ь(ъ) б ю"}},
        {"sv", {u"q w e r t y u i o p å", u"a s d f g h j k l ö ä", u"z x c v b n m"}},
        {"fr QWERTY",
         {u"q w e(é è ê ë) r t y u(û ü ù) i(î ï) o(ô ö ó) p", u"a(â à ä ã) s d f g h j k l",
          u"z x c(ç) v b n(ñ) m"}},
        {"fr QWERTZ",
         {u"q w e(é è ê ë) r t z u(û ü ù) i(î ï) o(ô ö ó) p", u"a(â à ä ã) s d f g h j k l",
          u"y x c(ç) v b n(ñ) m"}},
        {"fr AZERTY",
         {u"a(â à ä ã) z e(é è ê ë) r t y u(û ü ù) i(î ï) o(ô ö ó) p", u"q s d f g h j k l m",
          u"w x c(ç) v b n(ñ)"}},
        {"de QWERTY", {u"q w e r t y u i o p ü", u"a s d f g h j k l ö ä", u"z x c v b n m"}},
        {"de QWERTZ", {u"q w e r t z u i o p ü", u"a s d f g h j k l ö ä", u"y x c v b n m"}},
        {"de AZERTY", {u"a z e r t y u i o p ü", u"q s d f g h j k l m ö", u"w x c v b n ä"}},
        {"it QWERTY", {u"q w e(é è) r t y u(ù) i(ì) o(ò) p", u"a(à) s d f g h j k l", u"z x c v b n m"}},
        {"it QWERTZ", {u"q w e(é è) r t z u(ù) i(ì) o(ò) p", u"a(à) s d f g h j k l", u"y x c v b n m"}},
        {"it AZERTY", {u"a(à) z e(é è) r t y u(ù) i(ì) o(ò) p", u"q s d f g h j k l m", u"w x c v b n"}},
        {"pl QWERTY",
         {u"q w e(ę) r t y u i o(ó) p", u"a(ą) s(ś) d f g h j k l(ł)", u"z(ź ż) x c(ć) v b n(ń) m"}},
        {"pl QWERTZ",
         {u"q w e(ę) r t z(ź ż) u i o(ó) p", u"a(ą) s(ś) d f g h j k l(ł)", u"y x c(ć) v b n(ń) m"}},
        {"pl AZERTY",
         {u"a(ą) z(ź ż) e(ę) r t y u i o(ó) p", u"q s(ś) d f g h j k l(ł) m", u"w x c(ć) v b n(ń)"}},
        {"id QWERTY", {u"q w e r t y u i o p", u"a s d f g h j k l", u"z x c v b n m"}},
        {"id QWERTZ", {u"q w e r t z u i o p", u"a s d f g h j k l m", u"y x c v b n"}},
        {"id AZERTY", {u"a z e r t y u i o p", u"q s d f g h j k l m", u"w x c v b n"}},
        {"tr QWERTY",
         {u"q w e r t y u(ü û) İ(i î) o(Ö) p", u"a(â) s(Ş) d f g(Ğ) h j k l", u"z x c(Ç) v b n m"}},
        {"tr TurkishFIos",
         {u"f g ğ i(î) o d r n h p q w", u"u(û) İ e a(â) ü t k m l y ş", u"j ö v c ç z s b x"}},
        {"tr TurkishF",
         {u"f g ğ i(î) o d r n h p q w", u"u(û) İ e a(â) ü t k m l y ş x", u"j ö v c ç z s b"}},
        {"tr TurkishQ",
         {u"q w e r t y u(û) i(î) o p ğ ü", u"a(â) s d f g h j k l ş İ", u"z x c v b n m ö ç"}},
    };
    return layouts;
}

// One key as the test expects it: the letter and the whole list, empty for none.
struct ExpectedKey {
    char16_t letter;
    // Includes the key's own letter as first entry when there is a list, so e(é è) is held as
    // "eéè" and not as "éè".
    std::u16string symbols;
    bool operator==(const ExpectedKey&) const = default;
};

// Reads one row of the table's notation character by character. For "w e(é è)" it adds w and e
// with empty lists, sets e's list to "e" at the opening bracket, then appends é and è, giving {w,
// ""} and {e, "eéè"}. A bracket must follow a letter, since it changes the last key added.
std::vector<ExpectedKey> ParseRow(const std::u16string& text) {
    std::vector<ExpectedKey> keys;
    bool inVariants = false;
    for (char16_t c : text) {
        // Spaces only separate for the reader, inside brackets as well as between keys, so a key
        // can never be the space character.
        if (c == u' ')
            continue;
        if (c == u'(') {
            inVariants = true;
            keys.back().symbols = std::u16string(1, keys.back().letter);
        } else if (c == u')') {
            inVariants = false;
        } else if (inVariants) {
            // Inside brackets a character extends the last key's list; outside them it starts a
            // new key.
            keys.back().symbols += c;
        } else {
            keys.push_back({c, u""});
        }
    }
    return keys;
}

// Flattens a real row into the form ParseRow gives, so the two can be compared with ==. A key with
// a null list becomes an empty string. An empty list would look the same here, but the
// KeyboardLetterData constructor refuses one.
std::vector<ExpectedKey> Keys(const KeyboardRowData& row) {
    std::vector<ExpectedKey> keys;
    for (const KeyboardLetterData& key : row)
        keys.push_back({key.Letter, key.Symbols ? std::u16string(key.Symbols->begin(), key.Symbols->end())
                                                : std::u16string()});
    return keys;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print keys when a comparison
// fails. It writes the table's notation except that the list repeats the letter: {e, "eé"} prints
// as e(eé).
void PrintTo(const ExpectedKey& key, std::ostream* out) {
    *out << engine::ToUtf8(std::u16string(1, key.letter));
    if (!key.symbols.empty())
        *out << "(" << engine::ToUtf8(key.symbols) << ")";
}

struct LayoutCase {
    std::string locale;
    // Empty asks for the language's default layout, the same as leaving the argument out.
    std::optional<KeyboardType> type;
    std::string layout;  // the name in ExpectedLayouts
};

// One test body serves two sets of cases: EveryLayout reaches each named layout of the table by
// its own code and type, and Dispatch covers the fallbacks. There {"fr", TURKISH_Q} must give "fr
// QWERTY", because French keeps its default for a type it lacks, while {"DE", QWERTZ} must give
// "English", because the code is matched with its case.
class KeyboardLayoutChoice : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(KeyboardLayoutChoice, GivesTheLayoutTheTableShows) {
    const LayoutCase& c = GetParam();
    // A layout name missing from the table makes at() throw, which fails the case instead of
    // comparing against nothing.
    const auto& expected = ExpectedLayouts().at(c.layout);
    KeyboardLayout layout = KeyboardData::GetKeyboardSymbols(c.locale, c.type);
    // Stops the case on a wrong row count, since the loop below indexes three rows without
    // checking.
    ASSERT_EQ(layout.size(), 3u);
    for (size_t row = 0; row < 3; ++row)
        EXPECT_EQ(Keys(layout[row]), ParseRow(expected[row])) << "row " << row + 1;
}

// Builds the test name from code and type, for example "tr_TURKISH_F_IOS" or "empty_none".
// GoogleTest requires names that are not empty and are unique within one instantiation, so two
// cases there may not share both code and type.
std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    std::string name = (info.param.locale.empty() ? "empty" : info.param.locale) + "_" +
                       (info.param.type ? pb::KeyboardType_Name(*info.param.type) : "none");
    // Test names may hold only ASCII letters, digits and underscores. The cast matters because
    // isalnum is undefined for negative char values.
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Every layout, reached the way the game asks for it.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, KeyboardLayoutChoice,
    ::testing::Values(LayoutCase{"en", std::nullopt, "English"}, LayoutCase{"es", std::nullopt, "es"},
                      LayoutCase{"pt", std::nullopt, "pt"}, LayoutCase{"ru", std::nullopt, "ru"},
                      LayoutCase{"sv", std::nullopt, "sv"}, LayoutCase{"fr", pb::QWERTY, "fr QWERTY"},
                      LayoutCase{"fr", pb::QWERTZ, "fr QWERTZ"}, LayoutCase{"fr", pb::AZERTY, "fr AZERTY"},
                      LayoutCase{"de", pb::QWERTY, "de QWERTY"}, LayoutCase{"de", pb::QWERTZ, "de QWERTZ"},
                      LayoutCase{"de", pb::AZERTY, "de AZERTY"}, LayoutCase{"it", pb::QWERTY, "it QWERTY"},
                      LayoutCase{"it", pb::QWERTZ, "it QWERTZ"}, LayoutCase{"it", pb::AZERTY, "it AZERTY"},
                      LayoutCase{"pl", pb::QWERTY, "pl QWERTY"}, LayoutCase{"pl", pb::QWERTZ, "pl QWERTZ"},
                      LayoutCase{"pl", pb::AZERTY, "pl AZERTY"}, LayoutCase{"id", pb::QWERTY, "id QWERTY"},
                      LayoutCase{"id", pb::QWERTZ, "id QWERTZ"}, LayoutCase{"id", pb::AZERTY, "id AZERTY"},
                      LayoutCase{"tr", pb::QWERTY, "tr QWERTY"},
                      LayoutCase{"tr", pb::TURKISH_F_IOS, "tr TurkishFIos"},
                      LayoutCase{"tr", pb::TURKISH_F, "tr TurkishF"},
                      LayoutCase{"tr", pb::TURKISH_Q, "tr TurkishQ"}),
    CaseName);

// No type, codes the catalogue lacks or writes otherwise, and types a language does not offer.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, KeyboardLayoutChoice,
    ::testing::Values(LayoutCase{"de", std::nullopt, "de QWERTY"},
                      LayoutCase{"tr", std::nullopt, "tr QWERTY"},
                      LayoutCase{"fr", std::nullopt, "fr QWERTY"}, LayoutCase{"ms", std::nullopt, "English"},
                      LayoutCase{"xx", pb::AZERTY, "English"}, LayoutCase{"", std::nullopt, "English"},
                      LayoutCase{"DE", pb::QWERTZ, "English"}, LayoutCase{"fr", pb::TURKISH_Q, "fr QWERTY"},
                      LayoutCase{"id", pb::TURKISH_F, "id QWERTY"}, LayoutCase{"tr", pb::AZERTY, "tr QWERTY"},
                      LayoutCase{"es", pb::AZERTY, "es"}, LayoutCase{"ru", pb::TURKISH_F, "ru"}),
    CaseName);

TEST(KeyboardData, EveryCallBuildsNewListsForTheCaller) {
    KeyboardLayout first = KeyboardData::GetKeyboardSymbols("pt");
    // Key 2 of the top Portuguese row is e with the list e, é, ê, è, so index 1 is é.
    first[0][2].Symbols->at(1) = u'X';  // the caller may change what it owns
    first[0].pop_back();
    KeyboardLayout second = KeyboardData::GetKeyboardSymbols("pt");
    // Separate rows are not enough: a copied key could still point to the same list, and the X
    // written above would then show up in the second layout.
    EXPECT_NE(first[0][2].Symbols, second[0][2].Symbols);
    EXPECT_EQ(second[0][2].Symbols->at(1), u'é');
    EXPECT_EQ(second[0].size(), 10u);
}

TEST(KeyboardData, AKeyHasNoListOrOneOfTwoEntriesOrMoreStartingWithItsLetter) {
    EXPECT_NO_THROW(KeyboardLetterData(u'a', nullptr));
    EXPECT_NO_THROW(KeyboardLetterData(u'a', std::make_shared<SymbolList>(SymbolList{u'a', u'á'})));
    // The three refused lists each break the rule differently: no entries, only the letter itself,
    // and enough entries but with the letter second.
    EXPECT_THROW(KeyboardLetterData(u'a', std::make_shared<SymbolList>()), engine::ArgumentError);
    EXPECT_THROW(KeyboardLetterData(u'a', std::make_shared<SymbolList>(SymbolList{u'a'})),
                 engine::ArgumentError);
    EXPECT_THROW(KeyboardLetterData(u'a', std::make_shared<SymbolList>(SymbolList{u'á', u'a'})),
                 engine::ArgumentError);
}

// Joining the keys in iteration order checks the content and the order with one comparison.
TEST(KeyboardData, SpecialSymbolsInTheirOrderAndTheCentredOne) {
    std::u16string keys;
    for (const auto& [symbol, value] : KeyboardData::SPECIAL_SYMBOLS_DICT()) {
        keys += symbol;
        EXPECT_EQ(value, nullptr);
    }
    // The escape is the typographic apostrophe, a different character from the plain one at the
    // end; phrases may use either, and both are special. The hyphen is in the set too, so the
    // centred symbol is also one that is never typed.
    EXPECT_EQ(keys, u"`\u2019,:-'");
    EXPECT_EQ(KeyboardData::CENTER_SYMBOL, u'\u002D');
}

// The first type offered is not always the default layout. German lists QWERTZ first and Turkish
// TURKISH_Q, yet both give QWERTY when no type is passed. TURKISH_F_IOS has a layout but is not
// among the types offered.
TEST(KeyboardData, LanguagesWithSeveralTypesOfferThemInOrder) {
    const std::map<Language, std::vector<KeyboardType>> expected{
        {Language::French, {pb::QWERTY, pb::QWERTZ, pb::AZERTY}},
        {Language::Turkish, {pb::TURKISH_Q, pb::TURKISH_F, pb::QWERTY}},
        {Language::Italian, {pb::QWERTY, pb::AZERTY, pb::QWERTZ}},
        {Language::German, {pb::QWERTZ, pb::QWERTY, pb::AZERTY}},
        {Language::Polish, {pb::QWERTY, pb::QWERTZ, pb::AZERTY}},
        {Language::Indonesian, {pb::QWERTY, pb::AZERTY, pb::QWERTZ}},
    };
    const auto& mapping = KeyboardData::LANGUAGES_KEYBOARD_TYPE_MAPPING();
    // Equal sizes, together with the lookup of each expected language below, prove that the
    // mapping has no extra languages. The order of the types is compared, the order of the
    // languages is not.
    EXPECT_EQ(mapping.size(), expected.size());
    for (const auto& [language, types] : expected) {
        // Must stop the test on failure, because the next line looks the language up.
        ASSERT_TRUE(mapping.contains(language)) << static_cast<int>(language);
        EXPECT_EQ(mapping.at(language), types) << static_cast<int>(language);
        EXPECT_TRUE(KeyboardData::LanguageHasDifferentKeyboardTypes(language));
    }
    for (Language single : {Language::Spanish, Language::Russian, Language::Swedish, Language::Portuguese,
                            Language::English, Language::Malay})
        EXPECT_FALSE(KeyboardData::LanguageHasDifferentKeyboardTypes(single)) << static_cast<int>(single);
}

TEST(SymbolsConstants, MapsHoldOnlyTheListedCapitalsInOrder) {
    // Writes each entry as accented capital, plain capital and a space, so Ã to A reads "ÃA ". A
    // changed, missing, added or moved entry alters the string.
    auto pairs = [](const SymbolsConstants::SymbolMap& map) {
        std::u16string text;
        for (const auto& [from, to] : map)
            text += std::u16string{from, to, u' '};
        return text;
    };
    EXPECT_EQ(pairs(SymbolsConstants::INTERCHANGEABLE_SYMBOL_PT()),
              u"ÃA ÂA ÀA ÁA ÊE ÉE ÈE ÍI ÎI ÌI ÑN ÕO ÔO ÓO ÒO ÚU ÛU ÙU ");
    EXPECT_EQ(pairs(SymbolsConstants::INTERCHANGEABLE_SYMBOL_ES()), u"ÁA ÉE ÍI ÓO ÚU ");
    // Written as escapes because these are the Cyrillic Ё and Е, and the second looks just like
    // the Latin E.
    EXPECT_EQ(pairs(SymbolsConstants::INTERCHANGEABLE_SYMBOL_RU()), u"\u0401\u0415 ");
    EXPECT_EQ(pairs(SymbolsConstants::INTERCHANGEABLE_SYMBOL_TR()), u"ÂA ÛU ÎI ");
}

// The letter rules follow the game language, which the player's stored choice sets.
class KeyboardLetterRules : public engine::testing::AppFixture {
  protected:
    // Has to run before each case, as the rule functions read the current language themselves. The
    // number stored is the enum value, so the "lang" preference depends on the numbering of
    // Language.
    static void UseLanguage(Language language) {
        engine::PlayerPrefs::SetInt("lang", static_cast<int>(language));
    }
};

TEST_F(KeyboardLetterRules, AccentedCapitalsCountAsTheirPlainCapitalOnlyInTheirLanguage) {
    const struct {
        Language language;
        char16_t typed;
        char16_t answer;
        bool equal;
    } cases[] = {
        {Language::Spanish, u'É', u'E', true},     {Language::Portuguese, u'É', u'E', true},
        {Language::French, u'É', u'E', false},     {Language::Italian, u'É', u'E', false},
        {Language::English, u'É', u'E', false},    {Language::Spanish, u'é', u'e', false},
        {Language::Portuguese, u'é', u'e', false}, {Language::Portuguese, u'Ñ', u'N', true},
        {Language::Portuguese, u'Ç', u'C', false}, {Language::Portuguese, u'Õ', u'Ô', true},
        {Language::Spanish, u'Ñ', u'N', false},    {Language::Spanish, u'Ü', u'U', false},
        {Language::Russian, u'Ё', u'Е', true},     {Language::Russian, u'ё', u'е', false},
        {Language::Turkish, u'Â', u'A', true},     {Language::Turkish, u'Î', u'I', true},
        {Language::Turkish, u'Î', u'İ', false},    {Language::Turkish, u'Ö', u'O', false},
        {Language::German, u'Ä', u'A', false},     {Language::Spanish, u'B', u'B', true},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(KeyboardData::AreSymbolsEqual(c.typed, c.answer), c.equal)
            << static_cast<int>(c.language) << " " << engine::ToUtf8(std::u16string{c.typed, u' ', c.answer});
    }
}

// A symbol can be interchangeable and still be its own base: Spanish A maps to nothing, but Á maps
// to it, so the result is true. In English, which has no map, the same A gives false.
TEST_F(KeyboardLetterRules, BaseSymbolsAndInterchangeableLettersPerLanguage) {
    const struct {
        Language language;
        char16_t symbol;
        char16_t base;
        bool interchangeable;
    } cases[] = {
        {Language::Portuguese, u'Ç', u'Ç', false}, {Language::Portuguese, u'Ñ', u'N', true},
        {Language::Portuguese, u'Ã', u'A', true},  {Language::Portuguese, u'ã', u'ã', false},
        {Language::Spanish, u'Á', u'A', true},     {Language::Spanish, u'A', u'A', true},
        {Language::Spanish, u'B', u'B', false},    {Language::Spanish, u'Ñ', u'Ñ', false},
        {Language::French, u'É', u'É', false},     {Language::French, u'E', u'E', false},
        {Language::Russian, u'Ё', u'Е', true},     {Language::Russian, u'Е', u'Е', true},
        {Language::Turkish, u'Û', u'U', true},     {Language::Turkish, u'I', u'I', true},
        {Language::Turkish, u'E', u'E', false},    {Language::English, u'A', u'A', false},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        const std::string label =
            std::to_string(static_cast<int>(c.language)) + " " + engine::ToUtf8(std::u16string(1, c.symbol));
        EXPECT_EQ(KeyboardData::GetBaseSymbol(c.symbol), c.base) << label;
        EXPECT_EQ(KeyboardData::IsSymbolInterchangeable(c.symbol), c.interchangeable) << label;
    }
}

// The Turkish step touches only i and ı. "Iİiı" becomes "IİİI" under Turkish, where i gains its
// dot, and "IİII" under French, where i turns into a plain I; capitals already present stay as
// they are. ß stays because its usual upper case, SS, would take two characters.
TEST_F(KeyboardLetterRules, UpperCaseTurnsDottedAndDotlessIAsTurkishOnlyUnderTurkish) {
    const struct {
        Language language;
        std::u16string word;
        std::u16string upper;
    } cases[] = {
        {Language::Turkish, u"istanbul", u"İSTANBUL"},
        {Language::English, u"istanbul", u"ISTANBUL"},
        {Language::Turkish, u"kırmızı iç", u"KIRMIZI İÇ"},
        {Language::German, u"kırmızı iç", u"KIRMIZI IÇ"},
        {Language::Turkish, u"Iİiı", u"IİİI"},
        {Language::French, u"Iİiı", u"IİII"},
        {Language::French, u"élève, ß", u"ÉLÈVE, ß"},  // one for one: lengths are kept
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        // Compared as UTF-8 so that a failure prints the words as text.
        EXPECT_EQ(engine::ToUtf8(KeyboardData::ToUpperCase(c.word)), engine::ToUtf8(c.upper))
            << static_cast<int>(c.language);
    }
}

// The language is an argument here, so no stored choice or fixture is needed. Letters are given in
// upper case, as on the board, while most keys are stored in lower case: Spanish Ü is found
// through ü in the list of u, and Russian Ъ through ъ in the list of ь. É fails for German and
// English, which have neither such a key or variant nor a map that would let E stand for it.
TEST(KeyboardData, ALetterIsTypeableWhenAKeyOrVariantOfOneOfItsLanguagesLayoutsTypesIt) {
    const struct {
        Language language;
        char16_t letter;
        bool typeable;
    } cases[] = {
        {Language::German, u'Ü', true},   {Language::German, u'Y', true},  // QWERTZ and QWERTY alike
        {Language::German, u'ß', false},  {Language::German, u'É', false},
        {Language::Spanish, u'Ñ', true},  {Language::Spanish, u'Ü', true},  // a long-press variant
        {Language::Spanish, u'Ç', false}, {Language::Portuguese, u'Ç', true},
        {Language::Turkish, u'İ', true},  {Language::Turkish, u'I', true},  // the key stored as i
        {Language::Turkish, u'Ş', true},  {Language::Russian, u'Ъ', true},
        {Language::Russian, u'Q', false}, {Language::English, u'É', false},
        {Language::English, u'Q', true},  {Language::Swedish, u'Å', true},
        {Language::Italian, u'Ì', true},  {Language::Polish, u'Ż', true},
        {Language::French, u'Œ', false},  {Language::English, u'ß', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyboardData::IsLetterTypeable(c.language, c.letter), c.typeable)
            << static_cast<int>(c.language) << " " << engine::ToUtf8(std::u16string(1, c.letter));
}

}  // namespace
}  // namespace ClientMigration::Scripts
