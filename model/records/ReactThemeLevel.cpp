/*
 * Converts levels and their words between the records and nlohmann::json values, through from_json
 * and to_json overloads that the library finds by argument-dependent lookup. Reading or writing a
 * level's word list therefore runs the word overloads for each element. Reading tolerates gaps,
 * while writing puts out every key.
 */
#include "model/records/ReactThemeLevel.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Client::Scripts::Data::Levels {

namespace {

// Leaves value untouched when the key is missing or null, so the record's defaults survive; a
// value of the wrong kind makes get_to throw.
template <class T>
void ReadIfPresent(const nlohmann::json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found != json.end() && !found->is_null()) {
        found->get_to(value);
    }
}

}  // namespace

void from_json(const nlohmann::json& json, ReactThemeWord& word) {
    ReadIfPresent(json, "question", word.Question);
    ReadIfPresent(json, "word", word.Word);
    std::string mask;
    // The contains check must come first: operator[] on a const json requires the key to exist.
    if (json.contains("mask") && !json["mask"].is_null()) {
        json["mask"].get_to(mask);
        word.Mask = std::move(mask);
    }
}

void to_json(nlohmann::json& json, const ReactThemeWord& word) {
    // A list of pairs that each start with a string becomes a JSON object. The null stands until a
    // present mask replaces it, so the key is written either way.
    json = {{"question", word.Question}, {"word", word.Word}, {"mask", nullptr}};
    if (word.Mask) {
        json["mask"] = *word.Mask;
    }
}

void from_json(const nlohmann::json& json, ReactThemeLevel& level) {
    ReadIfPresent(json, "key", level.Key);
    ReadIfPresent(json, "prior", level.Prior);
    ReadIfPresent(json, "phrase", level.Phrase);
    ReadIfPresent(json, "solution", level.Solution);
    ReadIfPresent(json, "words", level.Words);
    ReadIfPresent(json, "lastupdate", level.LastUpdate);
    ReadIfPresent(json, "hasFact_img", level.HasFactImg);
    ReadIfPresent(json, "hasFact_tab_img", level.HasFactTabImg);
}

void to_json(nlohmann::json& json, const ReactThemeLevel& level) {
    json = {
        {"key", level.Key},
        {"prior", level.Prior},
        {"phrase", level.Phrase},
        {"solution", level.Solution},
        {"words", level.Words},
        {"lastupdate", level.LastUpdate},
        {"hasFact_img", level.HasFactImg},
        {"hasFact_tab_img", level.HasFactTabImg},
    };
}

}  // namespace Client::Scripts::Data::Levels
