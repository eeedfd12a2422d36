#include "engine/json/Json.h"

#include <string>

namespace engine::json {

Document Parse(std::string_view text) {
    try {
        return Document::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

Document Parse(std::string_view text, std::size_t maxDepth) {
    // Brackets inside strings do not nest; a backslash escapes the character after it.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                throw JsonError("JSON text nested deeper than " + std::to_string(maxDepth) + " levels");
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return Parse(text);
}

namespace {

std::string DumpWith(const Document& document, int indent) {
    try {
        return document.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

}  // namespace

std::string Dump(const Document& document) {
    return DumpWith(document, -1);
}

std::string DumpIndented(const Document& document) {
    return DumpWith(document, 2);
}

}  // namespace engine::json
