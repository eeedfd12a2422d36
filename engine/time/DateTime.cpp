/*
 * Implements calendar arithmetic, zone conversion and packing on a single tick count. Calendar
 * fields go through std::chrono's day-based types, shifted between year 1 and 1970, while time of
 * day is plain remainder arithmetic. Public entry points check their input first and then build
 * results with the Unchecked constructor, so a new path to that constructor must prove its ticks
 * lie in 0..MaxTicks. Overloads without a zone fetch the current one from WallTime and pass it to
 * the overload that does the work.
 */
#include "engine/time/DateTime.h"

#include <cmath>

#include "engine/errors/Errors.h"
#include "engine/time/WallTime.h"

namespace engine {
namespace {

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
// Equals 719162 days * 864000000000 ticks, so it must agree with the day count below.
constexpr std::int64_t UnixEpochTicks = 621355968000000000;
constexpr std::int64_t DaysFromYearOneToUnixEpoch = 719162;
constexpr std::uint64_t KindUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;
// Covers bits 0 to 61. MaxTicks is below 2^62, so a valid tick count never touches the two kind
// bits.
constexpr std::uint64_t TicksMask = KindUtcBit - 1;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

void CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw ArgumentError("DateTime ticks out of range");
}

// Zone conversion uses this in place of CheckTicks, so a value near either end of the range stops
// at the end instead of throwing.
std::int64_t Clamp(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    const std::int64_t days = ticks / TicksPerDay;
    return std::chrono::year_month_day(
        std::chrono::sys_days(std::chrono::days(days - DaysFromYearOneToUnixEpoch)));
}

// The order of the tests matters: DaysInMonth throws for a bad year or month with its own message,
// so both are checked before it is called.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentError("Year, month or day out of range");
    }
    const std::chrono::sys_days date{std::chrono::year(year) / month / day};
    return (date.time_since_epoch().count() + DaysFromYearOneToUnixEpoch) * TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentError("Hour, minute, second or millisecond out of range");
    }
    return TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

// C++ division rounds toward zero, which is wrong for values before an origin: -1 / 12 gives 0,
// while this returns -1. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    CheckTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), _kind(kind) {}

DateTime DateTime::Now() {
    // Clock and zone come from one Current() call, so the time and its offset belong to the same
    // source.
    const WallTime::Source source = WallTime::Current();
    return FromTimePoint(source.clock->UtcNow()).ToLocalTime(source.zone);
}

DateTime DateTime::UtcNow() {
    return FromTimePoint(WallTime::Clock()->UtcNow());
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999)
        throw ArgumentError("Year out of range");
    return std::chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw ArgumentError("Year or month out of range");
    const std::chrono::year_month_day_last last{std::chrono::year(year) / month / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}

// The difference counts whole days since January 1, so 1 is added to make that day number 1.
int DateTime::DayOfYear() const {
    return static_cast<int>((_ticks - DateToTicks(Year(), 1, 1)) / TicksPerDay) + 1;
}

// Day 0 gives (0 + 1) % 7 = 1, which is Monday in an enum that starts with Sunday at 0.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TicksPerDay, _kind, Unchecked{});
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both bounds are compared by subtraction, because _ticks + ticks could overflow before it was
    // tested. _ticks lies in 0..MaxTicks, so neither bound can overflow.
    if (ticks > MaxTicks - _ticks || ticks < -_ticks)
        throw ArgumentError("DateTime addition out of range");
    return DateTime(_ticks + ticks, _kind, Unchecked{});
}

