/*
 * Checks which of DDebug's log calls pass each threshold, and how a message gets its product tag
 * and is cut into parts. LogEveryKind sends one message through each of six calls, so the
 * threshold tests differ only in the level set beforehand, and a ScopedLogCapture holds what
 * reached the engine log. The splitting tests leave that log out: they hand DDebug a sender that
 * collects lines, or read the parts from GetSplitLongLog directly.
 */
#include "core/tools/DDebug.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using engine::LogLevel;

class DDebugTest : public engine::testing::AppFixture {
  protected:
    DDebugTest() : AppFixture(Options()) {}
    static engine::AppOptions Options() {
        engine::AppOptions options;
        // This name is the source of the "[Word Game] " tag that the expected lines carry.
        options.productName = "Word Game";
        return options;
    }

    void LogEveryKind() {
        DDebug::Log("debug line");
        DDebug::LogFormat("format {0}", 1);
        DDebug::LogWarning("warning line");
        DDebug::LogError("error line");
        DDebug::LogException(std::runtime_error("exception line"));
        DDebug::LogErrorFormat("error format {0}", "x");
    }

    engine::ScopedLogCapture capture;
};

TEST_F(DDebugTest, WritesNothingAtTheInitialThreshold) {
    EXPECT_EQ(DDebug::LogLevelType(), DDebug::LogLevel::None);
    LogEveryKind();
    EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(DDebugTest, WarningThresholdLetsWarningsAndErrorsThrough) {
    DDebug::SetLogLevelType(DDebug::LogLevel::Warning);
    LogEveryKind();
    EXPECT_FALSE(capture->Contains("debug line"));
    EXPECT_FALSE(capture->Contains("format 1"));
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "warning line"));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "error line"));
    EXPECT_TRUE(capture->Contains(LogLevel::Exception, "exception line"));
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "[Word Game] error format x"));
}

TEST_F(DDebugTest, DebugThresholdLetsEverythingThroughAtTheLevelOfItsName) {
    DDebug::SetLogLevelType(DDebug::LogLevel::Debug);
    LogEveryKind();
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "debug line"));
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "format 1"));
    // One entry for each call in LogEveryKind, so nothing is dropped or logged twice at this
    // threshold.
    EXPECT_EQ(capture->Entries().size(), 6u);

    DDebug::SetLogLevelType(DDebug::LogLevel::Error);
    // Without this the six entries above would be counted again below.
    capture->Clear();
    LogEveryKind();
    // LogError, LogException and LogErrorFormat remain; the warning and the two info lines are
    // held back.
    EXPECT_EQ(capture->Entries().size(), 3u);
}

TEST_F(DDebugTest, SplitsLongMessagesIntoNumberedParts) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> parts;
    };
    // The lengths sit around the limit of 50000: exactly full, one over, and two full parts with a
    // rest of 20000.
    for (const Case& c :
         {Case{50000, {50000}}, Case{50001, {50000, 1}}, Case{120000, {50000, 50000, 20000}}}) {
        std::vector<std::string> sent;
        DDebug::SendLogWithSplitLongMessage([&](const std::string& line) { sent.push_back(line); },
                                            std::string(c.length, 'a'));
        ASSERT_EQ(sent.size(), c.parts.size()) << c.length;
        // A message that fits carries the plain tag and no part number.
        if (c.parts.size() == 1) {
            EXPECT_EQ(sent[0], "[Word Game] " + std::string(c.length, 'a'));
            continue;
        }
        for (std::size_t k = 0; k < sent.size(); ++k) {
            // Numbers count from 1, as in "[Word Game]  1/2 " with two spaces after the tag. The
            // prefix comes on top of the 50000, so a full part is longer than that when sent.
            const std::string prefix =
                "[Word Game]  " + std::to_string(k + 1) + "/" + std::to_string(c.parts.size()) + " ";
            EXPECT_EQ(sent[k], prefix + std::string(c.parts[k], 'a')) << c.length << " part " << k;
        }
    }
}

TEST_F(DDebugTest, CountsUtf16UnitsAndKeepsSurrogatePairsWhole) {
    // "é" is one unit in two bytes; the emoji two units in four bytes.
    const std::string accented = std::string(49999, 'a') + "é";
    // 49999 letters and "é" make 50001 bytes but 50000 units, so counting bytes would wrongly give
    // two parts.
    EXPECT_EQ(DDebug::GetSplitLongLog(accented).size(), 1u);

    const std::string emoji = "\xF0\x9F\x98\x80";
    const auto parts = DDebug::GetSplitLongLog(std::string(49999, 'a') + emoji + "b");
    ASSERT_EQ(parts.size(), 2u);
    // A cut at 50000 would fall between the emoji's two units, so the first part ends one unit
    // early and the emoji opens the second.
    EXPECT_EQ(parts[0], std::string(49999, 'a'));
    EXPECT_EQ(parts[1], emoji + "b");
}

TEST_F(DDebugTest, EmptyAndNonTextMessagesAreOnePart) {
    std::vector<std::string> sent;
    const auto sender = [&](const std::string& line) { sent.push_back(line); };
    DDebug::SendLogWithSplitLongMessage(sender, "");
    DDebug::SendLogWithSplitLongMessage(sender, 42);
    EXPECT_EQ(sent, (std::vector<std::string>{"[Word Game] ", "[Word Game] 42"}));
    EXPECT_EQ(DDebug::GetSplitLongLog(true), std::vector<std::string>{"True"});

    // An empty sender has to be tolerated: an exception escaping here would fail the test.
    DDebug::SendLogWithSplitLongMessage(DDebug::LogSender{}, "nobody hears this");
}

}  // namespace
}  // namespace Orvanta::Core::Tools
