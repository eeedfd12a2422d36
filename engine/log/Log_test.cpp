/*
 * Checks that a scoped capture records levels and formatted exception text, and that recording
 * stops when its scope ends.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(LogTest, CaptureSeesLevelsAndExceptionText) {
    ScopedLogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Exception(std::runtime_error("boom"), "Loader");

    EXPECT_TRUE(capture->Contains(LogLevel::Info, "hello"));
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "careful"));
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "Loader: boom"));
    EXPECT_FALSE(capture->Contains(LogLevel::Error, "hello"));
}

TEST(LogTest, CaptureEndsWithItsScope) {
    std::shared_ptr<CapturingLogSink> sink;
    {
        ScopedLogCapture capture;
        // This second owner keeps the sink readable after the capture is gone.
        sink = capture.Sink().shared_from_this();
        Log::Info("inside");
    }
    Log::Info("outside");
    // Only "inside" counts, as the sink was unregistered before "outside" was logged.
    EXPECT_EQ(sink->Entries().size(), 1u);
}

}  // namespace
}  // namespace engine
