/*
 * Changes the case of text through ICU in two ways. The invariant functions map one code point at
 * a time with ICU's simple mappings and no locale, while the language functions give ICU the whole
 * string, whose length may change. The UTF-8 overloads convert to UTF-16, call the matching
 * overload and convert back.
 */
#include "engine/text/CaseMapping.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <stdexcept>

#include "engine/text/Utf.h"

namespace engine {
namespace {

template <UChar32 (*Map)(UChar32)>
std::u16string MapEachCodePoint(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // Reads one code point and moves i past it, by one unit or by two for a surrogate pair, so
        // the loop header has no increment.
        U16_NEXT(text.data(), i, length, c);
        const UChar32 mapped = Map(c);
        // A lone surrogate maps to itself and is copied as it was.
        if (U_IS_BMP(mapped)) {
            result.push_back(static_cast<char16_t>(mapped));
        } else {
            // A code point outside the basic plane takes two units: U+10400 becomes D801 DC00.
            result.push_back(U16_LEAD(mapped));
            result.push_back(U16_TRAIL(mapped));
        }
    }
    return result;
}

using IcuCaseFunction = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

std::u16string MapWithLanguage(IcuCaseFunction map, std::u16string_view text, std::string_view language) {
    // ICU needs a null-terminated locale name, which a string_view does not promise.
    const std::string locale(language);
    const auto length = static_cast<int32_t>(text.size());
    // The first try assumes the length stays the same. "straße" has 6 units but "STRASSE" needs 7,
    // so ICU reports an overflow together with the needed length, and the second call gets a
    // buffer of that size.
    std::u16string result(text.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = map(result.data(), length, text.data(), length, locale.c_str(), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(static_cast<std::size_t>(needed));
        // ICU functions do nothing when the status passed in already holds a failure, so it is
        // cleared before the retry.
        status = U_ZERO_ERROR;
        needed = map(result.data(), needed, text.data(), length, locale.c_str(), &status);
    }
    // Expected when the text fills the buffer exactly; the string keeps its own terminator.
    if (status == U_STRING_NOT_TERMINATED_WARNING)
        status = U_ZERO_ERROR;
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU case mapping: ") + u_errorName(status));
    // Cuts off the unused end when the mapped text is shorter than the input.
    result.resize(static_cast<std::size_t>(needed));
    return result;
}

}  // namespace

char16_t ToUpperInvariant(char16_t letter) {
    const UChar32 mapped = u_toupper(letter);
    // A mapping outside the basic plane does not fit one char16_t, so the letter is then returned
    // unchanged.
    return U_IS_BMP(mapped) ? static_cast<char16_t>(mapped) : letter;
}

char16_t ToLowerInvariant(char16_t letter) {
    const UChar32 mapped = u_tolower(letter);
    return U_IS_BMP(mapped) ? static_cast<char16_t>(mapped) : letter;
}

std::u16string ToUpperInvariant(std::u16string_view text) {
    return MapEachCodePoint<u_toupper>(text);
}
std::u16string ToLowerInvariant(std::u16string_view text) {
    return MapEachCodePoint<u_tolower>(text);
}
std::string ToUpperInvariant(std::string_view utf8) {
    return ToUtf8(ToUpperInvariant(ToUtf16(utf8)));
}
std::string ToLowerInvariant(std::string_view utf8) {
    return ToUtf8(ToLowerInvariant(ToUtf16(utf8)));
}

std::u16string ToUpper(std::u16string_view text, std::string_view language) {
    return MapWithLanguage(u_strToUpper, text, language);
}

std::u16string ToLower(std::u16string_view text, std::string_view language) {
    return MapWithLanguage(u_strToLower, text, language);
}

std::string ToUpper(std::string_view utf8, std::string_view language) {
    return ToUtf8(ToUpper(ToUtf16(utf8), language));
}

std::string ToLower(std::string_view utf8, std::string_view language) {
    return ToUtf8(ToLower(ToUtf16(utf8), language));
}

}  // namespace engine
