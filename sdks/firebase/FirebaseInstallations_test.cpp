#include "sdks/firebase/FirebaseInstallations.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/InstallationsControl.h"

namespace sdks::firebase {
namespace {

class FirebaseInstallationsTest : public engine::testing::AppFixture {
  protected:
    FirebaseInstallations& installations = FirebaseInstallations::DefaultInstance();
    InstallationsControl& control = InstallationsControl::Current();

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
};

TEST_F(FirebaseInstallationsTest, TheIdStaysUntilTheInstallationIsDeleted) {
    std::string id = Await(installations.GetIdAsync());
    EXPECT_EQ(id.size(), 22u);
    EXPECT_EQ(Await(installations.GetIdAsync()), id);

    Await(installations.DeleteAsync());
    EXPECT_NE(Await(installations.GetIdAsync()), id);
    EXPECT_EQ(control.Deletions(), 1);
}

TEST_F(FirebaseInstallationsTest, AForcedRefreshMakesANewTokenThatIsNeverLogged) {
    engine::ScopedLogCapture log;
    std::string first = Await(installations.GetTokenAsync(false));
    EXPECT_EQ(Await(installations.GetTokenAsync(false)), first);
    std::string refreshed = Await(installations.GetTokenAsync(true));
    EXPECT_NE(refreshed, first);
    EXPECT_FALSE(log->Contains(first));
    EXPECT_FALSE(log->Contains(refreshed));
}

TEST_F(FirebaseInstallationsTest, ScriptedAnswersFailOrComeFromAnotherThread) {
    control.GetId().FailOnce("service unavailable", Timing::AfterFrames(2));
    engine::Task<std::string> failing = installations.GetIdAsync();
    Step();
    EXPECT_FALSE(failing.IsCompleted());
    Step();
    EXPECT_THROW(failing.GetResult(), SdkError);

    control.SetId("");
    control.GetId().Succeed(Timing::OtherThread());
    EXPECT_EQ(Await(installations.GetIdAsync()), "");
}

}  // namespace
}  // namespace sdks::firebase
