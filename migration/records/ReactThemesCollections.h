/*
 * Holds two separate plain records, one for books and one for bundles, whose only behaviour is to
 * list their keys for the converter after those of PersistData. Both use LegacyField without
 * qualification; it reaches them through the using declaration that ThemeModels.h places in the
 * enclosing Models::Themes namespace.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "migration/records/PersistData.h"
#include "migration/records/ThemeModels.h"

// The previous edition's book and bundle states, which the conversion reads as parts of the themes backup
// but converts nothing from. The keys are the member names.

namespace Client::Scripts::React::Models::Themes::Books {

struct ReactThemesBooks : SpecialClass::PersistData {
    std::optional<ThemeData> theme;  // the book in play
    // Optional, so a state with no book id differs from one whose id is 0.
    std::optional<std::int64_t> themeId;
    bool unlocked = false;
    bool isNewGame = false;
    std::optional<Serialization::Json> booksProgress;  // kept as it was read
    std::int32_t modeLevels = 0;
    std::int32_t modeWords = 0;
    bool showBlockedTooltip = false;

    static constexpr auto JsonFields() {
        // PersistData's fields are not picked up by inheritance alone: its tuple must be joined
        // here, or they would keep their defaults.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("theme", &ReactThemesBooks::theme),
                                  LegacyField("themeId", &ReactThemesBooks::themeId),
                                  LegacyField("unlocked", &ReactThemesBooks::unlocked),
                                  LegacyField("isNewGame", &ReactThemesBooks::isNewGame),
                                  LegacyField("booksProgress", &ReactThemesBooks::booksProgress),
                                  LegacyField("modeLevels", &ReactThemesBooks::modeLevels),
                                  LegacyField("modeWords", &ReactThemesBooks::modeWords),
                                  LegacyField("showBlockedTooltip", &ReactThemesBooks::showBlockedTooltip),
                              });
    }
};

}  // namespace Client::Scripts::React::Models::Themes::Books

namespace Client::Scripts::React::Models::Themes::Bundles {

struct ReactThemesBundles : SpecialClass::PersistData {
    // Null or a missing key leaves this empty, while null in one of the counters below makes the
    // whole record unreadable.
    std::optional<std::int64_t> bundleId;
    std::int32_t modeLevels = 0;
    std::int32_t modeWords = 0;
    std::int32_t completedBundles = 0;
    bool isNewGame = false;

    static constexpr auto JsonFields() {
        // Both records list their fields in the same order: the inherited ones, then their own.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("bundleId", &ReactThemesBundles::bundleId),
                                  LegacyField("modeLevels", &ReactThemesBundles::modeLevels),
                                  LegacyField("modeWords", &ReactThemesBundles::modeWords),
                                  LegacyField("completedBundles", &ReactThemesBundles::completedBundles),
                                  LegacyField("isNewGame", &ReactThemesBundles::isNewGame),
                              });
    }
};

}  // namespace Client::Scripts::React::Models::Themes::Bundles
