#include "platform/consent/OrvantaLegal.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "platform/consent/testing/ScriptedGdprPlatform.h"

namespace Orvanta::Legal {
namespace {

class GdprWindow : public IGdprPlatformView {
  public:
    engine::Event<>& OnGdprWindowAccept() override { return accept; }
    void Show() override {}
    engine::Event<> accept;
};

using OrvantaLegalTest = engine::testing::AppFixture;

TEST_F(OrvantaLegalTest, ThePrivacyStepEndsAtOnceReportingTheStoredAcceptanceOnce) {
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
        window->accept.Invoke();  // a late accept does not report again

        EXPECT_EQ(calls, 1);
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
    EXPECT_FALSE(accepted);

    gate->Answer(true);
    EXPECT_EQ(shouldShowCalls, 1);
    EXPECT_FALSE(accepted) << "the step waits for the window";

    window->accept.Invoke();
    EXPECT_EQ(accepted, true) << "accepting stored 1 under the key";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gdpr_accept_value", 0), 1);
    EXPECT_EQ(window->accept.Count(), 0u) << "the accept handler is removed";
}

TEST_F(OrvantaLegalTest, TheGateMadeOnFirstUseReadsTheKeyInitializeWasGiven) {
    engine::PlayerPrefs::SetInt("custom_key", 1);
    std::optional<bool> accepted;
    OrvantaLegal::Initialize(nullptr, nullptr, false, nullptr, "custom_key", nullptr,
                             [&](bool value) { accepted = value; });
    EXPECT_EQ(accepted, true);
    EXPECT_TRUE(OrvantaLegal::GdprPlatform().IsGDPRAccepted());
}

}  // namespace
}  // namespace Orvanta::Legal
