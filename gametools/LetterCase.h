#pragma once

#include <string>
#include <string_view>

namespace Client::Tools {

// The game's upper-casing of phrase and answer words, one letter for one so cells stay aligned: under
// Turkish (the current interface language) i becomes İ and ı becomes I first; then every letter is
// upper-cased by the invariant rule.
std::u16string ToGameUpperCase(std::u16string_view word);

}  // namespace Client::Tools
