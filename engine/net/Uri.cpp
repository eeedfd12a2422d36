/*
 * Resolves a reference by splitting it and the base into components, choosing each target
 * component from one of the two, and joining the result again. Apart from the scheme, nothing is
 * validated or decoded, so other text passes through as it came. An empty but present authority,
 * query or fragment keeps its delimiter in the result.
 */
#include "engine/net/Uri.h"

#include <optional>

#include "engine/errors/Errors.h"

namespace engine::net {
namespace {

// The five components of a URI reference (RFC 3986, section 3); an absent component differs from an empty
// one.
struct UriParts {
    std::optional<std::string> scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

bool IsAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Keeps other colons from ending a scheme: in "//a:8443/x" the text before the colon begins with
// "/", so it is refused.
bool IsScheme(std::string_view text) {
    if (text.empty() || !IsAlpha(text[0]))
        return false;
    for (char c : text)
        if (!IsAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    return true;
}

UriParts Parse(std::string_view text) {
    UriParts parts;
    // The order of the cuts matters. The fragment goes first, since it may hold "?", and then the
    // query, since it may hold ":" and "/". So "g?y/../x" gives the path "g" and the query
    // "y/../x", which dot removal does not touch.
    if (auto hash = text.find('#'); hash != std::string_view::npos) {
        parts.fragment = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    if (auto question = text.find('?'); question != std::string_view::npos) {
        parts.query = std::string(text.substr(question + 1));
        text = text.substr(0, question);
    }
    if (auto colon = text.find(':'); colon != std::string_view::npos && IsScheme(text.substr(0, colon))) {
        parts.scheme = std::string(text.substr(0, colon));
        text = text.substr(colon + 1);
    }
    if (text.starts_with("//")) {
        // The search starts past the two slashes. For "///opt/x" it stops at index 2, giving an
        // empty authority and the path "/opt/x"; without a further slash the whole rest is the
        // authority and the path is empty.
        auto end = text.find('/', 2);
        parts.authority = std::string(text.substr(2, end == std::string_view::npos ? end : end - 2));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }
    parts.path = std::string(text);
    return parts;
}

// Section 5.2.4.
std::string RemoveDotSegments(std::string_view input) {
    std::string output;
    auto dropLastSegment = [&output] {
        // With no slash left the output becomes empty, so surplus ".." segments stop at the root.
        auto slash = output.rfind('/');
        output.erase(slash == std::string::npos ? 0 : slash);
    };
    // Each pass shortens the input, so the loop ends. For "/b/c/../g" the output grows to "/b/c",
    // then the input "/../g" becomes "/g" and "/c" is dropped, which leaves "/b/g".
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../")) {
            input.remove_prefix(3);
            dropLastSegment();
        } else if (input == "/..") {
            input = "/";
            dropLastSegment();
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // A leading slash belongs to the segment, so the search skips it. The next slash stays
            // in the input, because the tests above need it to recognise "/./" and "/../".
            auto end = input.find('/', input.starts_with('/') ? 1 : 0);
            auto segment = input.substr(0, end);
            output += segment;
            input.remove_prefix(segment.size());
        }
    }
    return output;
}

// Section 5.2.3.
std::string Merge(const UriParts& base, const std::string& referencePath) {
    if (base.authority && base.path.empty())
        return "/" + referencePath;
    auto slash = base.path.rfind('/');
    return slash == std::string::npos ? referencePath : base.path.substr(0, slash + 1) + referencePath;
}

// Section 5.3.
std::string Recompose(const UriParts& parts) {
    std::string text;
    if (parts.scheme)
        text += *parts.scheme + ":";
    if (parts.authority)
        text += "//" + *parts.authority;
    text += parts.path;
    if (parts.query)
        text += "?" + *parts.query;
    if (parts.fragment)
        text += "#" + *parts.fragment;
    return text;
}

}  // namespace

std::string ResolveUri(std::string_view baseText, std::string_view referenceText) {
    UriParts base = Parse(baseText);
    if (!base.scheme)
        throw ArgumentError("Not an absolute URI: \"" + std::string(baseText) + "\"");
    UriParts reference = Parse(referenceText);

    // Section 5.2.2.
    UriParts target;
    if (reference.scheme) {
        target = reference;
        target.path = RemoveDotSegments(reference.path);
    } else {
        if (reference.authority) {
            target.authority = reference.authority;
            target.path = RemoveDotSegments(reference.path);
            target.query = reference.query;
        } else {
            // An empty path keeps the base's path as it stands, and a present query, even an empty
            // one, replaces the base's query.
            if (reference.path.empty()) {
                target.path = base.path;
                target.query = reference.query ? reference.query : base.query;
            } else {
                target.path = RemoveDotSegments(
                    reference.path.starts_with('/') ? reference.path : Merge(base, reference.path));
                target.query = reference.query;
            }
            target.authority = base.authority;
        }
        target.scheme = base.scheme;
    }
    // The base's fragment is never inherited.
    target.fragment = reference.fragment;
    return Recompose(target);
}

}  // namespace engine::net
