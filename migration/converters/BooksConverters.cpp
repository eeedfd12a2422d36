/*
 * Reads the book in play from an object or from object text, and leaves it absent when the nested
 * read fails.
 */
#include "migration/converters/BooksConverters.h"

#include "migration/converters/LegacyJson.h"
#include "migration/converters/TextShapes.h"

namespace Client::Scripts::React::Serialization {

void ThemeBooksConverter::Read(const Json& in, std::optional<ThemeBooks>& value) {
    value.reset();
    if (in.is_object()) {
        value = TryConvert<ThemeBooks>(in);
    } else if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        // The text is tested untrimmed; a failed parse and an absent book both end as nullopt.
        if (!IsNullText(text) && Encloses(text, '{', '}'))
            value = TryParse<std::optional<ThemeBooks>>(text).value_or(std::nullopt);
    }
}

void ThemeBooksConverter::Write(Json& out, const std::optional<ThemeBooks>& value) {
    LegacyValueConverter::Write(out, value);
}

}  // namespace Client::Scripts::React::Serialization
