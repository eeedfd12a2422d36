/*
 * Answers the text questions with the blank trimming of the JSON scalar reader, so both agree on
 * what a blank is.
 */
#include "migration/converters/TextShapes.h"

#include "engine/json/Scalars.h"

namespace Client::Scripts::React::Serialization {

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    return engine::json::detail::TrimBlanks(text);
}

bool Encloses(std::string_view text, char first, char last) {
    // The empty check comes first because front and back are undefined on an empty view.
    return !text.empty() && text.front() == first && text.back() == last;
}

}  // namespace Client::Scripts::React::Serialization
