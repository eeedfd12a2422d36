/*
 * Checks how the privacy step ends and what then reaches the consent platform, using a window
 * whose accept event the tests raise themselves. The default gate answers false at once, so most
 * of the flow has finished when Initialize returns; the test with ScriptedGdprPlatform holds the
 * answer back to look at the steps in between. Replacement gates and platforms are therefore put
 * in place before Initialize is called.
 */
#include "platform/consent/OrvantaLegal.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "platform/consent/GoogleConsentPlatform.h"
#include "platform/consent/testing/ScriptedGdprPlatform.h"

namespace Orvanta::Legal {
namespace {

// The accept event is public, so a test can raise it in the player's place and count the handlers
// left on it.
class GdprWindow : public IGdprPlatformView {
  public:
    engine::Event<>& OnGdprWindowAccept() override { return accept; }
    void Show() override {}
    engine::Event<> accept;
};

// A consent platform that raises the form events it was handed when told to.
class FormEventsPlatform : public AConsentPlatform {
  public:
    bool IsConsentRegion() override { return true; }
    bool IsConsentNeed() override { return false; }
    void PrepareConsent() override { ++prepared; }
    void ShowConsent(std::function<void(bool)>) override {}
    void ShowConsentFromSettings(std::function<void(bool)> onSuccess) override {
        // Notes only whether a callback was given; it is not called.
        settingsCallbacks.push_back(static_cast<bool>(onSuccess));
        RaiseConsentFormShown();
        RaiseConsentFormClosed();
    }
    int prepared = 0;
    std::vector<bool> settingsCallbacks;
};

using OrvantaLegalTest = engine::testing::AppFixture;

TEST_F(OrvantaLegalTest, ThePlatformGetsTheHandlersSubscribedBeforeConsentIsPrepared) {
    auto platform = std::make_shared<FormEventsPlatform>();
    // Installed first, because Initialize prepares consent on the installed platform before it
    // returns.
    OrvantaLegal::UseConsentPlatform(platform);
    int before = 0, after = 0, shown = 0;
    OrvantaLegal::OnConsentFormClosed().Add([&] { ++before; });
    OrvantaLegal::OnConsentFormShown().Add([&] { ++shown; });
    OrvantaLegal::Initialize("gdpr_accept_value", nullptr, nullptr);
    EXPECT_EQ(platform->prepared, 1) << "the end of the privacy step prepares consent";
    // Added once the handlers have been copied, so the two forms below must leave this count at 0
    // while the earlier handlers reach 2.
    OrvantaLegal::OnConsentFormClosed().Add([&] { ++after; });

    OrvantaLegal::ShowConsentFromSettings(nullptr);
    OrvantaLegal::ShowConsentFromSettings(nullptr);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(after, 0) << "subscribed after the copy was taken";
    EXPECT_EQ(platform->settingsCallbacks, (std::vector<bool>{false, false}));
    EXPECT_TRUE(OrvantaLegal::IsConsentRegion());
}

TEST_F(OrvantaLegalTest, ThePlatformMadeBeforeInitializeKeepsNoErrorViewBlockedFlowOrDayCount) {
    // This first question already builds the default consent platform, before an error view, flag
    // or day count has been stored.
    EXPECT_TRUE(OrvantaLegal::IsConsentRegion()) << "nothing known yet counts as a consent region";
    auto& platform = dynamic_cast<GoogleConsentPlatform&>(OrvantaLegal::ConsentPlatform());
    // The flag and the day count reach the state here, but the platform has taken its values
    // already and is not made again.
    OrvantaLegal::Initialize(
        nullptr, nullptr, true, [] { return 0; }, "gdpr_accept_value", nullptr, nullptr);
    EXPECT_EQ(&OrvantaLegal::ConsentPlatform(), &platform) << "made once";
    engine::PlayerPrefs::SetString(GoogleConsentPlatform::PREF_CMP_KEY, "CP-stored");
    EXPECT_TRUE(platform.CanInitializeAds()) << "no day count: a partial consent never expires";
    EXPECT_TRUE(OrvantaLegal::IdfaHelper().ATTSuccess());
    EXPECT_FALSE(OrvantaLegal::IsIdfaNeed());
    EXPECT_EQ(&OrvantaLegal::IdfaHelper(), &OrvantaLegal::IdfaHelper());
}

TEST_F(OrvantaLegalTest, ThePrivacyStepEndsAtOnceReportingTheStoredAcceptanceOnce) {
    // Both rounds share one App and so one gate, made in the first. The second round shows that
    // this gate sees the newly stored value: 0 is reported as false, then 1 as true.
    for (int stored : {0, 1}) {
        engine::PlayerPrefs::SetInt("gdpr_accept_value", stored);
        auto window = std::make_shared<GdprWindow>();
        int calls = 0;
        std::optional<bool> accepted;
        OrvantaLegal::Initialize(window, nullptr, false, nullptr, "gdpr_accept_value", nullptr,
                                 [&](bool value) {
                                     ++calls;
                                     accepted = value;
                                 });
        // The handler is still on the window, so this runs the end of the step again, but the
        // accepted callback was taken out of the state the first time.
        window->accept.Invoke();  // a late accept does not report again

        EXPECT_EQ(calls, 1);
        // An empty optional equals neither true nor false, so this also fails when no report came.
        EXPECT_EQ(accepted, stored == 1);
    }
}

TEST_F(OrvantaLegalTest, AGateThatAsksForTheWindowEndsTheStepWhenThePlayerAccepts) {
    auto gate = std::make_shared<testing::ScriptedGdprPlatform>("gdpr_accept_value");
    OrvantaLegal::UseGdprPlatform(gate);
    auto window = std::make_shared<GdprWindow>();
    int shouldShowCalls = 0;
    std::optional<bool> accepted;
    OrvantaLegal::Initialize(
        window, nullptr, true, nullptr, "gdpr_accept_value", [&] { ++shouldShowCalls; },
        [&](bool value) { accepted = value; });
    ASSERT_TRUE(gate->IsAsked());
    // Checks that the optional is empty, meaning nothing was reported yet, and not that it holds
    // false.
    EXPECT_FALSE(accepted);

    gate->Answer(true);
    EXPECT_EQ(shouldShowCalls, 1);
    EXPECT_FALSE(accepted) << "the step waits for the window";

    // Within this one call the gate stores 1, the handler is removed and the callback receives the
    // stored result.
    window->accept.Invoke();
    EXPECT_EQ(accepted, true) << "accepting stored 1 under the key";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gdpr_accept_value", 0), 1);
    EXPECT_EQ(window->accept.Count(), 0u) << "the accept handler is removed";
}

TEST_F(OrvantaLegalTest, TheGateMadeOnFirstUseReadsTheKeyInitializeWasGiven) {
    // Only this key is set to 1 and no gate exists yet, so a report of true shows that the gate
    // was built over the key passed below.
    engine::PlayerPrefs::SetInt("custom_key", 1);
    std::optional<bool> accepted;
    OrvantaLegal::Initialize(nullptr, nullptr, false, nullptr, "custom_key", nullptr,
                             [&](bool value) { accepted = value; });
    EXPECT_EQ(accepted, true);
    EXPECT_TRUE(OrvantaLegal::GdprPlatform().IsGDPRAccepted());
}

}  // namespace
}  // namespace Orvanta::Legal
