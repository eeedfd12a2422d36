/*
 * Runs the height provider against the plug-in's control object, which sets the height, makes
 * calls fail and counts the class handles. One test covers sharing between instances, the other
 * failure followed by recovery.
 */
#include "keyboard/height/KeyboardHeightProvider.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "keyboard/height/AndroidKeyboardHeightProvider.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/keyboard/KeyboardHelperControl.h"

namespace Client::Scripts::Keyboard {
namespace {

class KeyboardHeightProviderTest : public engine::testing::AppFixture {
  protected:
    sdks::plugins::KeyboardHelperControl& plugin = sdks::plugins::KeyboardHelperControl::Current();
};

TEST_F(KeyboardHeightProviderTest, OneProviderAndOneClassHandleServeTheWholeApp) {
    IKeyboardHeightProvider& provider = KeyboardHeightProvider::GetProvider();
    EXPECT_EQ(&KeyboardHeightProvider::GetProvider(), &provider);
    EXPECT_NE(dynamic_cast<AndroidKeyboardHeightProvider*>(&provider), nullptr);

    EXPECT_EQ(provider.GetKeyboardHeight(), 0);  // the desktop has no system keyboard
    plugin.SetKeyboardHeight(912);
    EXPECT_EQ(provider.GetKeyboardHeight(), 912);
    // Made directly, not through GetProvider(), yet it finds the handle already in the App's
    // state, so the count stays at 1.
    AndroidKeyboardHeightProvider another;
    EXPECT_EQ(another.GetKeyboardHeight(), 912);
    EXPECT_EQ(plugin.Handles(), 1);
}

TEST_F(KeyboardHeightProviderTest, AnUnreachableClassIsWarnedAboutFailsEachQuestionAndIsTriedAgain) {
    engine::ScopedLogCapture log;
    // Must come before the first GetProvider(), because that call runs the constructor whose
    // warning is checked below.
    plugin.FailCalls("ClassNotFoundException");
    IKeyboardHeightProvider& provider = KeyboardHeightProvider::GetProvider();
    EXPECT_TRUE(log->Contains("com.orvanta.quintavo.keyboard.KeyboardHelper is not reachable"));
    EXPECT_THROW(provider.GetKeyboardHeight(), sdks::SdkError);
    // Neither the constructor nor the failed question left a handle behind, so the question after
    // recovery has to create one.
    EXPECT_EQ(plugin.Handles(), 0);

    plugin.FailCalls(std::nullopt);
    plugin.SetKeyboardHeight(300);
    EXPECT_EQ(provider.GetKeyboardHeight(), 300);
    EXPECT_EQ(plugin.Handles(), 1);
}

}  // namespace
}  // namespace Client::Scripts::Keyboard
