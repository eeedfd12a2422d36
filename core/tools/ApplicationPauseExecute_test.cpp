#include "core/tools/ApplicationPauseExecute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

using Calls = std::vector<std::string>;

class ApplicationPauseExecuteTest : public engine::testing::AppFixture {
  protected:
    ApplicationPauseExecute* FindExecute() {
        return app->Scenes().FindObjectOfType<ApplicationPauseExecute>();
    }
    Calls calls;
};

TEST_F(ApplicationPauseExecuteTest, AddingAHandlerMakesThePersistentObject) {
    auto handler = +[] {};
    ApplicationPauseExecute::OnApplicationPauseEvent().Remove(handler);
    EXPECT_EQ(FindExecute(), nullptr);
    ApplicationPauseExecute::OnApplicationPauseEvent().Add(handler);
    ASSERT_NE(FindExecute(), nullptr);
    EXPECT_EQ(FindExecute()->Name(), "ApplicationPauseExecute");
}

TEST_F(ApplicationPauseExecuteTest, RaisesPauseResumeAndFocusAtOnce) {
    ApplicationPauseExecute::OnApplicationPauseEvent().Add([this] { calls.push_back("pause"); });
    ApplicationPauseExecute::OnApplicationUnpauseEvent().Add([this] { calls.push_back("unpause"); });
    ApplicationPauseExecute::OnApplicationFocusEvent().Add(
        [this](bool focused) { calls.push_back(focused ? "focus" : "no focus"); });
    Step();

    app->SetPaused(true);
    EXPECT_EQ(calls, (Calls{"pause"}));
    app->SetPaused(false);
    app->SetFocus(false);
    app->SetFocus(true);
    EXPECT_EQ(calls, (Calls{"pause", "unpause", "no focus", "focus"}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools
