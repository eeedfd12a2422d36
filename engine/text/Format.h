#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite format: an integer, a floating-point number, a bool or a text.
class FormatArgument {
  public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArgument(T value) {
        if constexpr (std::is_unsigned_v<T>)
            _value = static_cast<std::uint64_t>(value);
        else
            _value = static_cast<std::int64_t>(value);
    }
    FormatArgument(bool value) : _value(value) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(const std::string& value) : _value(value) {}
    FormatArgument(const char* value) : _value(std::string(value)) {}

    // The argument's text under a format of engine/text/NumberFormat.h (ignored for bools and texts, which
    // read "True"/"False" and themselves).
    std::string ToString(std::string_view format) const;

  private:
    std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string> _value;
};

// Composite formatting: "{index[,alignment][:format]}" items replaced by the argument's text, padded with
// spaces to |alignment| (right-aligned when positive, left when negative); "{{" and "}}" stand for braces.
// A malformed format or an index without an argument throws ArgumentError.
std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatComposite(format, list);
}

}  // namespace engine
