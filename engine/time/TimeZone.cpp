/*
 * Answers what offset from UTC a zone has at a given UTC or local time, using ICU's rules. The
 * factories Utc, System, Fixed and FromId each wrap an ICU zone in a shared Rules object, and the
 * two offset methods query it. Ticks counted from year 1 are turned into ICU's milliseconds from
 * 1970 on the way in, and ICU's offsets into ticks on the way out.
 */
#include "engine/time/TimeZone.h"

#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/errors/Errors.h"

namespace engine {

// Owns the ICU zone. It is held through a shared_ptr, so the zone must not be changed once built.
struct TimeZone::Rules {
    std::unique_ptr<icu::BasicTimeZone> zone;
};

namespace {

// 0001-01-01 to 1970-01-01 in ticks; ICU counts milliseconds from 1970.
constexpr std::int64_t UnixEpochTicks = 621355968000000000;

// Rounds down so that a time before 1970 stays in its own millisecond: one tick before the epoch
// becomes -1, where cutting towards zero would give 0.
UDate ToIcuDate(std::int64_t ticks) {
    return std::floor(static_cast<double>(ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond);
}

// Takes ownership of the pointer at once, so the zone is freed if the cast fails and this throws.
std::unique_ptr<icu::BasicTimeZone> AsBasic(icu::TimeZone* zone) {
    std::unique_ptr<icu::TimeZone> owned(zone);
    // Every zone ICU creates from its database or a fixed offset is a BasicTimeZone.
    auto* basic = dynamic_cast<icu::BasicTimeZone*>(owned.get());
    if (basic == nullptr)
        throw std::runtime_error("ICU returned a time zone without transition rules");
    // Ownership must leave owned before basic is returned, or both pointers would delete the same
    // zone.
    owned.release();
    return std::unique_ptr<icu::BasicTimeZone>(basic);
}

// The sign is written apart from the digits, because the remainder of a negative count would carry
// its own. An offset of -3:30 is -210 minutes and gives "UTC-03:30". Seconds do not show in the
// id.
std::string FixedZoneId(TimeSpan offset) {
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    char id[32];
    std::snprintf(id, sizeof id, "UTC%c%02lld:%02lld", minutes < 0 ? '-' : '+', (long long)(magnitude / 60),
                  (long long)(magnitude % 60));
    return id;
}

}  // namespace

TimeZone::TimeZone(std::shared_ptr<const Rules> rules) : _rules(std::move(rules)) {}

TimeZone TimeZone::Utc() {
    return FromId("Etc/UTC");
}

TimeZone TimeZone::System() {
    return TimeZone(std::make_shared<const Rules>(Rules{AsBasic(icu::TimeZone::detectHostTimeZone())}));
}

TimeZone TimeZone::Fixed(TimeSpan offset) {
    // Duration covers both signs with one test. Below a day the offset is under 86,400,000
    // milliseconds, so the cast to int32_t below cannot overflow.
    if (offset.Duration() >= TimeSpan(24, 0, 0))
        throw ArgumentError("A time-zone offset must be under a day");
    const auto milliseconds = static_cast<int32_t>(offset.Ticks() / TimeSpan::TicksPerMillisecond);
    const std::string id = FixedZoneId(offset);
    auto zone = std::make_unique<icu::SimpleTimeZone>(milliseconds, icu::UnicodeString::fromUTF8(id));
    return TimeZone(std::make_shared<const Rules>(Rules{std::move(zone)}));
}

TimeZone TimeZone::FromId(std::string_view id) {
    // The length is passed along because a string_view need not end in a null character.
    const auto icuId =
        icu::UnicodeString::fromUTF8(icu::StringPiece(id.data(), static_cast<int32_t>(id.size())));
    auto zone = AsBasic(icu::TimeZone::createTimeZone(icuId));
    icu::UnicodeString createdId;
    if (zone->getID(createdId) == UNICODE_STRING_SIMPLE(UCAL_UNKNOWN_ZONE_ID)) {
        throw ArgumentError("Unknown time zone \"" + std::string(id) + "\"");
    }
    return TimeZone(std::make_shared<const Rules>(Rules{std::move(zone)}));
}

std::string TimeZone::Id() const {
    icu::UnicodeString id;
    std::string result;
    _rules->zone->getID(id).toUTF8String(result);
    return result;
}

TimeSpan TimeZone::OffsetAtUtc(std::int64_t utcTicks) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false says that the date is in UTC, not local time. ICU returns the standard offset and
    // the summer-time addition separately: Berlin in July has 3,600,000 milliseconds of each, two
    // hours together.
    _rules->zone->getOffset(ToIcuDate(utcTicks), false, raw, dst, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU time-zone offset: ") + u_errorName(status));
    return TimeSpan(static_cast<std::int64_t>(raw + dst) * TimeSpan::TicksPerMillisecond);
}

TimeSpan TimeZone::OffsetAtLocal(std::int64_t localTicks) const {
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // A local time can be skipped or repeated at a transition. Both options prefer standard time,
    // so 02:30 in Berlin reads as +01:00 on either change. Former and latter decide only when both
    // sides of the transition are standard or both are summer time.
    _rules->zone->getOffsetFromLocal(ToIcuDate(localTicks), UCAL_TZ_LOCAL_STANDARD_FORMER,
                                     UCAL_TZ_LOCAL_STANDARD_LATTER, raw, dst, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU time-zone offset: ") + u_errorName(status));
    // Widening comes before the multiplication, since two hours are 72,000,000,000 ticks and
    // exceed 32 bits.
    return TimeSpan(static_cast<std::int64_t>(raw + dst) * TimeSpan::TicksPerMillisecond);
}

}  // namespace engine
