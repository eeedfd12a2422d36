#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/json/JsonRecord.h"
#include "migration/converters/BooksConverters.h"
#include "migration/converters/FlexibleScalarConverters.h"
#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Models::PersistFiles {

// The previous edition's books document ("persist-themesBooks"); no conversion reads it. The book in play,
// its id and the progress per book are read leniently; the other members plainly.
struct PersistThemesBooks : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-themesBooks";

    PersistThemesBooks() = default;
    // From the member texts, as a caller that holds them would build one; the reader does not use it. The
    // book and the progress are parsed from their JSON text (JsonError when malformed), the rest read by
    // the number and flag rules.
    explicit PersistThemesBooks(const engine::json::TextArguments& texts);

    std::optional<ThemeBooks> Theme;
    std::optional<std::int64_t> ThemeId;
    bool Unlocked = false;
    bool IsNewGame = false;
    std::optional<Serialization::Dictionary<std::int64_t, BookProgress>> BooksProgress;
    std::int32_t ModeLevels = 0;
    std::int32_t ModeWords = 0;
    bool ShowBlockedTooltip = false;

    static constexpr auto JsonFields() {
        using namespace Serialization;
        using D = PersistThemesBooks;
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                LegacyField<ThemeBooksConverter>("theme", &D::Theme),
                LegacyField<NullableLongFlexibleConverter>("themeId", &D::ThemeId),
                LegacyField("unlocked", &D::Unlocked),
                LegacyField("isNewGame", &D::IsNewGame),
                LegacyField<FlexibleDictionaryLongBookProgressConverter>("booksProgress", &D::BooksProgress),
                LegacyField("modeLevels", &D::ModeLevels),
                LegacyField("modeWords", &D::ModeWords),
                LegacyField("showBlockedTooltip", &D::ShowBlockedTooltip),
            });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
