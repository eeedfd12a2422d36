#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "migration/converters/LegacyValueConverter.h"

// The previous edition's shapes of a theme and its levels, as its documents and backups hold them. Every
// member is read and written by LegacyValueConverter: missing keys keep the defaults below (absent texts,
// lists and records; 0; false), numbers and flags may arrive as text that spells them, and a value of
// another kind (null for a plain number included) makes the record unreadable.
namespace Client::Scripts::React::Models::Themes {

using Serialization::LegacyField;
using Serialization::Text;

// A clue word.
struct RWordData {
    Text Word;
    Text Question;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("word", &RWordData::Word),
                          LegacyField("question", &RWordData::Question)};
    }
};

// A level of a theme with its clue words; the keys are the member names. The content models and the theme
// files share it, each with clues of its own.
template <class Word>
struct ThemeLevelRecord {
    std::int64_t key = 0;
    std::int32_t prior = 0;
    Text phrase;
    Text solution;
    std::optional<std::vector<Word>> words;
    Text wordstype;
    Text fact_img;
    Text fact_tab_img;
    std::int32_t headertext = 0;
    std::optional<std::int64_t> lastupdate;  // Unix time in milliseconds
    std::optional<bool> hasFact_img;
    std::optional<bool> hasFact_tab_img;
    std::optional<bool> publish;

    static constexpr auto JsonFields() {
        using L = ThemeLevelRecord;
        return std::tuple{
            LegacyField("key", &L::key),
            LegacyField("prior", &L::prior),
            LegacyField("phrase", &L::phrase),
            LegacyField("solution", &L::solution),
            LegacyField("words", &L::words),
            LegacyField("wordstype", &L::wordstype),
            LegacyField("fact_img", &L::fact_img),
            LegacyField("fact_tab_img", &L::fact_tab_img),
            LegacyField("headertext", &L::headertext),
            LegacyField("lastupdate", &L::lastupdate),
            LegacyField("hasFact_img", &L::hasFact_img),
            LegacyField("hasFact_tab_img", &L::hasFact_tab_img),
            LegacyField("publish", &L::publish),
        };
    }
};

using LevelData = ThemeLevelRecord<RWordData>;

// A theme with its levels; icon files are named after Key, content files after ThemeIndex.
struct ThemeData {
    std::int64_t Key = 0;
    std::int32_t Prior = 0;
    Text Name;
    std::optional<std::vector<LevelData>> Levels;
    std::int64_t Lastupdate = 0;
    bool Publish = false;
    Text Lang;
    Text Type;
    std::int32_t ThemeIndex = 0;

    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("key", &ThemeData::Key),
            LegacyField("prior", &ThemeData::Prior),
            LegacyField("name", &ThemeData::Name),
            LegacyField("levels", &ThemeData::Levels),
            LegacyField("lastupdate", &ThemeData::Lastupdate),
            LegacyField("publish", &ThemeData::Publish),
            LegacyField("lang", &ThemeData::Lang),
            LegacyField("type", &ThemeData::Type),
            LegacyField("themeIndex", &ThemeData::ThemeIndex),
        };
    }
};

// A row of the looped-themes mapping; the keys are the member names.
struct ThemesMappingItem {
    std::int32_t expectedIndex = 0;
    std::int32_t loopedIndex = 0;
    std::int32_t themeIndex = 0;

    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("expectedIndex", &ThemesMappingItem::expectedIndex),
            LegacyField("loopedIndex", &ThemesMappingItem::loopedIndex),
            LegacyField("themeIndex", &ThemesMappingItem::themeIndex),
        };
    }
};

}  // namespace Client::Scripts::React::Models::Themes
