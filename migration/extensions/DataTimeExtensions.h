#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace Client::Scripts::React::Extensions {

// The previous edition's date texts, in the invariant calendar and digits. Apart from the game's own
// Client::Tools::Extensions::DateTimeExtensions, which neither hides nor is hidden by this one.
struct DataTimeExtensions {
    // "yyyy-MM-dd" as midnight of that day, unspecified kind; MigrationError for any other text.
    static engine::DateTime ParseDate(const std::optional<std::string>& text);
    // "yyyy-MM" as midnight of the month's first day, unspecified kind; MigrationError for any other text.
    static engine::DateTime ParseMouthYear(const std::optional<std::string>& text);

    // The date of the value as it is, in no other zone.
    static std::string ToDateString(engine::DateTime value);       // "yyyy-MM-dd"
    static std::string ToYearMonthString(engine::DateTime value);  // "yyyy-MM"
    static std::string ToDayMonthString(engine::DateTime value);   // "dd-MM"

    // A "dd-MM" text placed in the twelve months up to the local clock's month: this year, or last year when
    // the month is later than the current one. Midnight UTC of that day; absent for a text of another shape
    // or a day the month does not have. Never fails.
    static std::optional<engine::DateTime> ParseDayMonth(const std::optional<std::string>& text);
};

}  // namespace Client::Scripts::React::Extensions
