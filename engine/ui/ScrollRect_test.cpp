#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// A scroll view that can refuse drags, as nested scroll views do.
class LockableScrollRect : public ScrollRect {
  public:
    bool locked = false;
    void OnDrag(PointerEventData& eventData) override {
        if (!locked)
            ScrollRect::OnDrag(eventData);
    }
};

class ScrollRectTest : public testing::UiFixture {
  protected:
    ScrollRectTest() {
        Image& view = CreateImage("Scroll", canvasRect, {100, 100, 400, 400});
        view.GetGameObject().AddComponent<RectMask2D>();
        scroll = &view.GetGameObject().AddComponent<LockableScrollRect>();
        content = &CreateUiObject("Content", &view.GetTransform());
        content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});  // hangs from the top, 1000 high
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().Add([this](Vector2 position) { reported.push_back(position.y); });
        Step();
    }

    LockableScrollRect* scroll;
    RectTransform* content;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, DragMovesTheContentFromWhereTheDragBegan) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetInertia(false);
    input->Drag({300, 200}, {300, 400}, 4);  // the drag begins at the first move, 50 pixels up
    PlayInput();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1 - 150.0f / 600);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 0.75f);
    EXPECT_EQ(content->AnchoredPosition().x, 0);  // no horizontal scrolling
}

// The mouse wheel scrolls the view under the pointer: a turn towards the player shows what is below, a turn
// away what is above, never past either end; over something else, or over a switched-off view, it does
// nothing.
TEST_F(ScrollRectTest, TheMouseWheelScrollsTheViewUnderThePointerWithinItsEnds) {
    scroll->SetScrollSensitivity(100);
    const struct {
        const char* name;
        Vector2 where;
        float notches;
        float expectedY;
    } turns[] = {
        {"towards the player", {300, 300}, -2, 200}, {"away", {300, 300}, 1, 100},
        {"outside the view", {50, 50}, -1, 100},     {"past the bottom end", {300, 300}, -10, 600},
        {"past the top end", {300, 300}, 10, 0},
    };
    for (const auto& turn : turns) {
        input->Scroll(turn.where, {0, turn.notches});
        PlayInput();
        EXPECT_FLOAT_EQ(content->AnchoredPosition().y, turn.expectedY) << turn.name;
    }
    scroll->SetEnabled(false);
    input->Scroll({300, 300}, {0, -1});
    PlayInput();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "a switched-off view stays";
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndSlowsDown) {
    input->Drag({300, 200}, {300, 400}, 4);
    PlayInput();
    float released = content->AnchoredPosition().y;
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 0);
    Steps(5);
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_LT(scroll->Velocity().y, speed);
    scroll->StopMovement();
    float stopped = content->AnchoredPosition().y;
    Step();
    EXPECT_EQ(content->AnchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, ElasticContentPulledPastTheEndSpringsBack) {
    input->Drag({300, 400}, {300, 200}, 4);  // pulls the top of the content down into the viewport
    PlayInput();
    float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -150);  // it follows the finger less and less
    Steps(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    input->Drag({300, 400}, {300, 200}, 4);
    PlayInput();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContentAndStopsIt) {
    scroll->SetVelocity({0, 500});
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600);
    EXPECT_EQ(scroll->Velocity().y, 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    Step();
    EXPECT_EQ(reported, std::vector<float>{0.5f});
}

TEST_F(ScrollRectTest, DragOverAButtonScrollsInsteadOfClicking) {
    Button& rows = CreateImage("Rows", *content, {0, 0, 400, 1000}).GetGameObject().AddComponent<Button>();
    int clicks = 0;
    rows.OnClick().Add([&] { ++clicks; });
    scroll->SetInertia(false);
    input->Drag({300, 200}, {300, 400}, 4).Tap({300, 300});
    PlayInput();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
    EXPECT_EQ(clicks, 1);  // only the tap clicked
}

TEST_F(ScrollRectTest, SubclassCanRefuseTheDrag) {
    scroll->locked = true;
    input->Drag({300, 200}, {300, 400}, 4);
    PlayInput();
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace engine::ui
