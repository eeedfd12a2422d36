/*
 * Drives LocaleTool through a fake locale plug-in whose text each test changes between calls. That
 * shows which results are cached and which are read again, and where a failure ends up: with the
 * reporter, with the caller or in the log.
 */
#include "core/tools/LocaleTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/NonFatalErrors.h"
#include "core/tools/testing/DeviceFixture.h"
#include "core/tools/testing/FakePlugins.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::Tools {
namespace {

class RecordingReporter final : public INonFatalErrorReporter {
  public:
    // Keeps a copy of the message, since the exception object is gone once its handler ends.
    void LogException(const std::exception& error) override { reports.push_back(error.what()); }
    std::vector<std::string> reports;
};

class LocaleToolTest : public testing::DeviceFixture {
  protected:
    testing::InstalledFakePlugins plugins;
    RecordingReporter reporter;
    // Declared after reporter, so it is destroyed before it and the reporter outlives its
    // installation.
    ScopedNonFatalErrorReporter installReporter{reporter};
    engine::ScopedLogCapture log;
};

TEST_F(LocaleToolTest, TheLocaleTextSplitsIntoLanguageAndRegion) {
    EXPECT_EQ(LocaleTool::GetLocale(), "en");
    EXPECT_EQ(LocaleTool::GetRegion(), "US");
    EXPECT_EQ(LocaleTool::GetFullLocale(), "en_US");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Locale: en"));

    // Changed after the first successful read, so the cached language and the fresh region now
    // differ.
    plugins.locale->locale = "tr_TR";
    EXPECT_EQ(LocaleTool::GetLocale(), "en") << "the language is kept for the run";
    EXPECT_EQ(LocaleTool::GetRegion(), "TR") << "the region is asked each time";
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(LocaleToolTest, APluginFailureGivesNoLanguageAndIsReportedWhileTheOthersPassItOn) {
    plugins.locale->locale.reset();
    EXPECT_EQ(LocaleTool::GetLocale(), "");
    EXPECT_EQ(reporter.reports, std::vector<std::string>{"The locale plug-in failed."});
    EXPECT_THROW(LocaleTool::GetRegion(), std::runtime_error);
    EXPECT_THROW(LocaleTool::GetFullLocale(), std::runtime_error);

    // One character is too short for a language code, which counts as a failure and adds the
    // second report.
    plugins.locale->locale = "e";
    EXPECT_EQ(LocaleTool::GetLocale(), "");
    EXPECT_EQ(reporter.reports.size(), 2u);
    plugins.locale->locale = "de";
    EXPECT_EQ(LocaleTool::GetLocale(), "de") << "a failure is not kept";
    EXPECT_THROW(LocaleTool::GetRegion(), engine::ArgumentError);
    // The separator alone satisfies the length check, and the text after it is empty.
    plugins.locale->locale = "de_";
    EXPECT_EQ(LocaleTool::GetRegion(), "");
}

TEST_F(LocaleToolTest, WithoutAReporterAFailureGoesToTheLog) {
    INonFatalErrorReporter* previous = NonFatalErrors::Install(nullptr);
    plugins.locale->locale.reset();
    EXPECT_EQ(LocaleTool::GetLocale(), "");
    // Puts the fixture's reporter back before the log is checked.
    NonFatalErrors::Install(previous);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "The locale plug-in failed."));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
