#pragma once

#include <string>
#include <string_view>

#include "model/SystemLanguageOrvanta.h"

namespace Client::Tools {

// The game's upper-casing of phrase and answer words in a language, one letter for one so cells stay aligned:
// under Turkish i becomes İ and ı becomes I first; then every letter is upper-cased by the invariant rule.
std::u16string ToGameUpperCase(std::u16string_view word, Orvanta::Localizations::SystemLanguageOrvanta language);
// The same in the current interface language.
std::u16string ToGameUpperCase(std::u16string_view word);

}  // namespace Client::Tools
