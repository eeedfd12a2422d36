#include "platform/consent/OrvantaLegal.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"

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
        OrvantaLegal::Initialize(window, nullptr, false, nullptr, "gdpr_accept_value", nullptr, [&](bool value) {
            ++calls;
            accepted = value;
        });
        window->accept.Invoke();  // a late accept does not report again

        EXPECT_EQ(calls, 1);
        EXPECT_EQ(accepted, stored == 1);
    }
}

}  // namespace
}  // namespace Orvanta::Legal
