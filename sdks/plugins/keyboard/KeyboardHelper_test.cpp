/*
 * Checks the height, the handle count and the failure switch through the control.
 */
#include "sdks/plugins/keyboard/KeyboardHelper.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/plugins/keyboard/KeyboardHelperControl.h"

namespace sdks::plugins {
namespace {

class KeyboardHelperTest : public engine::testing::AppFixture {
  protected:
    KeyboardHelperControl& control = KeyboardHelperControl::Current();
};

TEST_F(KeyboardHelperTest, AnswersNoKeyboardOnTheDesktopAndTheHeightATestSets) {
    KeyboardHelper helper;
    EXPECT_EQ(helper.getKeyboardHeight(), 0);
    control.SetKeyboardHeight(840);
    // The handle made before the change answers 840, and asking adds no handle, so the count stays
    // 1.
    EXPECT_EQ(helper.getKeyboardHeight(), 840);
    EXPECT_EQ(control.Handles(), 1);
}

TEST_F(KeyboardHelperTest, AFailingPluginCanNeitherBeMadeNorAsked) {
    // Made while calls still succeed, so that the failure of the method can be tested apart from
    // that of the constructor.
    KeyboardHelper helper;
    control.FailCalls("class not found");
    EXPECT_THROW(KeyboardHelper{}, SdkError);
    EXPECT_THROW(helper.getKeyboardHeight(), SdkError);
    EXPECT_EQ(control.Handles(), 1);
}

}  // namespace
}  // namespace sdks::plugins
