#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"
#include "engine/time/TimeZone.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time: ticks of 100 ns since 0001-01-01 00:00 in the proleptic Gregorian calendar, up to
// 9999-12-31 23:59:59.9999999, together with a kind that says whether the ticks are UTC, local or neither.
// Arithmetic and comparison work on the ticks alone and never look at the kind. A value outside the range
// throws ArgumentError.
//
// Local time is the zone of the current wall time (engine/time/WallTime.h) unless a zone is passed in.
class DateTime {
  public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999;

    static const DateTime MinValue;   // 0001-01-01 00:00, unspecified
    static const DateTime MaxValue;   // 9999-12-31 23:59:59.9999999, unspecified
    static const DateTime UnixEpoch;  // 1970-01-01 00:00 UTC

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind);

    // The current time of the current wall clock: Now() local, UtcNow() UTC, Today() local midnight.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar months and years; a day past the end of the new month becomes its last day (Jan 31 + 1 month
    // is Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Local ↔ UTC. A UTC or unspecified value counts as UTC for ToLocalTime, a local or unspecified one as
    // local for ToUniversalTime; the result is clamped to the range.
    DateTime ToLocalTime() const;
    DateTime ToLocalTime(const TimeZone& zone) const;
    DateTime ToUniversalTime() const;
    DateTime ToUniversalTime(const TimeZone& zone) const;

    // The packed 64-bit form: ticks in bits 0–61 and the kind in bits 62–63. A local value is stored as its
    // UTC instant with bit 63 set (negative), so it reads back as the same instant in the reader's zone.
    std::int64_t ToBinary() const;
    std::int64_t ToBinary(const TimeZone& zone) const;
    // Throws ArgumentError for data that holds no valid date.
    static DateTime FromBinary(std::int64_t data);
    static DateTime FromBinary(std::int64_t data, const TimeZone& zone);

    // Unix time, UTC results. ToUnix* take the instant (local and unspecified values converted as by
    // ToUniversalTime) and round down.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // A system-clock time point as UTC, and back (ArgumentError outside the time point's range).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point time);
    std::chrono::system_clock::time_point ToTimePoint() const;

    // Invariant-culture formatting and exact parsing (DateTimeFormat.cpp). Patterns: the custom specifiers
    // yyyy yy y MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f…fffffff F…FFFFFFF tt t, ':' '/' and quoted
    // or backslash-escaped literals; or one of the standard letters d, G, s, t, T, u. Parsing takes the
    // numeric specifiers and literals only and rejects a text that does not match the whole pattern or names
    // no real date. A parsed "u" text is UTC; others are unspecified. A pattern that cannot be used throws
    // ArgumentError.
    std::string ToString(std::string_view format) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return _ticks <=> other._ticks;
    }

  private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : _ticks(ticks), _kind(kind) {}
    DateTime AddDoubleUnits(double value, std::int64_t ticksPerUnit) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{MaxTicks, DateTimeKind::Unspecified, Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{621355968000000000, DateTimeKind::Utc, Unchecked{}};

}  // namespace engine
