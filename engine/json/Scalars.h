#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/json/JsonError.h"
#include "engine/text/NumberParse.h"

namespace engine::json {

// Scalar values as a lenient reader takes them, where a number or a flag may also arrive as text that spells
// it. Each throws JsonError for a value of any other kind, JSON null included.

namespace detail {

inline std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

inline bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

template <class Json>
[[noreturn]] void Refuse(const Json& in, const char* expected) {
    throw JsonError(std::string("expected ") + expected + ", found " + in.type_name());
}

}  // namespace detail

// An integer number within T's range, a fractional number without a fraction within it, or a string holding a
// decimal integer (a sign and blanks around it allowed) within it.
template <std::integral T, class Json>
T ReadInteger(const Json& in) {
    if (in.is_number_unsigned()) {
        const auto number = in.template get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(number);
    } else if (in.is_number_integer()) {
        const auto number = in.template get<std::int64_t>();
        if (number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            (number < 0 || static_cast<std::uint64_t>(number) <= std::numeric_limits<T>::max()))
            return static_cast<T>(number);
    } else if (in.is_number_float()) {
        // T's range as doubles: from its least value (0 or -2^digits) up to, not including, 2^digits.
        const double number = in.template get<double>();
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double least = std::numeric_limits<T>::is_signed ? -end : 0.0;
        if (number >= least && number < end && std::trunc(number) == number)
            return static_cast<T>(number);
    } else if (in.is_string()) {
        const auto& text = in.template get_ref<const std::string&>();
        if (auto number = ParseInt64(text))
            if (*number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                (*number < 0 || static_cast<std::uint64_t>(*number) <= std::numeric_limits<T>::max()))
                return static_cast<T>(*number);
        throw JsonError("the text \"" + text + "\" is no integer of the member's range");
    } else {
        detail::Refuse(in, "an integer");
    }
    throw JsonError("the number " + in.dump() + " is out of the member's range");
}

// A boolean, or a string holding true or false in any letter case with blanks around.
template <class Json>
bool ReadBoolean(const Json& in) {
    if (in.is_boolean())
        return in.template get<bool>();
    if (in.is_string()) {
        const std::string_view text = detail::TrimBlanks(in.template get_ref<const std::string&>());
        if (detail::EqualsIgnoringCase(text, "true"))
            return true;
        if (detail::EqualsIgnoringCase(text, "false"))
            return false;
        throw JsonError("the text \"" + in.template get<std::string>() + "\" is no boolean");
    }
    detail::Refuse(in, "a boolean");
}

// A number, or a string holding one.
template <class Json>
double ReadFloating(const Json& in) {
    if (in.is_number())
        return in.template get<double>();
    if (in.is_string()) {
        if (auto number = ParseDouble(in.template get_ref<const std::string&>()))
            return *number;
        throw JsonError("the text \"" + in.template get<std::string>() + "\" is no number");
    }
    detail::Refuse(in, "a number");
}

// A string as it is, or a number or a boolean as its literal JSON text.
template <class Json>
std::string ReadText(const Json& in) {
    if (in.is_string())
        return in.template get<std::string>();
    if (in.is_number() || in.is_boolean())
        return in.dump();
    detail::Refuse(in, "a text");
}

}  // namespace engine::json
