/*
 * Converts between UTF-8 and UTF-16 with ICU in one pass: each direction allocates for the worst
 * case, lets ICU write and count, then cuts the string to that count.
 */
#include "engine/text/Utf.h"

#include <unicode/ustring.h>

#include <climits>
#include <stdexcept>

namespace engine {
namespace {

constexpr UChar32 Replacement = 0xFFFD;

// ICU takes int32_t lengths. Dividing by three also keeps ToUtf8's tripled buffer size within that
// type: 715827882 * 3 = 2147483646.
int32_t CheckedLength(std::size_t size) {
    if (size > INT32_MAX / 3)
        throw std::length_error("Text too long to convert");
    return static_cast<int32_t>(size);
}

void Check(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU text conversion: ") + u_errorName(status));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    const int32_t length = CheckedLength(utf8.size());
    // A UTF-8 text never has more UTF-16 units than bytes.
    std::u16string result(static_cast<std::size_t>(length), u'\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), length, &written, utf8.data(), length, Replacement, nullptr, &status);
    // Plain ASCII fills the buffer exactly, with no room for ICU's terminator. That is expected
    // here, since the string keeps its own.
    if (status == U_STRING_NOT_TERMINATED_WARNING)
        status = U_ZERO_ERROR;
    Check(status);
    result.resize(static_cast<std::size_t>(written));
    return result;
}

std::string ToUtf8(std::u16string_view utf16) {
    const int32_t length = CheckedLength(utf16.size());
    // Each UTF-16 unit gives at most three UTF-8 bytes.
    std::string result(static_cast<std::size_t>(length) * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &written, utf16.data(), length,
                       Replacement, nullptr, &status);
    if (status == U_STRING_NOT_TERMINATED_WARNING)
        status = U_ZERO_ERROR;
    Check(status);
    result.resize(static_cast<std::size_t>(written));
    return result;
}

// Half of a surrogate pair has no UTF-8 form, so passing one alone gives U+FFFD.
std::string ToUtf8(char16_t letter) {
    return ToUtf8(std::u16string_view(&letter, 1));
}

// The result points into the caller's storage and must not outlive it. A text shorter than three
// bytes yields a shorter prefix, which compares unequal.
std::string_view WithoutByteOrderMark(std::string_view utf8) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    return utf8.substr(0, bom.size()) == bom ? utf8.substr(bom.size()) : utf8;
}

}  // namespace engine
