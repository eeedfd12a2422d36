#include "sdks/firebase/FirebaseMessaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/tasks/MainThreadQueue.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/MessagingControl.h"

namespace sdks::firebase {
namespace {

class FirebaseMessagingTest : public engine::testing::AppFixture {
  protected:
    MessagingControl& control = MessagingControl::Current();
    std::vector<std::string> received;

    void ListenOnMainThread() {
        FirebaseMessaging::TokenReceived().Add([this](const std::string& token) {
            engine::RunOnMainThread([this, token] { received.push_back(token); });
        });
    }
};

TEST_F(FirebaseMessagingTest, SwitchingRegistrationOnDeliversTheTokenOnce) {
    control.SetToken("push-token");
    ListenOnMainThread();
    FirebaseMessaging::SetTokenRegistrationOnStartEnabled(true);
    EXPECT_TRUE(received.empty());
    Step();
    EXPECT_EQ(received, std::vector<std::string>{"push-token"});

    FirebaseMessaging::SetTokenRegistrationOnStartEnabled(true);
    Steps(3);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(control.RegistrationOnStartEnabled());
}

TEST_F(FirebaseMessagingTest, TheTokenCanArriveOnAnotherThread) {
    control.Registration().Succeed(Timing::OtherThread());
    std::atomic<bool> offMain = false;
    FirebaseMessaging::TokenReceived().Add([&](const std::string&) { offMain = !engine::IsMainThread(); });
    ListenOnMainThread();
    FirebaseMessaging::SetTokenRegistrationOnStartEnabled(true);
    StepUntil([&] { return !received.empty(); });
    EXPECT_TRUE(offMain);
}

TEST_F(FirebaseMessagingTest, GetTokenAnswersTheTokenOrFails) {
    control.SetToken("abc");
    engine::Task<std::string> token = FirebaseMessaging::GetTokenAsync();
    Step();
    EXPECT_EQ(token.GetResult(), "abc");

    control.GetToken().Fail("no play services", Timing::AtOnce());
    EXPECT_THROW(FirebaseMessaging::GetTokenAsync().GetResult(), SdkError);
}

TEST_F(FirebaseMessagingTest, ARenewedTokenIsRaisedAgain) {
    ListenOnMainThread();
    control.ReceiveToken("renewed");
    EXPECT_EQ(received, std::vector<std::string>{"renewed"});
    engine::Task<std::string> token = FirebaseMessaging::GetTokenAsync();
    Step();
    EXPECT_EQ(token.GetResult(), "renewed");
}

}  // namespace
}  // namespace sdks::firebase
