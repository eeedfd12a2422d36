/*
 * Tests the date preference against the fixture's store: how it handles an entry that holds no
 * date, and whether ticks and kind survive a write and a read. Values are read back through a
 * newly built object with the same key, so a value held by the writing object cannot satisfy the
 * check.
 */
#include "core/tools/PrefsDateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "data/prefs/testing/PrefsFixture.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using PrefsDateTimeTest = testing::PrefsFixture;

TEST_F(PrefsDateTimeTest, ASetBeforeAnyReadDoesNotLoadTheOldEntry) {
    Store().SetString("date", "not a date");
    {
        engine::ScopedLogCapture log;
        // The stored text holds no date, so MaxValue can only come from the default passed here.
        EXPECT_EQ(PrefsDateTime("date", engine::DateTime::MaxValue).Value(), engine::DateTime::MaxValue);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "\"date\""));
    }
    PrefsDateTime date("date");
    const engine::DateTime value(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // Nothing has read this object yet; the fresh object below then shows that the unreadable text
    // was replaced in the store.
    date.Set(value);
    EXPECT_EQ(date.Value(), value);
    EXPECT_EQ(PrefsDateTime("date").Value(), value);
}

TEST_F(PrefsDateTimeTest, DatesKeepTheirTicksAndKind) {
    const engine::DateTime utc(2025, 12, 31, 23, 59, 59, engine::DateTimeKind::Utc);
    PrefsDateTime("utc").Set(utc);
    EXPECT_EQ(Flushed().GetString("utc"), std::to_string(utc.ToBinary()));
    const engine::DateTime read = PrefsDateTime("utc").Value();
    EXPECT_EQ(read.Ticks(), utc.Ticks());
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Utc);

    const engine::DateTime plain(2024, 2, 29);
    PrefsDateTime("plain").Set(plain);
    EXPECT_EQ(PrefsDateTime("plain").Value().Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_EQ(PrefsDateTime("plain").Value().Ticks(), plain.Ticks());

    EXPECT_EQ(PrefsDateTime("missing").Value(), engine::DateTime{});
    EXPECT_EQ(PrefsDateTime("missing", utc).Value(), utc);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
