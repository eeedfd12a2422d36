/*
 * Drives the label with frames of chosen length to check when it refreshes and which rate it
 * shows.
 */
#include "core/tools/FPS.h"

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

class FPSTest : public engine::testing::AppFixture {
  protected:
    FPSTest() : fps(engine::GameObject::Create("FPS").AddComponent<FPS>()) {
        label = &fps.GetGameObject().AddComponent<engine::ui::Text>();
        fps.SetText(label);
    }

    FPS& fps;
    engine::ui::Text* label;
};

TEST_F(FPSTest, RefreshesEveryScaledSecondWithTheUnscaledFrameRate) {
    engine::Time::SetTimeScale(0.5f);
    Step(0.25f);  // starts
    // At half speed each frame adds 0.125 scaled seconds: seven give 0.875, and the eighth reaches
    // 1 and shows 1 / 0.25 = 4.0.
    Steps(7, 0.25f);
    EXPECT_EQ(label->GetText(), "");
    Step(0.25f);  // one scaled second after the start
    EXPECT_EQ(label->GetText(), "FPS: 4.0");
    EXPECT_FLOAT_EQ(fps.Fps(), 4);

    Steps(7, 0.2f);  // 0.7 scaled seconds
    EXPECT_EQ(label->GetText(), "FPS: 4.0");
    // Adds 0.3 scaled seconds to the 0.7, and the rate is 1 / 0.6, shown as 1.7.
    Step(0.6f);
    EXPECT_EQ(label->GetText(), "FPS: 1.7");
}

TEST_F(FPSTest, ALongFrameRefreshesOnce) {
    Step(0.1f);
    // Passes the deadlines at 1, 2 and 3 seconds in one frame; the next one is 4, so the frame
    // ending at 3.6 leaves the cleared label empty.
    Step(3.5f);
    EXPECT_EQ(label->GetText(), "FPS: 0.3");
    label->SetText("");
    Step(0.1f);
    EXPECT_EQ(label->GetText(), "");
    Step(0.4f);  // four seconds after the start
    EXPECT_EQ(label->GetText(), "FPS: 2.5");
}

}  // namespace
}  // namespace Orvanta::Core::Tools
