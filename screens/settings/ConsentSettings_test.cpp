/*
 * Checks that ConsentSettings takes the region from the consent platform and runs the caller's
 * action only after an agreed form. The fixture installs a stub platform in OrvantaLegal; the test
 * changes its fields between calls and reads its records afterwards.
 */
#include "screens/settings/ConsentSettings.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "platform/consent/OrvantaLegal.h"

namespace Client::Scripts::Game {
namespace {

// A consent platform whose region and privacy-options answer the test sets.
class AnsweringPlatform final : public Orvanta::Legal::AConsentPlatform {
  public:
    bool IsConsentRegion() override { return region; }
    bool IsConsentNeed() override { return false; }
    void PrepareConsent() override {}
    void ShowConsent(std::function<void(bool)>) override {}
    void ShowConsentFromSettings(std::function<void(bool)> onSuccess) override {
        ++shown;
        // Records whether a callback came at all, which tells a null passed through from an empty
        // action wrapped in a lambda.
        withCallback.push_back(static_cast<bool>(onSuccess));
        // Answers before returning, so the test can check results at once.
        if (onSuccess)
            onSuccess(agreed);
    }
    bool region = false;
    bool agreed = true;
    int shown = 0;
    std::vector<bool> withCallback;
};

class ConsentSettingsTest : public engine::testing::AppFixture {
  protected:
    // Members are initialised before the constructor's body runs, so the platform already exists
    // here.
    ConsentSettingsTest() { Orvanta::Legal::OrvantaLegal::UseConsentPlatform(platform); }

    std::shared_ptr<AnsweringPlatform> platform = std::make_shared<AnsweringPlatform>();
    ConsentSettings consent;
};

TEST_F(ConsentSettingsTest, AnswersThroughTheConsentManager) {
    EXPECT_FALSE(consent.IsConsentRegion());
    platform->region = true;
    EXPECT_TRUE(consent.IsConsentRegion());

    int successes = 0;
    consent.ShowConsentFromSettings([&] { ++successes; });
    platform->agreed = false;
    consent.ShowConsentFromSettings([&] { ++successes; });
    consent.ShowConsentFromSettings(nullptr);
    // Three forms were shown, but only the first counts as a success: the second was refused and
    // the third had no action.
    EXPECT_EQ(platform->shown, 3);
    EXPECT_EQ(successes, 1) << "only an agreed form runs the action";
    EXPECT_EQ(platform->withCallback, (std::vector<bool>{true, true, false})) << "no action, no callback";
}

}  // namespace
}  // namespace Client::Scripts::Game
