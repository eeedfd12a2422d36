/*
 * Builds a day's daily puzzle as a protobuf message, turns such a message into its JSON document,
 * and gives the paths keyed by the same zero-padded day text as the document's key.
 */
#include "services/daily/testing/DailyDocuments.h"

#include <cstdio>

#include "engine/json/Json.h"
#include "engine/time/TimestampConversion.h"
#include "model/records/ServerResponseDailyData.h"
#include "services/themes/testing/ThemeDocuments.h"

namespace Client::Scripts::DataManger::testing {

namespace pb = com::orvanta::quintavo;

namespace {

std::string DayText(engine::DateTime day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
    return text;
}

}  // namespace

// The key is midnight UTC of the day, whatever time of day is passed in.
pb::DailyData Daily(engine::DateTime day, int levelCount, std::int64_t lastUpdateMs) {
    pb::DailyData daily;
    *daily.mutable_key() =
        engine::ToTimestamp(engine::DateTime(day.Year(), day.Month(), day.Day(), 0, 0, 0, engine::DateTimeKind::Utc));
    daily.set_name("Day " + DayText(day));
    daily.set_lang("en");
    // Milliseconds are split into whole seconds and nanoseconds: 1500 becomes 1 s and 500000000
    // ns.
    daily.mutable_lastupdate()->set_seconds(lastUpdateMs / 1000);
    daily.mutable_lastupdate()->set_nanos(static_cast<std::int32_t>(lastUpdateMs % 1000) * 1000000);
    // 2024-03-05 gives 202403050, so its levels count up from there; an eleventh level would reach
    // the first number of 2024-03-06.
    const std::int64_t base = (day.Year() * 10000 + day.Month() * 100 + day.Day()) * 10;
    for (int i = 0; i < levelCount; ++i)
        *daily.add_levels() = Level(base + i, "SOLUTION" + std::to_string(i), {"one", "two"});
    return daily;
}

std::string DailyDocument(const pb::DailyData& daily) {
    using Client::Scripts::React::ServerResponses::ServerResponseDailyData;
    ServerResponseDailyData record;
    record.Key = DayText(engine::FromTimestamp(daily.key()));
    record.Name = daily.name();
    // Joins the two parts back into milliseconds; anything finer than a millisecond is dropped.
    record.LastUpdate = daily.lastupdate().seconds() * 1000 + daily.lastupdate().nanos() / 1000000;
    record.Lang = daily.lang();
    record.Levels = LevelRecords(daily.levels());
    return engine::json::ToJson(record);
}

std::string DailyPath(engine::DateTime day) {
    return "db/dailygroup/d/" + DayText(day);
}

std::string DailyStampPath(engine::DateTime day) {
    return DailyPath(day) + "/lastupdate";
}

}  // namespace Client::Scripts::DataManger::testing
