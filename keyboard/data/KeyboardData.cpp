/*
 * Builds the on-screen keyboard's layouts and answers which letters count as the same one. A
 * language code and an optional keyboard type lead through GetKeyboardSymbols to one of the layout
 * functions, which builds a new set of rows on each call. Separately, a language may have a map
 * from letters to their base letters, and the comparison methods reduce symbols through it.
 * IsLetterTypeable joins the two halves by searching the layouts a language offers for a key that
 * matches after this reduction. The methods without a language parameter that compare symbols use
 * the application's current language.
 */
#include "keyboard/data/KeyboardData.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "engine/text/CaseMapping.h"
#include "gametools/LetterCase.h"
#include "ui/localization/AppLocalization.h"

namespace ClientMigration::Scripts {
namespace {

using Orvanta::Localizations::AppLocalization;
using Language = KeyboardData::Language;
namespace pb = com::orvanta::quintavo;

// How the tables below write a key: its letter, and its variants when it has any.
struct KeySpec {
    // Must stay a converting constructor: the tables mix bare letters with {letter, variants}
    // pairs in one list, and an explicit one would not accept the bare letters.
    KeySpec(char16_t letter) : letter(letter) {}  // NOLINT: a plain letter is a key without variants
    KeySpec(char16_t letter, std::u16string_view variants) : letter(letter), variants(variants) {}

