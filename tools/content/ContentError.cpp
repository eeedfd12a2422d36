/*
 * Formats content faults as text and makes what() of a ContentFailure the list of them, one a
 * line, while Errors() keeps them separate.
 */
#include "tools/content/ContentError.h"

namespace Quintavo::Content {

namespace {

std::string JoinErrors(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& error : errors) {
        if (!text.empty())
            text += '\n';
        text += error.ToString();
    }
    return text;
}

}  // namespace

std::string ContentError::ToString() const {
    if (line <= 0)
        return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

// The base class is built before the member, so the errors are joined before they are moved away.
ContentFailure::ContentFailure(std::vector<ContentError> errors)
    : std::runtime_error(JoinErrors(errors)), _errors(std::move(errors)) {}

ContentFailure::ContentFailure(ContentError error) : ContentFailure(std::vector<ContentError>{std::move(error)}) {}

}  // namespace Quintavo::Content
