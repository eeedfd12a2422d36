/*
 * Steps the app frame by frame and reads the alphas of two real opacity groups in between. Sixty
 * steps make a second, so each expected alpha follows from the number of steps taken.
 */
#include "core/loader/SplashView.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "engine/tween/Tweens.h"

namespace Orvanta::Modules::Loader::UI {
namespace {

class SplashViewTest : public engine::testing::AppFixture {
  protected:
    // With linear easing alpha is proportional to time, which the half-way check relies on.
    void SetUp() override { engine::tween::SetDefaultEase(engine::Ease::Linear); }

    // Declaration order matters: each later member is built from the ones above it.
    engine::GameObject& splashObject = engine::GameObject::Create("Splash");
    engine::ui::CanvasGroup& main = splashObject.AddComponent<engine::ui::CanvasGroup>();
    engine::ui::CanvasGroup& icon = engine::GameObject::Create("Icon", splashObject.GetTransform())
                                        .AddComponent<engine::ui::CanvasGroup>();
    SplashView& splash = splashObject.AddComponent<SplashView>(&main, &icon);
};

TEST_F(SplashViewTest, ShowFastMakesBothGroupsOpaque) {
    main.SetAlpha(0.2f);
    icon.SetAlpha(0);
    splash.ShowFast();
    EXPECT_FLOAT_EQ(main.Alpha(), 1);
    EXPECT_FLOAT_EQ(icon.Alpha(), 1);
}

TEST_F(SplashViewTest, HideFadesTheIconInAThirdOfASecondThenTheSplashInAFifth) {
    engine::Tween hide = splash.Hide();
    EXPECT_NEAR(hide.Duration(), 0.5f, 1e-6f);
    Steps(18);  // 0.3 s
    EXPECT_NEAR(icon.Alpha(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(main.Alpha(), 1);
    // Six steps are 0.1 s, half of the 0.2 s fade, so alpha falls from 1 to 0.5.
    Steps(6);
    EXPECT_NEAR(main.Alpha(), 0.5f, 1e-4f);
    Steps(6);
    EXPECT_FLOAT_EQ(main.Alpha(), 0);
    EXPECT_TRUE(hide.IsComplete());
}

}  // namespace
}  // namespace Orvanta::Modules::Loader::UI
