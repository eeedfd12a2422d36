/*
 * Wraps ICU regular expressions for UTF-8 text. The constructor compiles the pattern once, and
 * each search makes its own matcher from it. IsMatch, Matches and Replace all run through
 * ForEachMatch, which hands them byte offsets and lets their callback stop the search. A bad
 * pattern throws ArgumentError, while an ICU failure during a search throws std::runtime_error.
 */
#include "engine/text/Regex.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <stdexcept>

#include "engine/errors/Errors.h"

namespace engine {

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

// Runs `onMatch(start, end)` (byte offsets) for every match of `pattern` in `text`.
template <class OnMatch>
void ForEachMatch(const icu::RegexPattern& pattern, std::string_view text, OnMatch onMatch) {
    UErrorCode status = U_ZERO_ERROR;
    // Opens the caller's bytes without copying them, so match offsets are byte offsets and the
    // text must stay alive during the search. Declared before the matcher, it is also closed after
    // it.
    std::unique_ptr<UText, decltype(&utext_close)> input(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
    Check(status, "ICU text");
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(status));
    Check(status, "ICU regular expression");
    matcher->reset(input.get());
    while (matcher->find(status)) {
        const int64_t start = matcher->start64(status);
        const int64_t end = matcher->end64(status);
        Check(status, "ICU regular expression");
        if (!onMatch(static_cast<std::size_t>(start), static_cast<std::size_t>(end)))
            return;
    }
    // find returns false on an error as well as at the end of the text, so the status tells them
    // apart.
    Check(status, "ICU regular expression");
}

}  // namespace

Regex::Regex(std::string_view pattern, RegexOptions options) {
    uint32_t flags = 0;
    if ((static_cast<unsigned>(options) & static_cast<unsigned>(RegexOptions::IgnoreCase)) != 0) {
        flags |= UREGEX_CASE_INSENSITIVE;
    }
    if ((static_cast<unsigned>(options) & static_cast<unsigned>(RegexOptions::Literal)) != 0)
        flags |= UREGEX_LITERAL;
    UErrorCode status = U_ZERO_ERROR;
    UParseError error{};
    const auto source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
    auto compiled = std::make_shared<Compiled>();
    // On failure the status is set and no pattern may be used, hence the throw before the member
    // is assigned.
    compiled->pattern.reset(icu::RegexPattern::compile(source, flags, error, status));
    if (U_FAILURE(status)) {
        throw ArgumentError("Invalid regular expression \"" + std::string(pattern) +
                            "\": " + u_errorName(status) + " at offset " + std::to_string(error.offset));
    }
    _compiled = std::move(compiled);
}

Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const {
    bool found = false;
    // The assignment yields true and its negation returns false, which ends the search at the
    // first match.
    ForEachMatch(*_compiled->pattern, text, [&](std::size_t, std::size_t) { return !(found = true); });
    return found;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    ForEachMatch(*_compiled->pattern, text, [&](std::size_t start, std::size_t end) {
        // Each match holds its own copy of the text, next to its byte offset.
        matches.push_back({std::string(text.substr(start, end - start)), start});
        return true;
    });
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    std::size_t copied = 0;
    ForEachMatch(*_compiled->pattern, text, [&](std::size_t start, std::size_t end) {
        // Copies the gap since the last match, then the replacement as it stands, with no group
        // references expanded. Replacing "b" by "X" in "abc" appends "a" and "X", and the final
        // append adds "c".
        result.append(text.substr(copied, start - copied)).append(replacement);
        copied = end;
        return true;
    });
    return result.append(text.substr(copied));
}

}  // namespace engine
