/*
 * Finds an SVG's pixel size by scanning the text of its root tag, without an XML parser.
 * ReadSvgSize isolates the tag with RootTag, picks width and height out of it with Attribute and
 * converts them with Length and PixelsPer. Each step answers none as soon as it meets something it
 * does not handle, so a caller has to be ready to fall back on a full parse.
 */
#include "engine/render/SvgSize.h"

#include <charconv>
#include <cstddef>
#include <string>

namespace engine::render {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// The rasteriser's resolution, in pixels an inch.
constexpr double kDpi = 90.0;

// Pixels per unit of the absolute lengths.
std::optional<double> PixelsPer(std::string_view unit) {
    struct Unit {
        std::string_view name;
        double pixels;
    };
    // The empty name stands for a plain number. Names must match exactly: 12pt is 12 * 90 / 72 =
    // 15 pixels, while "em", "%" or "PX" find no entry and give none.
    constexpr Unit kUnits[] = {{"", 1.0},           {"px", 1.0},         {"in", kDpi},
                               {"cm", kDpi / 2.54}, {"mm", kDpi / 25.4}, {"pt", kDpi / 72.0},
                               {"pc", kDpi / 6.0}};
    for (const Unit& known : kUnits)
        if (known.name == unit)
            return known.pixels;
    return std::nullopt;
}

std::optional<double> Length(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    const std::size_t last = text.find_last_not_of(kSpace);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, last - first + 1);
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    // What follows the number is the unit. In "2em" the e has no digits after it, so it is not
    // taken as an exponent and the unit is "em"; "2.5e1" is read whole as 25. A space between
    // number and unit stays in the unit and matches nothing.
    std::optional<double> per = PixelsPer(text.substr(static_cast<std::size_t>(end - text.data())));
    // Written as a negation so that a NaN is refused together with zero and negative values.
    if (!per || !(value > 0))
        return std::nullopt;
    return value * *per;
}

// The start tag of the root element: past the XML declaration, comments, processing instructions and a
// doctype without an internal subset.
std::optional<std::string_view> RootTag(std::string_view text) {
    std::size_t at = 0;
    // Steps over a UTF-8 byte order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        at = 3;
    for (;;) {
        at = text.find('<', at);
        if (at == std::string_view::npos)
            return std::nullopt;
        std::string_view rest = text.substr(at);
        std::size_t end;
        if (rest.starts_with("<!--"))
            end = rest.find("-->");
        else if (rest.starts_with("<?") || rest.starts_with("<!"))
            end = rest.find_first_of(rest.starts_with("<!") ? "[>" : ">");
        else
            break;
        // A '[' before the closing '>' opens an internal subset, which may define entities and
        // contain '>' itself, so the scan gives up. The npos test has to come first, as rest[end]
        // would read out of range.
        if (end == std::string_view::npos || rest[end] == '[')
            return std::nullopt;
        // For a comment this lands on the second character of "-->", which is enough because the
        // next search looks for '<'.
        at += end + 1;
    }
    std::string_view rest = text.substr(at);
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos)
        return std::nullopt;
    return rest.substr(0, end);
}

// The value of an attribute of the tag without entities; none when missing, or with markup it cannot take.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name, bool& unusual) {
    // Starts after the element's name, then goes from one name = value pair to the next. Values
    // are skipped as a whole, so text that looks like an attribute inside a value is not mistaken
    // for one.
    std::size_t at = tag.find_first_of(kSpace);
    while (at != std::string_view::npos) {
        at = tag.find_first_not_of(kSpace, at);
        if (at == std::string_view::npos)
            return std::nullopt;
        const std::size_t equals = tag.find('=', at);
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::string_view key = tag.substr(at, equals - at);
        // Allows for spaces before the equals sign, as in "height = '7.5'". The whole key is
        // compared later, so "data-width" does not pass for "width".
        key = key.substr(0, key.find_last_not_of(kSpace) + 1);
        const std::size_t open = tag.find_first_not_of(kSpace, equals + 1);
        if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\'')) {
            unusual = true;
            return std::nullopt;
        }
        const std::size_t close = tag.find(tag[open], open + 1);
        // This is also where a '>' inside a quoted value ends up: RootTag cut the tag there, so
        // the closing quote is gone.
        if (close == std::string_view::npos) {
            unusual = true;
            return std::nullopt;
        }
        std::string_view value = tag.substr(open + 1, close - open - 1);
        if (key == name) {
            if (value.find('&') != std::string_view::npos)
                unusual = true;
            return value;
        }
        at = close + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> ReadSvgSize(std::string_view text) {
    // Style sheets and style attributes may size the root too.
    if (text.find("style") != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string_view> tag = RootTag(text);
    // Only a plain <svg> root in the SVG namespace by default; anything prefixed needs the parser.
    if (!tag || !(tag->starts_with("<svg ") || tag->starts_with("<svg\n") || tag->starts_with("<svg\t") ||
                  tag->starts_with("<svg\r")))
        return std::nullopt;
    // Shared by both lookups: trouble met during either one discards the whole answer.
    bool unusual = false;
    const std::optional<std::string_view> width = Attribute(*tag, "width", unusual);
    const std::optional<std::string_view> height = Attribute(*tag, "height", unusual);
    if (unusual || !width || !height)
        return std::nullopt;
    const std::optional<double> x = Length(*width), y = Length(*height);
    if (!x || !y)
        return std::nullopt;
    return Vector2(static_cast<float>(*x), static_cast<float>(*y));
}

}  // namespace engine::render
