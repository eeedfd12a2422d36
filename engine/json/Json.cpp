#include "engine/json/Json.h"

namespace engine::json {

Document Parse(std::string_view text) {
    try {
        return Document::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Dump(const Document& document) {
    try {
        return document.dump();
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

}  // namespace engine::json
