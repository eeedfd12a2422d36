#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "model/records/ReactThemeLevel.h"

namespace Client::Scripts::DataManger::testing {

// A level of the given solution and clue questions (each clue's word is its question in upper case).
com::orvanta::quintavo::ThemeLevel Level(std::int64_t key, const std::string& solution,
                                         const std::vector<std::string>& questions);
// A theme of `levelCount` levels of two clues each, named "Theme <key>", stamped `lastUpdateMs` (Unix ms).
com::orvanta::quintavo::ThemeData Theme(std::int64_t key, int levelCount = 2,
                                        std::int64_t lastUpdateMs = 1000, bool looped = false,
                                        std::int32_t prior = 0);
// The levels as the content servers' documents hold them.
std::vector<Data::Levels::ReactThemeLevel> LevelRecords(
    const google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevel>& levels);
// The theme as the content servers send it (before encryption): the JSON of the game's response record.
std::string ThemeDocument(const com::orvanta::quintavo::ThemeData& theme);

}  // namespace Client::Scripts::DataManger::testing