    char16_t letter;
    // A view that owns nothing. The tables pass string literals, which live as long as the
    // program, and Row copies the characters out.
    std::u16string_view variants;
};

// A new row, with new long-press lists: the key's letter, then its variants.
KeyboardRowData Row(std::initializer_list<KeySpec> keys) {
    KeyboardRowData row;
    row.reserve(keys.size());
    for (const KeySpec& key : keys) {
        std::shared_ptr<SymbolList> symbols;
        // A key without variants keeps a null list, not an empty one, so readers must test the
        // pointer before they go through it.
        if (!key.variants.empty()) {
            // The list starts with one copy of the key's own letter, so the long-press choice
            // includes it. For {u'e', u"éè"} the result is e, é, è.
            symbols = std::make_shared<SymbolList>(1, key.letter);
            symbols->insert(symbols->end(), key.variants.begin(), key.variants.end());
        }
        row.emplace_back(key.letter, std::move(symbols));
    }
    return row;
}

// Also serves as the fallback for language codes without a layout of their own and as the
// Indonesian QWERTY layout, so a change here reaches those too.
KeyboardLayout EnglishLayout() {
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'y', u'u', u'i', u'o', u'p'}),
        Row({u'a', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l'}),
        Row({u'z', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

// The ñ has its own key at the end of the second row, so the n carries no variants, unlike in the
// Portuguese and French layouts.
KeyboardLayout SpanishLayout() {
    return {
        Row({u'q', u'w', {u'e', u"é"}, u'r', u't', u'y', {u'u', u"úü"}, {u'i', u"í"}, {u'o', u"ó"}, u'p'}),
        Row({{u'a', u"á"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'ñ'}),
        Row({u'z', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

// No accented letter has its own key here; all of them, ç and ñ included, are reached by a long
// press on the plain letter.
KeyboardLayout PortugueseLayout() {
    return {
        Row({u'q',
             u'w',
             {u'e', u"éêè"},
             u'r',
             u't',
             u'y',
             {u'u', u"úûù"},
             {u'i', u"íîì"},
             {u'o', u"óõòô"},
             u'p'}),
        Row({{u'a', u"áãàâ"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l'}),
        Row({u'z', u'x', {u'c', u"ç"}, u'v', u'b', {u'n', u"ñ"}, u'm'}),
    };
}

// The rows hold 11, 11 and 9 keys, 31 in all. The two remaining letters of the 33-letter alphabet
// are variants: ё under е and ъ under ь.
KeyboardLayout RussianLayout() {
    return {
        Row({u'й', u'ц', u'у', u'к', {u'е', u"ё"}, u'н', u'г', u'ш', u'щ', u'з', u'х'}),
        Row({u'ф', u'ы', u'в', u'а', u'п', u'р', u'о', u'л', u'д', u'ж', u'э'}),
        Row({u'я', u'ч', u'с', u'м', u'и', u'т', {u'ь', u"ъ"}, u'б', u'ю'}),
    };
}

// The letters å, ö and ä are keys of their own, which makes the first two rows 11 keys long;
// nothing here has a long press.
KeyboardLayout SwedishLayout() {
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'y', u'u', u'i', u'o', u'p', u'å'}),
        Row({u'a', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'ö', u'ä'}),
        Row({u'z', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

// French: the accented vowels, ç and ñ carry the same variants in every family.
KeyboardLayout FrenchQwerty() {
    return {
        Row({u'q',
             u'w',
             {u'e', u"éèêë"},
             u'r',
             u't',
             u'y',
             {u'u', u"ûüù"},
             {u'i', u"îï"},
             {u'o', u"ôöó"},
             u'p'}),
        Row({{u'a', u"âàäã"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l'}),
        Row({u'z', u'x', {u'c', u"ç"}, u'v', u'b', {u'n', u"ñ"}, u'm'}),
    };
}

// Differs from the French QWERTY layout only in that y and z change places.
KeyboardLayout FrenchQwertz() {
    return {
        Row({u'q',
             u'w',
             {u'e', u"éèêë"},
             u'r',
             u't',
             u'z',
             {u'u', u"ûüù"},
             {u'i', u"îï"},
             {u'o', u"ôöó"},
             u'p'}),
        Row({{u'a', u"âàäã"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l'}),
        Row({u'y', u'x', {u'c', u"ç"}, u'v', u'b', {u'n', u"ñ"}, u'm'}),
    };
}

// The a and q change places, as do z and w, and m moves to the end of the second row. The variants
// belong to the letter and not to the position, so those of a move to the first row with it.
KeyboardLayout FrenchAzerty() {
    return {
        Row({{u'a', u"âàäã"},
             u'z',
             {u'e', u"éèêë"},
             u'r',
             u't',
             u'y',
             {u'u', u"ûüù"},
             {u'i', u"îï"},
             {u'o', u"ôöó"},
             u'p'}),
        Row({u'q', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'm'}),
        Row({u'w', u'x', {u'c', u"ç"}, u'v', u'b', {u'n', u"ñ"}}),
    };
}

// In the three German layouts the umlauts are separate keys, and no key has variants.
KeyboardLayout GermanQwerty() {
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'y', u'u', u'i', u'o', u'p', u'ü'}),
        Row({u'a', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'ö', u'ä'}),
        Row({u'z', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

KeyboardLayout GermanQwertz() {
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'z', u'u', u'i', u'o', u'p', u'ü'}),
        Row({u'a', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'ö', u'ä'}),
        Row({u'y', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

// The m takes a place in the second row, so ä goes down to the third. The rows thus keep the 11,
// 11 and 7 keys of the other two German layouts.
KeyboardLayout GermanAzerty() {
    return {
        Row({u'a', u'z', u'e', u'r', u't', u'y', u'u', u'i', u'o', u'p', u'ü'}),
        Row({u'q', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'm', u'ö'}),
        Row({u'w', u'x', u'c', u'v', u'b', u'n', u'ä'}),
    };
}

// The e is the one Italian key with two variants, é and è; the other vowels have just the grave
// one.
KeyboardLayout ItalianQwerty() {
    return {
        Row({u'q', u'w', {u'e', u"éè"}, u'r', u't', u'y', {u'u', u"ù"}, {u'i', u"ì"}, {u'o', u"ò"}, u'p'}),
        Row({{u'a', u"à"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l'}),
        Row({u'z', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

KeyboardLayout ItalianQwertz() {
    return {
        Row({u'q', u'w', {u'e', u"éè"}, u'r', u't', u'z', {u'u', u"ù"}, {u'i', u"ì"}, {u'o', u"ò"}, u'p'}),
        Row({{u'a', u"à"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l'}),
        Row({u'y', u'x', u'c', u'v', u'b', u'n', u'm'}),
    };
}

KeyboardLayout ItalianAzerty() {
    return {
        Row({{u'a', u"à"},
             u'z',
             {u'e', u"éè"},
             u'r',
             u't',
             u'y',
             {u'u', u"ù"},
             {u'i', u"ì"},
             {u'o', u"ò"},
             u'p'}),
        Row({u'q', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'm'}),
        Row({u'w', u'x', u'c', u'v', u'b', u'n'}),
    };
}

// Nine Polish letters are variants on eight keys, because z carries both ź and ż.
KeyboardLayout PolishQwerty() {
    return {
        Row({u'q', u'w', {u'e', u"ę"}, u'r', u't', u'y', u'u', u'i', {u'o', u"ó"}, u'p'}),
        Row({{u'a', u"ą"}, {u's', u"ś"}, u'd', u'f', u'g', u'h', u'j', u'k', {u'l', u"ł"}}),
        Row({{u'z', u"źż"}, u'x', {u'c', u"ć"}, u'v', u'b', {u'n', u"ń"}, u'm'}),
    };
}

// The z takes its ź and ż along to the first row, and the y that replaces it below has none.
KeyboardLayout PolishQwertz() {
    return {
        Row({u'q', u'w', {u'e', u"ę"}, u'r', u't', {u'z', u"źż"}, u'u', u'i', {u'o', u"ó"}, u'p'}),
        Row({{u'a', u"ą"}, {u's', u"ś"}, u'd', u'f', u'g', u'h', u'j', u'k', {u'l', u"ł"}}),
        Row({u'y', u'x', {u'c', u"ć"}, u'v', u'b', {u'n', u"ń"}, u'm'}),
    };
}

KeyboardLayout PolishAzerty() {
    return {
        Row({{u'a', u"ą"}, {u'z', u"źż"}, {u'e', u"ę"}, u'r', u't', u'y', u'u', u'i', {u'o', u"ó"}, u'p'}),
        Row({u'q', {u's', u"ś"}, u'd', u'f', u'g', u'h', u'j', u'k', {u'l', u"ł"}, u'm'}),
        Row({u'w', u'x', {u'c', u"ć"}, u'v', u'b', {u'n', u"ń"}}),
    };
}

// Besides the exchange of y and z, m stands at the end of the second row. The rows have 10, 10 and
// 6 keys, as in the AZERTY layout below, and not the 10, 9 and 7 of the QWERTY one.
KeyboardLayout IndonesianQwertz() {
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'z', u'u', u'i', u'o', u'p'}),
        Row({u'a', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'm'}),
        Row({u'y', u'x', u'c', u'v', u'b', u'n'}),
    };
}

KeyboardLayout IndonesianAzerty() {
    return {
        Row({u'a', u'z', u'e', u'r', u't', u'y', u'u', u'i', u'o', u'p'}),
        Row({u'q', u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'm'}),
        Row({u'w', u'x', u'c', u'v', u'b', u'n'}),
    };
}

// Turkish: a few keys are stored as capitals (İ, Ö, Ş, Ğ, Ç); the keyboard upper-cases every key anyway.
KeyboardLayout TurkishQwerty() {
    // İ and i are different symbols. Here they share one key, whose list is İ, i, î; the F and Q
    // layouts below give each its own key.
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'y', {u'u', u"üû"}, {u'İ', u"iî"}, {u'o', u"Ö"}, u'p'}),
        Row({{u'a', u"â"}, {u's', u"Ş"}, u'd', u'f', {u'g', u"Ğ"}, u'h', u'j', u'k', u'l'}),
        Row({u'z', u'x', {u'c', u"Ç"}, u'v', u'b', u'n', u'm'}),
    };
}

// Holds the same letters and variants as TurkishF; only x differs, closing the third row here and
// the second row there.
KeyboardLayout TurkishFIos() {
    return {
        Row({u'f', u'g', u'ğ', {u'i', u"î"}, u'o', u'd', u'r', u'n', u'h', u'p', u'q', u'w'}),
        Row({{u'u', u"û"}, u'İ', u'e', {u'a', u"â"}, u'ü', u't', u'k', u'm', u'l', u'y', u'ş'}),
        Row({u'j', u'ö', u'v', u'c', u'ç', u'z', u's', u'b', u'x'}),
    };
}

KeyboardLayout TurkishF() {
    return {
        Row({u'f', u'g', u'ğ', {u'i', u"î"}, u'o', u'd', u'r', u'n', u'h', u'p', u'q', u'w'}),
        Row({{u'u', u"û"}, u'İ', u'e', {u'a', u"â"}, u'ü', u't', u'k', u'm', u'l', u'y', u'ş', u'x'}),
        Row({u'j', u'ö', u'v', u'c', u'ç', u'z', u's', u'b'}),
    };
}

// Letters such as ğ, ş and ç have their own keys, so only the circumflex vowels â, û and î are
// left for long presses.
KeyboardLayout TurkishQ() {
    return {
        Row({u'q', u'w', u'e', u'r', u't', u'y', {u'u', u"û"}, {u'i', u"î"}, u'o', u'p', u'ğ', u'ü'}),
        Row({{u'a', u"â"}, u's', u'd', u'f', u'g', u'h', u'j', u'k', u'l', u'ş', u'İ'}),
        Row({u'z', u'x', u'c', u'v', u'b', u'n', u'm', u'ö', u'ç'}),
    };
}

// The layout of a family with a QWERTY, a QWERTZ and an AZERTY layout: any type other than the last two
// gives QWERTY.
KeyboardLayout ByFamily(KeyboardType type, KeyboardLayout (*qwerty)(), KeyboardLayout (*qwertz)(),
                        KeyboardLayout (*azerty)()) {
    // The layouts come in as functions so that only the chosen one is built. A type from another
    // family is no error: TURKISH_Q for French gives the QWERTY layout.
    switch (type) {
        case pb::QWERTZ:
            return qwertz();
        case pb::AZERTY:
            return azerty();
        default:
            return qwerty();
    }
}

}  // namespace

// Used as an ordered set: the keys carry the information and the values are all null. The table is
// a local static, built on the first call and shared by reference afterwards.
const Orvanta::Core::Tools::OrderedDictionary<char16_t, std::nullptr_t>&
KeyboardData::SPECIAL_SYMBOLS_DICT() {
    static const Orvanta::Core::Tools::OrderedDictionary<char16_t, std::nullptr_t> symbols{
        {u'`', nullptr}, {u'\u2019', nullptr}, {u',', nullptr},
        {u':', nullptr}, {u'-', nullptr},      {u'\'', nullptr},
    };
    return symbols;
}

// The languages that offer a choice of keyboard, each with its types in order. The first type is
// not what GetKeyboardSymbols falls back on: German lists QWERTZ first, yet without a type it gets
// QWERTY. TURKISH_F_IOS is not listed, though GetTurkishKeyBoardByType accepts it.
const Orvanta::Core::Tools::OrderedDictionary<Language, std::vector<KeyboardType>>&
KeyboardData::LANGUAGES_KEYBOARD_TYPE_MAPPING() {
    static const Orvanta::Core::Tools::OrderedDictionary<Language, std::vector<KeyboardType>> mapping{
        {Language::French, {pb::QWERTY, pb::QWERTZ, pb::AZERTY}},
        {Language::Turkish, {pb::TURKISH_Q, pb::TURKISH_F, pb::QWERTY}},
        {Language::Italian, {pb::QWERTY, pb::AZERTY, pb::QWERTZ}},
        {Language::German, {pb::QWERTZ, pb::QWERTY, pb::AZERTY}},
        {Language::Polish, {pb::QWERTY, pb::QWERTZ, pb::AZERTY}},
        {Language::Indonesian, {pb::QWERTY, pb::AZERTY, pb::QWERTZ}},
    };
    return mapping;
}

// The code must match exactly: "fr" gives a French layout, while a longer form such as "fr-CA"
// matches no case and ends at the English one. Spanish, Russian, Swedish and Portuguese have a
// single layout and ignore the type.
KeyboardLayout KeyboardData::GetKeyboardSymbols(std::string_view locale, std::optional<KeyboardType> type) {
    const KeyboardType chosen = type.value_or(pb::QWERTY);
    if (locale == "id")
        return GetIndonesianKeyBoardByType(chosen);
    if (locale == "pl")
        return GetPolishKeyBoardByType(chosen);
    if (locale == "es")
        return SpanishLayout();
    if (locale == "it")
        return GetItalianKeyBoardByType(chosen);
    if (locale == "tr")
        return GetTurkishKeyBoardByType(chosen);
    if (locale == "ru")
        return RussianLayout();
    if (locale == "sv")
        return SwedishLayout();
    if (locale == "fr")
        return GetFrenchKeyBoardByType(chosen);
    if (locale == "de")
        return GetGermanKeyBoardByType(chosen);
    if (locale == "pt")
        return PortugueseLayout();
    return EnglishLayout();
}

KeyboardLayout KeyboardData::GetFrenchKeyBoardByType(KeyboardType type) {
    return ByFamily(type, FrenchQwerty, FrenchQwertz, FrenchAzerty);
}

// Turkish does not go through ByFamily because its types are different. QWERTZ and AZERTY, which
// it has no layout for, end at the QWERTY one together with QWERTY itself.
KeyboardLayout KeyboardData::GetTurkishKeyBoardByType(KeyboardType type) {
    switch (type) {
        case pb::TURKISH_F_IOS:
            return TurkishFIos();
        case pb::TURKISH_F:
            return TurkishF();
        case pb::TURKISH_Q:
            return TurkishQ();
        default:
            return TurkishQwerty();
    }
}

KeyboardLayout KeyboardData::GetItalianKeyBoardByType(KeyboardType type) {
    return ByFamily(type, ItalianQwerty, ItalianQwertz, ItalianAzerty);
}

KeyboardLayout KeyboardData::GetGermanKeyBoardByType(KeyboardType type) {
    return ByFamily(type, GermanQwerty, GermanQwertz, GermanAzerty);
}

KeyboardLayout KeyboardData::GetPolishKeyBoardByType(KeyboardType type) {
    return ByFamily(type, PolishQwerty, PolishQwertz, PolishAzerty);
}

// The QWERTY member of this family is the English layout, as it needs no additional letters.
KeyboardLayout KeyboardData::GetIndonesianKeyBoardByType(KeyboardType type) {
    return ByFamily(type, EnglishLayout, IndonesianQwertz, IndonesianAzerty);
}

// A null result means that the language treats no letters as interchangeable, and callers must
// handle it. The pointer is borrowed from SymbolsConstants and must not be deleted.
const SymbolsConstants::SymbolMap* KeyboardData::LanguageMap(Language language) {
    switch (language) {
        case Language::Portuguese:
            return &SymbolsConstants::INTERCHANGEABLE_SYMBOL_PT();
        case Language::Russian:
            return &SymbolsConstants::INTERCHANGEABLE_SYMBOL_RU();
        case Language::Spanish:
            return &SymbolsConstants::INTERCHANGEABLE_SYMBOL_ES();
        case Language::Turkish:
            return &SymbolsConstants::INTERCHANGEABLE_SYMBOL_TR();
        default:
            return nullptr;
    }
}

// Looks the symbol up once and does not follow the result further. With an entry Á → A, both Á and
// A give A: the first through the map, the second because a symbol that isn't a key is returned
// unchanged. The same holds for every symbol when the map is null.
char16_t KeyboardData::BaseSymbol(const SymbolsConstants::SymbolMap* map, char16_t symbol) {
    if (!map)
        return symbol;
    auto found = map->find(symbol);
    return found == map->end() ? symbol : found->second;
}

// Reads the current language on each call, so the answer for a symbol can change after a language
// switch and should not be kept across one.
char16_t KeyboardData::GetBaseSymbol(char16_t symbol) {
    return BaseSymbol(LanguageMap(AppLocalization::CurrentLanguage()), symbol);
}

// True for either side of a pair, the variant as well as its base letter; false for every symbol
// in a language without a map.
bool KeyboardData::IsSymbolInterchangeable(char16_t symbol) {
    const SymbolsConstants::SymbolMap* map = LanguageMap(AppLocalization::CurrentLanguage());
    return map && CheckContainsInValuesAndKeys(*map, symbol);
}

// Keys are found by lookup, but values need a walk through the map. With Á → A, the first test
// finds Á and the loop finds A.
bool KeyboardData::CheckContainsInValuesAndKeys(const SymbolsConstants::SymbolMap& map, char16_t symbol) {
    if (map.contains(symbol))
        return true;
    for (const auto& [key, value] : map)
        if (value == symbol)
            return true;
    return false;
}

// Comparing the bases also makes two variants of one letter equal to each other, although neither
// leads to the other in the map. Case is not folded here, so both symbols should come in the same
// case.
bool KeyboardData::AreSymbolsEqual(char16_t symbol1, char16_t symbol2) {
    return GetBaseSymbol(symbol1) == GetBaseSymbol(symbol2);
}

std::u16string KeyboardData::ToUpperCase(std::u16string_view word) { return Client::Tools::ToGameUpperCase(word); }

// False for a language with a single layout, such as Spanish or Russian, since only those with a
// choice are in the mapping.
bool KeyboardData::LanguageHasDifferentKeyboardTypes(Language language) {
    return LANGUAGES_KEYBOARD_TYPE_MAPPING().contains(language);
}

// The letter is expected as a capital, because the keys are upper-cased before the comparison and
// the letter is not. For German and Ü, the first layout searched is QWERTZ, its key ü becomes Ü,
// and the search ends with true.
bool KeyboardData::IsLetterTypeable(Language language, char16_t letter) {
    const SymbolsConstants::SymbolMap* map = LanguageMap(language);
    const char16_t wanted = BaseSymbol(map, letter);
    // Upper-cases the symbol first and then reduces it through the same map as the wanted letter,
    // so that both sides are compared as base letters. It serves a key's own letter and its
    // long-press variants alike.
    auto typesIt = [&](char16_t symbol) {
        return BaseSymbol(map, engine::ToUpperInvariant(symbol)) == wanted;
    };

    // Starts with one empty type so that a language without a choice of keyboard is still searched
    // once, in its only layout.
    std::vector<std::optional<KeyboardType>> types{std::nullopt};
    const auto& offered = LANGUAGES_KEYBOARD_TYPE_MAPPING();
    // The assignment replaces the empty entry and does not add to it, so exactly the offered types
    // are searched.
    if (auto found = offered.find(language); found != offered.end())
        types.assign(found->second.begin(), found->second.end());
    const std::string code = AppLocalization::GetLanguageString(language);
    // One match in any offered layout is enough, whichever one the player has chosen. The test of
    // key.Symbols comes before the search of the variants because keys without variants hold a
    // null list.
    for (const std::optional<KeyboardType>& type : types)
        for (const KeyboardRowData& row : GetKeyboardSymbols(code, type))
            for (const KeyboardLetterData& key : row)
                if (typesIt(key.Letter) ||
                    (key.Symbols && std::any_of(key.Symbols->begin(), key.Symbols->end(), typesIt)))
                    return true;
    // Reached only after every key and variant of every offered layout has failed to match, as for
    // Ж in German.
    return false;
}

}  // namespace ClientMigration::Scripts
