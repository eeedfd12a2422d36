#include "screens/settings/ConsentSettings.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/consent/ConsentInformation.h"

namespace Client::Scripts::Game {
namespace {

using sdks::consent::ConsentControl;

class ConsentSettingsTest : public engine::testing::AppFixture {
  protected:
    // Asks the platform where the player is and waits for its answer.
    void Update() {
        bool answered = false;
        sdks::consent::ConsentInformation::Update({}, [&](auto) { answered = true; });
        StepUntil([&] { return answered; });
    }

    ConsentSettings consent;
};

TEST_F(ConsentSettingsTest, AConsentRegionIsWhereThePlatformFoundConsentRequired) {
    EXPECT_FALSE(consent.IsConsentRegion()) << "before the platform answered";
    Update();
    EXPECT_FALSE(consent.IsConsentRegion());
    ConsentControl::Current().SetConsentRequired(true);
    Update();
    EXPECT_TRUE(consent.IsConsentRegion());
}

TEST_F(ConsentSettingsTest, TheFormsAnswerReachesTheMainThreadAndAFailureIsOnlyLogged) {
    int successes = 0;
    consent.ShowConsentFromSettings([&] { ++successes; });
    StepUntil([&] { return successes == 1; });
    EXPECT_EQ(ConsentControl::Current().PrivacyFormsShown(), 1);

    engine::ScopedLogCapture log;
    ConsentControl::Current().PrivacyOptions().FailOnce({3, "no form"});
    consent.ShowConsentFromSettings([&] { ++successes; });
    StepUntil([&] { return log->Contains(engine::LogLevel::Error, "no form"); });
    EXPECT_EQ(successes, 1);
    consent.ShowConsentFromSettings(nullptr);  // no action given
    StepUntil([&] { return ConsentControl::Current().PrivacyFormsShown() == 3; });
}

}  // namespace
}  // namespace Client::Scripts::Game
