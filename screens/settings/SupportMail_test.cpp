/*
 * Compares the mail body and link with literals written out in full, then checks the gathering of
 * facts against a running app. The text tests use fixed sample facts, so they depend on neither
 * clock nor device. The last test sets values on the fixture's app and in the shared managers and
 * preferences, and expects to find them in the gathered record.
 */
#include "screens/settings/SupportMail.h"

#include <gtest/gtest.h>

#include <string>

#include "gametools/GameConstants.h"
#include "core/tools/SessionManager.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"

namespace Client::Scripts::Game {
namespace {

// The values hold spaces, slashes, colons and hyphens, which gives the escaping test something to
// work on. The A/B fields are not named here and so start empty.
SupportMailFacts SampleFacts() {
    return {.address = "help@example.org",
            .productName = "Word Game",
            .utcTime = "03/14/2026 09:26:53",
            .operatingSystem = "Android OS 14 / API-34",
            .deviceType = "Handheld",
            .deviceModel = "Pixel 8",
            .deviceId = "a1b2",
            .appVersion = "1.4.2",
            .buildNumber = "142",
            .sessionId = "s-7",
            .attributionUserId = "empty_user"};
}

TEST(SupportMailTest, TheBodyListsEveryFactOnItsOwnLineAndEndsWithoutALineFeed) {
    SupportMailFacts facts = SampleFacts();
    // Everything up to the optional line, ending in a line feed, so either the closing hyphens or
    // "User Info" can follow directly.
    const std::string common =
        "\n\n\n\n\n------DO NOT DELETE------\n"
        "UTC Time: 03/14/2026 09:26:53\n"
        "OS: Android OS 14 / API-34\n"
        "Device Type: Handheld\n"
        "Device Model: Pixel 8\n"
        "Device ID: a1b2\n"
        "App Version: 1.4.2(142)\n"
        "Session ID: s-7\n"
        "Adjust User ID: empty_user\n";
    EXPECT_EQ(BuildSupportMailBody(facts), common + "-------------------------");

    // A name without a group must leave the body unchanged; adding the group then puts the line
    // just before the closing hyphens.
    facts.abTestName = "onboarding";
    EXPECT_EQ(BuildSupportMailBody(facts), common + "-------------------------") << "the group is missing";
    facts.abGroupName = "b";
    EXPECT_EQ(BuildSupportMailBody(facts), common + "User Info: onboarding | b\n-------------------------");
}

TEST(SupportMailTest, TheAddressEscapesSubjectAndBodyWithSpacesAsPercentTwenty) {
    // Line feeds become "%0A", ":" "%3A", "/" "%2F" and the parentheses "%28" and "%29", while
    // hyphens, dots and the underscore stay. The "@" also stays, because the address is not
    // escaped.
    EXPECT_EQ(BuildSupportMailUrl(SampleFacts()),
              "mailto:help@example.org?subject=Word%20Game&body="
              "%0A%0A%0A%0A%0A------DO%20NOT%20DELETE------%0A"
              "UTC%20Time%3A%2003%2F14%2F2026%2009%3A26%3A53%0A"
              "OS%3A%20Android%20OS%2014%20%2F%20API-34%0A"
              "Device%20Type%3A%20Handheld%0A"
              "Device%20Model%3A%20Pixel%208%0A"
              "Device%20ID%3A%20a1b2%0A"
              "App%20Version%3A%201.4.2%28142%29%0A"
              "Session%20ID%3A%20s-7%0A"
              "Adjust%20User%20ID%3A%20empty_user%0A"
              "-------------------------");
}

class CurrentSupportMailFactsTest : public engine::testing::AppFixture {};

TEST_F(CurrentSupportMailFactsTest, TheFactsComeFromTheRunAndTheABTestOnlyWithBothPreferences) {
    app->GetPlatform().application.version = "2.0.1";
    app->GetPlatform().device.model = "Desk";
    Orvanta::Core::Tools::SessionManager::SetSessionID("session-3");
    namespace Keys = Client::GameConstants::PlayerPrefsKeys;
    // Only the group is stored at first, so the test's name must come back empty although half of
    // the pair exists.
    engine::PlayerPrefs::SetString(Keys::ABGroupName, "a");
    SupportMailFacts facts = CurrentSupportMailFacts();
    EXPECT_EQ(facts.address, Client::GameConstants::SupportMail());
    EXPECT_EQ(facts.productName, app->ProductName());
    EXPECT_EQ(facts.appVersion, "2.0.1");
    EXPECT_EQ(facts.deviceModel, "Desk");
    EXPECT_EQ(facts.sessionId, "session-3");
    EXPECT_EQ(facts.attributionUserId, "empty_user");
    EXPECT_FALSE(facts.abTestName.has_value());

    engine::PlayerPrefs::SetString(Keys::ABTestName, "t");
    // The record is a snapshot, so it has to be gathered again to see the name stored after the
    // first call.
    facts = CurrentSupportMailFacts();
    EXPECT_EQ(facts.abTestName, "t");
    EXPECT_EQ(facts.abGroupName, "a");
}

}  // namespace
}  // namespace Client::Scripts::Game
