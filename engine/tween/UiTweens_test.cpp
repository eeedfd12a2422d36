/*
 * Runs the UI tweens on real components under a test canvas and checks the properties they write.
 * Most tweens last a quarter of a second and are stepped by eighths, so with the linear ease the
 * first step lands on the midpoint and the second on the end.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine {
namespace {

constexpr float kEighth = 0.125f;

class UiTweensTest : public ui::testing::UiFixture {
  protected:
    // A tween takes the default ease when it is made, so it has to be set before a test body makes
    // one.
    void SetUp() override { tween::SetDefaultEase(Ease::Linear); }

    // The order of these two members matters: rect is initialised from image.
    ui::Image& image = CreateImage("Image", canvasRect, {0, 0, 100, 100});
    ui::RectTransform& rect = image.GetRectTransform();
};

TEST_F(UiTweensTest, SplashHideFadesTheIconThenTheScreen) {
    auto& main = canvasRect.GetGameObject().AddComponent<ui::CanvasGroup>();
    auto& icon = image.GetGameObject().AddComponent<ui::CanvasGroup>();
    Sequence hide = Sequence::Create().Append(tween::Fade(icon, 0, 0.3f)).Append(tween::Fade(main, 0, 0.2f));
    EXPECT_NEAR(hide.Duration(), 0.5f, 1e-6f);
    // Nine default steps are half of the icon's 0.3 seconds. The screen's fade comes after it in
    // the sequence, so its alpha has not moved yet.
    Steps(9);
    EXPECT_NEAR(icon.Alpha(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(main.Alpha(), 1);
    Steps(9);
    EXPECT_FLOAT_EQ(icon.Alpha(), 0);
    Steps(12);
    EXPECT_FLOAT_EQ(main.Alpha(), 0);
    EXPECT_FALSE(hide.IsActive());
}

TEST_F(UiTweensTest, RectangleGraphicAndImageTargets) {
    rect.SetAnchoredPosition({10, 20});
    // Both tweens write the anchored position of one rectangle in the same frames. Halfway, x from
    // 10 to 30 is 20 and y from 20 to 0 is 10, which shows that each keeps the other's coordinate.
    tween::MoveAnchoredX(rect, 30, 0.25f);
    tween::MoveAnchoredY(rect, 0, 0.25f);
    tween::Resize(rect, {200, 50}, 0.25f);
    image.SetFillAmount(0);
    tween::Fill(image, 1, 0.25f);
    tween::Recolor(image, Color{0, 0, 1, 0.5f}, 0.25f);
    Step(kEighth);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 20);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 10);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.5f);
    Step(kEighth);
    EXPECT_EQ(rect.SizeDelta(), Vector2(200, 50));
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 0.5f}));

    tween::Fade(image, 0, 0.25f);
    tween::MoveAnchored(rect, {0, 0}, 0.25f);
    Steps(2, kEighth);
    EXPECT_FLOAT_EQ(image.Alpha(), 0);
    // Blue still has the 1 that Recolor left, so the fade changed nothing but the alpha.
    EXPECT_FLOAT_EQ(image.GetColor().b, 1);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(tween::Kill(image), 0) << "ended tweens are gone";
}

TEST_F(UiTweensTest, RawImageWindowMovesIncrementally) {
    auto& map = ui::CreateUiObject("Map", &canvasRect).GetGameObject().AddComponent<ui::RawImage>();
    map.SetUvRect({0.5f, 0, 1, 1});
    // Each loop adds the change of 0.5. Twelve steps are 1.5 loops, so x is 0.5 + 1.5 * 0.5 =
    // 1.25.
    tween::UvRect(map, {1, 0, 1, 1}, 1).SetLoops(-1, LoopType::Incremental);
    Steps(12, kEighth);
    EXPECT_FLOAT_EQ(map.UvRect().x, 1.25f) << "each loop goes on from where the last ended";
}

TEST_F(UiTweensTest, ScrollPositionMovesTheContent) {
    ui::Image& view = CreateImage("Scroll", canvasRect, {100, 100, 400, 400});
    view.GetGameObject().AddComponent<ui::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<ui::ScrollRect>();
    ui::RectTransform& content = ui::CreateUiObject("Content", &view.GetTransform());
    // Content 1000 high in a view 400 high leaves 600 to scroll, hence the 300 expected at the
    // halfway position.
    content.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // Lets a frame pass, with its layout, before the scroll position is tweened.
    Step();
    tween::ScrollVertical(scroll, 0, 0.25f);
    Step(kEighth);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 1e-3f);
    Step(kEighth);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-5f);
    tween::Scroll(scroll, {0, 1}, 0.25f);
    Steps(2, kEighth);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-5f);
}

}  // namespace
}  // namespace engine
