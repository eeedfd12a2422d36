/*
 * Exercises the desktop address opener, share sheet and alert dialogs mostly through the log lines
 * they write, and the fake platform through what its services record. Alerts are kept in a pending
 * list until a test answers them by index, which is how callbacks are driven without a user.
 */
#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/platform/AlertDialogs.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/testing/FakePlatform.h"

namespace engine {
namespace {

TEST(DesktopUrlOpenerTest, PassesTheAddressToTheCommandAndLogsIt) {
    ScopedLogCapture capture;
    // The command "true" ignores its arguments and succeeds, so nothing really opens. The space,
    // semicolon and $(...) would matter to a shell; here they have to reach the log unchanged and
    // cause no warning.
    DesktopUrlOpener("true").OpenUrl("mailto:support@example.com?subject=a b;$(reboot)");
    EXPECT_TRUE(capture->Contains(LogLevel::Info,
                                  "Opening address: mailto:support@example.com?subject=a b;$(reboot)"));
    EXPECT_EQ(capture->Count(LogLevel::Warning), 0u);

    // OpenUrl waits for its helper process to report whether the command started, so the warning
    // is already logged when it returns.
    DesktopUrlOpener("quintavo-no-such-command").OpenUrl("https://example.com");
    EXPECT_TRUE(capture->Contains(LogLevel::Warning, "Cannot open address with quintavo-no-such-command"));
}

TEST(LoggingShareSheetTest, LogsTheText) {
    ScopedLogCapture capture;
    LoggingShareSheet().ShareText("A fact\n\nPlay too!");
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "Share: A fact\n\nPlay too!"));
}

TEST(LoggedAlertDialogsTest, DialogsWaitForTheirAnswerInShowingOrder) {
    ScopedLogCapture capture;
    LoggedAlertDialogs dialogs;
    std::vector<std::string> answers;
    dialogs.Show({"Quit", "Leave the game?", "Yes", "No"}, [&](AlertButton button) {
        answers.push_back(button == AlertButton::Positive ? "quit yes" : "quit no");
    });
    // With nullopt as its last text this dialog has no negative button, which the first throw
    // below relies on.
    dialogs.Show({"Info", "Saved.", "OK", std::nullopt}, [&](AlertButton) { answers.push_back("info"); });
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "Alert: Quit: Leave the game? [Yes] [No]"));
    ASSERT_EQ(dialogs.Pending().size(), 2u);
    EXPECT_EQ(dialogs.Pending()[1].title, "Info");

    // The refused answer must leave the dialog pending, since it is answered properly two lines
    // on.
    EXPECT_THROW(dialogs.Answer(1, AlertButton::Negative), ArgumentError);
    dialogs.Answer(0, AlertButton::Negative);
    // Index 0 is now "Info": answering "Quit" removed it and moved the rest up.
    dialogs.Answer(0, AlertButton::Positive);
    EXPECT_EQ(answers, (std::vector<std::string>{"quit no", "info"}));
    EXPECT_TRUE(dialogs.Pending().empty());
    EXPECT_THROW(dialogs.Answer(0, AlertButton::Positive), ArgumentError);
}

TEST(FakePlatformTest, ServicesAreTheReachableFakes) {
    FakePlatform fake;
    fake.platform.urlOpener->OpenUrl("https://example.com/terms");
    fake.platform.shareSheet->ShareText("shared");
    // No callback is given; the dialog is only shown, never answered.
    fake.platform.alerts->Show({"t", "m", "OK", std::nullopt}, nullptr);
    EXPECT_EQ(fake.urlOpener->Opened(), (std::vector<std::string>{"https://example.com/terms"}));
    EXPECT_EQ(fake.shareSheet->Shared(), (std::vector<std::string>{"shared"}));
    EXPECT_EQ(fake.alerts->Pending().size(), 1u);
    EXPECT_EQ(fake.platform.device.language, SystemLanguage::English);
    EXPECT_FALSE(fake.platform.screen.IsTablet());
}

}  // namespace
}  // namespace engine
