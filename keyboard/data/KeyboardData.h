#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "User.pb.h"
#include "core/tools/OrderedDictionary.h"
#include "keyboard/data/KeyboardLetterData.h"
#include "keyboard/data/SymbolsConstants.h"
#include "model/SystemLanguageOrvanta.h"

namespace ClientMigration::Scripts {

using KeyboardType = com::orvanta::quintavo::KeyboardType;

// The keyboard's static catalogue: the layouts of every game language, the keyboard types a language offers,
// the punctuation of a phrase that is never typed, and the letter rules (accented capitals that count as
// their plain capital, the upper-casing of phrase and answer words). The language comes from AppLocalization:
// layouts by its two-letter code, the letter rules by its language number. Tables are built once and never
// change; layouts are built anew on every call and belong to the caller.
class KeyboardData {
  public:
    using Language = Orvanta::Localizations::SystemLanguageOrvanta;

    // The board draws this special character centred in its cell, the others left-aligned.
    static constexpr char16_t CENTER_SYMBOL = u'-';
    // Phrase characters that get no letter number: shown in place from the start, never typed. A set; the
    // values are always null.
    static const Orvanta::Core::Tools::OrderedDictionary<char16_t, std::nullptr_t>& SPECIAL_SYMBOLS_DICT();
    // The keyboard types offered per language, in the order the type choice shows them. Languages not here
    // have a single layout.
    static const Orvanta::Core::Tools::OrderedDictionary<Language, std::vector<KeyboardType>>&
    LANGUAGES_KEYBOARD_TYPE_MAPPING();

    // The layout of a language code, compared exactly and case-sensitively; no type means QWERTY. A code the
    // catalogue lacks gives the English layout, a type the language does not offer its default layout.
    static KeyboardLayout GetKeyboardSymbols(std::string_view locale,
                                             std::optional<KeyboardType> type = std::nullopt);

    // The plain capital an accented capital counts as in the current language; any other symbol itself.
    static char16_t GetBaseSymbol(char16_t symbol);
    // Whether the symbol is an accented capital of the current language's map, or a capital one maps to.
    static bool IsSymbolInterchangeable(char16_t symbol);
    // Whether the two symbols have the same base symbol.
    static bool AreSymbolsEqual(char16_t symbol1, char16_t symbol2);
    // A phrase or answer word in upper case: under Turkish i becomes İ and ı becomes I first; then every
    // letter is upper-cased by the invariant rule.
    static std::u16string ToUpperCase(std::u16string_view word);
    static bool LanguageHasDifferentKeyboardTypes(Language language);
    // Whether a layout the language offers types the board letter (upper-cased as the board shows it): a key
    // or a long-press variant, upper-cased as the keyboard shows it, that is the letter or counts as it under
    // the language's map. Content with a letter no layout types could never be solved.
    static bool IsLetterTypeable(Language language, char16_t letter);

  private:
    static KeyboardLayout GetFrenchKeyBoardByType(KeyboardType type);
    static KeyboardLayout GetTurkishKeyBoardByType(KeyboardType type);
    static KeyboardLayout GetItalianKeyBoardByType(KeyboardType type);
    static KeyboardLayout GetGermanKeyBoardByType(KeyboardType type);
    static KeyboardLayout GetPolishKeyBoardByType(KeyboardType type);
    static KeyboardLayout GetIndonesianKeyBoardByType(KeyboardType type);
    // The interchangeable map of the language, or none.
    static const SymbolsConstants::SymbolMap* LanguageMap(Language language);
    static char16_t BaseSymbol(const SymbolsConstants::SymbolMap* map, char16_t symbol);
    static bool CheckContainsInValuesAndKeys(const SymbolsConstants::SymbolMap& map, char16_t symbol);
};

}  // namespace ClientMigration::Scripts
