/*
 * Reads a JSON file into a map of texts, turning each problem it detects, from an unreadable file
 * to a value of the wrong type, into a RemoteValuesError that names the file.
 */
#include "main/RemoteValues.h"

#include <fstream>
#include <sstream>

#include "engine/json/Json.h"

std::map<std::string, std::string> ReadRemoteValues(const std::string& file) {
    std::ifstream stream(file);
    if (!stream)
        throw RemoteValuesError("the remote configuration file '" + file + "' cannot be read");
    std::stringstream text;
    text << stream.rdbuf();
    auto fail = [&](const std::string& problem) {
        return RemoteValuesError("the remote configuration file '" + file + "' " + problem);
    };
    engine::json::Document document;
    try {
        document = engine::json::Parse(text.str());
    } catch (const std::exception& e) {
        throw fail(std::string("is not JSON: ") + e.what());
    }
    if (!document.is_object())
        throw fail("needs an object of keys and texts");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        // Numbers, booleans and nulls are not converted: one such value rejects the whole file, so
        // a caller never gets a partial map.
        if (!value.is_string())
            throw fail("gives '" + key + "' no text");
        values.emplace(key, value.get<std::string>());
    }
    return values;
}
