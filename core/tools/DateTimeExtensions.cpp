/*
 * Converts dates to and from Unix time and answers calendar questions about them. Both conversions
 * to Unix time divide the tick distance given by TicksFromEpoch, and the end of a week is derived
 * from its start.
 */
#include "core/tools/DateTimeExtensions.h"

#include "engine/text/Format.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::DateTime;
using engine::TimeSpan;

std::int64_t TicksFromEpoch(DateTime dateTime) {
    return dateTime.Ticks() - DateTime::UnixEpoch.Ticks();
}

}  // namespace

DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    return DateTime::UnixEpoch.AddMilliseconds(static_cast<double>(unixTimeStamp));
}

std::int64_t Timestamp(DateTime dateTime) {
    return TicksFromEpoch(dateTime) / TimeSpan::TicksPerMillisecond;
}

std::int64_t TotalSeconds(DateTime dateTime) {
    return TicksFromEpoch(dateTime) / TimeSpan::TicksPerSecond;
}

DateTime TotalSecondsAbort(std::int64_t seconds) {
    return DateTime::UnixEpoch.AddSeconds(static_cast<double>(seconds));
}

DateTime FirstDayOfWeek(DateTime dateTime) {
    const int day = static_cast<int>(dateTime.DayOfWeek());
    // Sunday closes the week, so it goes back six days; the other days go back by their number
    // less one, Wednesday (3) by two.
    const int daysBack = dateTime.DayOfWeek() == engine::DayOfWeek::Sunday ? 6 : day - 1;
    return dateTime.AddDays(-daysBack);
}

DateTime LastDayOfWeek(DateTime dateTime) {
    return FirstDayOfWeek(dateTime).AddDays(7);
}

std::string ToOrdinalNumber(DateTime dateTime) {
    const int day = dateTime.Day();
    switch (day) {
        case 1:
        case 21:
        case 31:
            return engine::Format("{0}st", day);
        case 2:
        case 22:
            return engine::Format("{0}nd", day);
        case 3:
        case 23:
            return engine::Format("{0}rd", day);
        // 11, 12 and 13 land here too, so they get "th" despite their last digit.
        default:
            return engine::Format("{0}th", day);
    }
}

bool IsToday(DateTime dateTime) {
    // Comparing ticks leaves the kind of the two dates out of the result.
    return dateTime.Date().Ticks() == DateTime::Today().Ticks();
}

}  // namespace Orvanta::Core::Tools::Extensions
