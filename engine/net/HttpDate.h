#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace engine::net {

// Parses an HTTP date ("Last-Modified", "Date") into the UTC time it names. Accepts the RFC 1123 form
// ("Sun, 06 Nov 1994 08:49:37 GMT") with any RFC 822 zone (GMT, UT, UTC, Z, the North American zone names, or
// +hhmm / -hhmm), an optional day name and optional seconds, and the two older forms HTTP recipients must
// read: RFC 850 ("Sunday, 06-Nov-94 08:49:37 GMT"; a two-digit year below 70 is 20xx, else 19xx) and C's
// asctime
// ("Sun Nov  6 08:49:37 1994", in UTC). Names are matched without regard to case. Gives nothing for any other
// text, for a date or time that does not exist, and for an instant outside the years 1 to 9999 (UTC), the
// range a DateTime holds. Whole seconds, so that every such instant fits.
std::optional<std::chrono::sys_seconds> ParseHttpDate(std::string_view text);

}  // namespace engine::net
