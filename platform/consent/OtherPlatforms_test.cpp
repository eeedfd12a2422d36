/*
 * Drives the other gates and consent platforms directly, without OrvantaLegal. MaxSdkControl sets
 * what the mediation SDK reports, and RecordingAdsController records what reaches the ads side.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "platform/consent/OtherConsentPlatforms.h"
#include "platform/consent/OtherGdprPlatforms.h"
#include "platform/consent/testing/RecordingAdsController.h"
#include "sdks/mediation/MaxSdkControl.h"

namespace Orvanta::Legal {
namespace {

using sdks::mediation::MaxSdk;
using sdks::mediation::MaxSdkControl;
using OtherPlatformsTest = engine::testing::AppFixture;

TEST_F(OtherPlatformsTest, TheDefaultGateAsksForTheWindowUntilAcceptedOnce) {
    DefaultGdprPlatform gate("gdpr_accept_value");
    std::vector<bool> answers;
    gate.RequestToCheckShouldShowGDPR([&](bool show) { answers.push_back(show); });
    gate.OnGdprClickedAccept();
    // The same gate is asked again after the accept, so the answer turns from true to false.
    gate.RequestToCheckShouldShowGDPR([&](bool show) { answers.push_back(show); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gdpr_accept_value"), 1);
}

TEST_F(OtherPlatformsTest, TheMediationGateWaitsForTheSdkAndStoresItsConsentOnce) {
    auto& max = MaxSdkControl::Current();
    // Keeps the SDK short of initialised, so the request has to wait for the event.
    max.SetInitializing();
    max.SetUserConsentSet(true);
    ApplovinGdprPlatform gate("gdpr_accept_value");
    std::vector<bool> answers;
    gate.RequestToCheckShouldShowGDPR([&](bool show) { answers.push_back(show); });
    EXPECT_TRUE(answers.empty());

    // The first finish answers and removes the handler, so the second must add nothing to the
    // answers.
    max.FinishInitializing();
    max.FinishInitializing();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the initialised event is handled once";
    EXPECT_TRUE(gate.IsGDPRAccepted());
    EXPECT_EQ(MaxSdk::OnSdkInitializedEvent().Count(), 0u);

    // The gate reads the SDK's value anew on each request, so the stored acceptance goes from true
    // back to false.
    max.SetUserConsentSet(false);
    gate.RequestToCheckShouldShowGDPR([&](bool show) { answers.push_back(show); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "an initialised SDK answers at once";
    EXPECT_FALSE(gate.IsGDPRAccepted());
}

TEST_F(OtherPlatformsTest, TheMockupStartsAdsAtPreparationWithConsent) {
    auto ads = std::make_shared<testing::RecordingAdsController>();
    MockupConsentPlatform platform;
    // Set by hand, since the platform is made here without a container.
    platform.AdsController = ads;
    platform.PrepareConsent();
    EXPECT_FALSE(platform.IsConsentRegion());
    ASSERT_EQ(ads->InitializeCalls, 1);
    // The consent state and the activation are expected once the ad networks are ready, one of
    // each.
    ads->FinishInitializing();
    EXPECT_EQ(ads->ConsentStates, std::vector<bool>{true});
    EXPECT_EQ(ads->Activations, 1);
}

TEST_F(OtherPlatformsTest, TheMediationPlatformShowsItsFormOnlyInTheGdprGeography) {
    ApplovinConsentPlatform platform;
    std::vector<bool> answers;
    // No GDPR geography has been set yet, so this request reports false and shows no form.
    platform.ShowConsentFromSettings([&](bool shown) { answers.push_back(shown); });
    MaxSdkControl::Current().SetGeography(MaxSdk::UserGeography::Gdpr);
    EXPECT_TRUE(platform.IsConsentRegion());
    // Now the region matches and the form is shown, which gives true; the count of 1 below
    // confirms that the first request showed none.
    platform.ShowConsentFromSettings([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(MaxSdkControl::Current().CmpFormsShown(), 1);
    EXPECT_FALSE(platform.IsConsentNeed());
}

}  // namespace
}  // namespace Orvanta::Legal
