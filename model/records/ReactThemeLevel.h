#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Client::Scripts::Data::Levels {

// A clue as the content servers' JSON documents carry it.
struct ReactThemeWord {
    std::string Question;  // "question"
    std::string Word;      // "word"
    std::optional<std::string> Mask;  // "mask"; may be absent
};

// A level as the content servers' JSON documents carry it, before it becomes a ThemeLevel message.
struct ReactThemeLevel {
    int64_t Key = 0;                    // "key"
    int32_t Prior = 0;                  // "prior"
    std::string Phrase;                 // "phrase"
    std::string Solution;               // "solution"
    std::vector<ReactThemeWord> Words;  // "words"
    int64_t LastUpdate = 0;             // "lastupdate", Unix time in milliseconds
    bool HasFactImg = false;            // "hasFact_img"
    bool HasFactTabImg = false;         // "hasFact_tab_img"
};

// Reading leaves a property at its value when its key is missing or null; a value of the wrong type throws
// nlohmann::json::type_error. Writing gives every key, an absent mask as null.
void from_json(const nlohmann::json& json, ReactThemeWord& word);
void to_json(nlohmann::json& json, const ReactThemeWord& word);
void from_json(const nlohmann::json& json, ReactThemeLevel& level);
void to_json(nlohmann::json& json, const ReactThemeLevel& level);

}  // namespace Client::Scripts::Data::Levels
