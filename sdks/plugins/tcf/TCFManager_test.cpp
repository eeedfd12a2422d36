/*
 * Follows a consent string from the form that stores it to the plug-in that reads it, then checks
 * that a scripted failure throws.
 */
#include "sdks/plugins/tcf/TCFManager.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/consent/ConsentControl.h"
#include "sdks/consent/ConsentForm.h"
#include "sdks/plugins/tcf/TCFManagerControl.h"

namespace sdks::plugins {
namespace {

class TCFManagerTest : public engine::testing::AppFixture {};

TEST_F(TCFManagerTest, ReadsTheStringTheConsentFormStored) {
    EXPECT_FALSE(TCFManager::GetTCF());

    auto& consent = consent::ConsentControl::Current();
    consent.SetFormTcString("CPform");
    // AtOnce lets the form finish within the call below, so the string can be read without a Step.
    consent.PrivacyOptions().Succeed(Timing::AtOnce());
    consent::ConsentForm::ShowPrivacyOptionsForm([](std::optional<consent::FormError>) {});
    EXPECT_EQ(TCFManager::GetTCF(), "CPform");

    TCFManagerControl::Current().FailCalls("class not found");
    EXPECT_THROW(TCFManager::GetTCF(), SdkError);
}

}  // namespace
}  // namespace sdks::plugins
