#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Themes/ThemeBooks.pb.h"
#include "engine/json/JsonRecord.h"
#include "migration/converters/LegacyValueConverter.h"
#include "model/records/ReactThemeLevel.h"

// A book of the previous edition and its progress, both read through their text constructors: each member
// from the text of its value, matched without regard to case. A value that is an object or an array makes the
// record unreadable.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

struct ThemeBooks {
    using JsonTextConstructor = ThemeBooks;

    ThemeBooks() = default;
    // Key 0 and Prior, LevelsCount 0 where their texts hold no number; Levels empty for an absent or empty
    // text, else its JSON text (JsonError when malformed); Publish by the flag words.
    explicit ThemeBooks(const engine::json::TextArguments& texts);

    std::int64_t Key = 0;
    Text Name;
    std::int32_t Prior = 0;  // ordering priority
    Text NameBGColor;        // colour of the name's background
    Text Type;
    std::optional<std::vector<::Client::Scripts::Data::Levels::ReactThemeLevel>> Levels;
    Text Preview;
    Text LastUpdate;
    bool Publish = false;
    Text Lang;
    std::int32_t LevelsCount = 0;
    Text BarBGColor;  // colour of the bar's background

    static constexpr auto JsonFields() {
        using B = ThemeBooks;
        return std::tuple{
            LegacyField("key", &B::Key),
            LegacyField("name", &B::Name),
            LegacyField("prior", &B::Prior),
            LegacyField("nameBGColor", &B::NameBGColor),
            LegacyField("type", &B::Type),
            LegacyField("levels", &B::Levels),
            LegacyField("preview", &B::Preview),
            LegacyField("lastUpdate", &B::LastUpdate),
            LegacyField("publish", &B::Publish),
            LegacyField("lang", &B::Lang),
            LegacyField("levelsCount", &B::LevelsCount),
            LegacyField("barBGColor", &B::BarBGColor),
        };
    }
};

struct BookProgress {
    using JsonTextConstructor = BookProgress;

    BookProgress() = default;
    // State from its exact name ("Unlocked", not "unlocked") or its number, else Unavailable; LevelsCount
    // absent where its text holds no number.
    explicit BookProgress(const engine::json::TextArguments& texts);

    com::orvanta::quintavo::BookStates State = com::orvanta::quintavo::UNAVAILABLE;
    std::optional<std::int32_t> LevelsCount;
    Text LastOpenTime;

    static constexpr auto JsonFields() {
        return std::tuple{LegacyField("state", &BookProgress::State),
                          LegacyField("levelsCount", &BookProgress::LevelsCount),
                          LegacyField("lastOpenTime", &BookProgress::LastOpenTime)};
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
