/*
 * Builds, combines and prints time spans held as one signed 64-bit tick count. The constructors
 * total their parts in integers through TicksOf, while the From functions scale a double through
 * FromUnits. Each route checks the range before a value is stored and throws std::overflow_error
 * instead of wrapping.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

// The builtin reports overflow through its return value. Signed overflow in a plain addition is
// undefined, so it could not be tested for afterwards.
std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_add_overflow(a, b, &result))
        throw std::overflow_error("TimeSpan overflowed");
    return result;
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is the first double above the range; every smaller double converts exactly.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0) {
        // This test must precede the cast, because converting NaN or an out-of-range double to an
        // integer is undefined. Exactly -2^63 passes, being the smallest tick count.
        throw std::overflow_error("TimeSpan overflowed");
    }
    // The cast cuts towards zero: 1.5 seconds give 15,000,000 ticks, and -0.1 tick gives 0.
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Parts need not lie in their usual ranges and may be negative, since they are simply summed. One
// day, 26 hours, 3 minutes, 4 seconds and 500 milliseconds make 180,184,500 milliseconds.
std::int64_t TicksOf(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                     std::int64_t milliseconds) {
    // Every argument is an int, so the total in milliseconds cannot overflow; the ticks may.
    const std::int64_t totalMilliseconds =
        (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    std::int64_t ticks;
    if (__builtin_mul_overflow(totalMilliseconds, TimeSpan::TicksPerMillisecond, &ticks)) {
        throw std::overflow_error("TimeSpan overflowed");
    }
    return ticks;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : _ticks(TicksOf(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(TicksOf(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

// MinValue has no absolute value in range, so the negation throws for it.
TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    if (_ticks == INT64_MIN)
        throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(CheckedAdd(_ticks, other._ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // Subtracts directly instead of adding -other, which would throw for MinValue even where the
    // result fits: -1 tick minus MinValue is MaxValue.
    std::int64_t result;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result))
        throw std::overflow_error("TimeSpan overflowed");
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue has one too.
    const bool negative = _ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    const std::uint64_t days = magnitude / TicksPerDay;
    // The remainder leaves out whole days: a span of 30 hours prints as 1 day and 06 hours.
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;

    char buffer[64];
    // length counts the characters so far, so each later piece overwrites the previous terminator.
    // The longest text, that of MinValue, has 26 characters and fits the buffer.
    int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
    if (days != 0)
        length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.", (unsigned long long)days);
    length +=
        std::snprintf(buffer + length, sizeof buffer - length, "%02llu:%02llu:%02llu",
                      (unsigned long long)hours, (unsigned long long)minutes, (unsigned long long)seconds);
    // A second has 10,000,000 ticks, hence seven digits with leading zeros: one tick prints as
    // .0000001.
    if (fraction != 0)
        std::snprintf(buffer + length, sizeof buffer - length, ".%07llu", (unsigned long long)fraction);
    return buffer;
}

}  // namespace engine
