#include "engine/math/HtmlColor.h"

#include <array>
#include <cstdint>

#include "engine/text/HexDigit.h"

namespace engine {

std::optional<Color> TryParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#')
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const int digit = HexDigitValue(digits[channel * width + i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        channels[channel] = static_cast<std::uint8_t>(shortForm ? value * 17 : value);
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