DateTime DateTime::AddDoubleUnits(double value, std::int64_t ticksPerUnit) const {
    // Whole units and the fraction apart, so that large values keep their tick precision.
    const double whole = std::trunc(value);
    // NaN fails every comparison and needs its own test; infinity is caught by the limit. Past
    // this check the cast and the multiplication below both fit in 64 bits.
    if (std::isnan(value) || std::fabs(whole) > static_cast<double>(MaxTicks / ticksPerUnit)) {
        throw ArgumentError("DateTime addition out of range");
    }
    // 1.5 days becomes 864000000000 + 432000000000 ticks. Both parts carry the sign of the value,
    // and anything finer than a tick is cut toward zero.
    const std::int64_t ticks = static_cast<std::int64_t>(whole) * ticksPerUnit +
                               static_cast<std::int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
    return AddTicks(ticks);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddDoubleUnits(milliseconds, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddDoubleUnits(seconds, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddDoubleUnits(minutes, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double hours) const {
    return AddDoubleUnits(hours, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double days) const {
    return AddDoubleUnits(days, TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // 120000 months are 10000 years, more than the whole range, so the limit rejects no useful
    // value and keeps the int sum below from overflowing.
    if (months < -120000 || months > 120000)
        throw ArgumentError("DateTime addition out of range");
    const std::chrono::year_month_day date = CivilDate(_ticks);
    // Months count from 0 here so that division gives the year carry. January 2024 minus one month
    // has index -1: the floor is -1, the year 2023, and the month -1 + 12 + 1 = 12.
    const int monthIndex = static_cast<int>(static_cast<unsigned>(date.month())) - 1 + months;
    const int year = static_cast<int>(date.year()) + FloorDivide(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - FloorDivide(monthIndex, 12) * 12) + 1;
    if (year < 1 || year > 9999)
        throw ArgumentError("DateTime addition out of range");
    const int day = std::min(static_cast<int>(static_cast<unsigned>(date.day())), DaysInMonth(year, month));
    // The remainder puts the time of day back, since DateToTicks yields midnight.
    return DateTime(DateToTicks(year, month, day) + _ticks % TicksPerDay, _kind, Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    return ToLocalTime(WallTime::Zone());
}

DateTime DateTime::ToLocalTime(const TimeZone& zone) const {
    // A local value is returned as it is, whatever zone is passed: a DateTime does not record
    // which zone its ticks belong to.
    if (_kind == DateTimeKind::Local)
        return *this;
    return DateTime(Clamp(_ticks + zone.OffsetAtUtc(_ticks).Ticks()), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::ToUniversalTime() const {
    return ToUniversalTime(WallTime::Zone());
}

DateTime DateTime::ToUniversalTime(const TimeZone& zone) const {
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The ticks are a local reading here, so the offset is looked up by local time; ToLocalTime
    // holds UTC ticks and uses OffsetAtUtc.
    return DateTime(Clamp(_ticks - zone.OffsetAtLocal(_ticks).Ticks()), DateTimeKind::Utc, Unchecked{});
}

std::int64_t DateTime::ToBinary() const {
    return ToBinary(WallTime::Zone());
}

std::int64_t DateTime::ToBinary(const TimeZone& zone) const {
    if (_kind == DateTimeKind::Local) {
        std::int64_t utcTicks = _ticks - zone.OffsetAtLocal(_ticks).Ticks();
        // Midnight of 0001-01-01 at +02:00 is -72000000000 in UTC. Adding 2^62 stores it as a
        // positive number just under 2^62, which leaves the kind bits clear.
        if (utcTicks < 0)
            utcTicks += TicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | LocalBit);
    }
    const std::uint64_t kindBits = _kind == DateTimeKind::Utc ? KindUtcBit : 0;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | kindBits);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    return FromBinary(data, WallTime::Zone());
}

DateTime DateTime::FromBinary(std::int64_t data, const TimeZone& zone) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    // Bit 63 is tested first, so it decides the kind even when bit 62 is set too.
    if ((bits & LocalBit) != 0) {
        // A UTC instant just before year 1 was stored wrapped round 2^62.
        if (ticks > TicksCeiling - TicksPerDay)
            ticks -= TicksCeiling;
        // An instant outside the range has no valid ticks to look up, so the offset at the nearest
        // end is used. For the stored -72000000000 at +02:00, the offset at local 0 brings the
        // ticks back to 0.
        const std::int64_t offset = ticks < 0          ? zone.OffsetAtLocal(0).Ticks()
                                    : ticks > MaxTicks ? zone.OffsetAtLocal(MaxTicks).Ticks()
                                                       : zone.OffsetAtUtc(ticks).Ticks();
        ticks += offset;
        // Moving up one day keeps the time of day: -36000000000 becomes 23:00 on the first day.
        if (ticks < 0)
            ticks += TicksPerDay;
        if (ticks < 0 || ticks > MaxTicks)
            throw ArgumentError("Packed date holds no valid date");
        return DateTime(ticks, DateTimeKind::Local, Unchecked{});
    }
    if (ticks > MaxTicks)
        throw ArgumentError("Packed date holds no valid date");
    return DateTime(ticks, (bits & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified,
                    Unchecked{});
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // The limits are in seconds, so the test comes before the multiplication and protects it from
    // overflow.
    constexpr std::int64_t min = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < min || seconds > max)
        throw ArgumentError("Unix time out of range");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t min = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < min || milliseconds > max)
        throw ArgumentError("Unix time out of range");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc,
                    Unchecked{});
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // One tick before 1970 gives -1, not 0, as rounding down requires.
    return FloorDivide(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDivide(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    // Flooring keeps times before 1970 in order on a clock finer than a tick: 1 ns before the
    // epoch becomes tick -1, not 0.
    const std::int64_t sinceEpoch = std::chrono::floor<TickDuration>(time.time_since_epoch()).count();
    if (sinceEpoch < -UnixEpochTicks || sinceEpoch > MaxTicks - UnixEpochTicks) {
        throw ArgumentError("Time point out of the DateTime range");
    }
    return DateTime(UnixEpochTicks + sinceEpoch, DateTimeKind::Utc, Unchecked{});
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Duration = std::chrono::system_clock::duration;
    const TickDuration sinceEpoch(ToUniversalTime()._ticks - UnixEpochTicks);
    // The clock's range can be narrower than DateTime's. With 64-bit nanoseconds it reaches about
    // 292 years either side of 1970, so a date in 2300 throws instead of overflowing in the cast.
    if (sinceEpoch > std::chrono::duration_cast<TickDuration>(Duration::max()) ||
        sinceEpoch < std::chrono::duration_cast<TickDuration>(Duration::min())) {
        throw ArgumentError("DateTime out of the time point range");
    }
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<Duration>(sinceEpoch));
}

}  // namespace engine
