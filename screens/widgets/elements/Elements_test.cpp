/*
 * Tests the small widgets of this folder on a simulated canvas: the slider, the daily card, the
 * scroll shadows, the fading scroll handle and the layout disabler. Each test builds its widgets
 * in code, wires their parts, and moves time by hand with Step, so delays and fades are checked at
 * exact moments. The scroll tests share a second fixture that builds a viewport with its content
 * and shadows. Where a component reads its parts as it wakes or is enabled, its object is kept
 * inactive until they are set.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/tools/KeyTranslation.h"
#include "engine/object/Lifetime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/elements/CustomSlider.h"
#include "screens/widgets/elements/DailyEntryPointView.h"
#include "screens/widgets/elements/DynamicShadowForScroll.h"
#include "screens/widgets/elements/LayoutGroupsDisabler.h"
#include "screens/widgets/elements/ScrollBarHideAnimation.h"

namespace Client::Widgets {
namespace {

using namespace std::chrono_literals;

// Translates "month_<n>" to "M<n>" and leaves every other key as it is.
class MonthTranslator : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    // Cutting the six characters of "month_" keeps the number visible, so "month_2" becomes "M2"
    // and a test can see which month index was asked for.
    std::string TranslateKey(std::string_view key, bool) override {
        if (key.starts_with("month_"))
            return "M" + std::string(key.substr(6));
        return std::string(key);
    }
};

class ElementsTest : public engine::ui::testing::UiFixture {
  protected:
    // A 1000-unit bar with 40-unit dots.
    CustomSlider& CreateSlider() {
        auto& bar = CreateRect("Slider", canvasRect, {40, 500, 1000, 40});
        auto& slider = bar.GetGameObject().AddComponent<CustomSlider>();
        slider.fill = CreateImage("Fill", bar, {0, 0, 1000, 40});
        slider.fill->SetType(engine::ui::ImageType::Filled);
        slider.leftPoint = CreateImage("Left", bar, {0, 0, 40, 40});
        slider.middlePoint = CreateImage("Middle", bar, {0, 0, 40, 40});
        slider.rightPoint = CreateImage("Right", bar, {960, 0, 40, 40});
        return slider;
    }
    // A dot counts as lit when it has exactly the slider's active colour.
    static bool Active(const CustomSlider& slider, const engine::Ref<engine::ui::Image>& dot) {
        return dot->GetColor() == slider.activeColor;
    }
};

TEST_F(ElementsTest, SliderDotsLightByTheFillWithTheirThresholds) {
    struct Case {
        float value;
        bool left, middle, right, middleShown;
    };
    // The values sit on and near the thresholds. At 0.01 the middle dot is shown but not lit, at
    // 0.5 it is lit together with the left one, and the right dot is already lit at 0.99, before
    // the bar is full.
    for (const Case& c : {Case{0, false, false, false, false}, Case{0.01f, false, false, false, true},
                          Case{0.5f, true, true, false, true}, Case{0.99f, true, true, true, true},
                          Case{1, true, true, true, true}}) {
        CustomSlider& slider = CreateSlider();
        slider.SetProgress(c.value);
        EXPECT_FLOAT_EQ(slider.fill->FillAmount(), c.value);
        EXPECT_EQ(Active(slider, slider.leftPoint), c.left) << c.value;
        EXPECT_EQ(Active(slider, slider.middlePoint), c.middle) << c.value;
        EXPECT_EQ(Active(slider, slider.rightPoint), c.right) << c.value;
        EXPECT_EQ(slider.middlePoint->GetGameObject().ActiveSelf(), c.middleShown) << c.value;
        if (c.value > 0) {
            // The dot follows the end of the fill, less half its 40-unit width: 0.5 gives 500 - 20
            // = 480, and 0.01 gives -10. Zero is left out because the dot is hidden there.
            EXPECT_FLOAT_EQ(slider.middlePoint->GetRectTransform().AnchoredPosition().x, 1000 * c.value - 20);
        }
        // Each case builds a new slider, so the old one is removed before the next.
        engine::Destroy(slider.GetGameObject());
    }
}

TEST_F(ElementsTest, AnimatingToTheSameValueSetsItAtOnce) {
    CustomSlider& slider = CreateSlider();
    engine::Task<> done = slider.SetProgressAsync(0.3f, 0.3f, {});
    // No Step has run, so the task must have finished inside the call itself.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FLOAT_EQ(slider.fill->FillAmount(), 0.3f);
}

TEST_F(ElementsTest, ValuesOutsideTheUnitRangeAnimateBetweenItsEnds) {
    CustomSlider& slider = CreateSlider();
    slider.SetProgress(1);
    // Both ends are clamped, 1.2 to 1 and -0.5 to 0. Without that the half-way value would be
    // 0.35, well outside the tolerance around 0.5 below.
    engine::Task<> done = slider.SetProgressAsync(1.2f, -0.5f, {});
    Step(0.25f);
    // InOutQuad at half time: half way from 1 to 0.
    EXPECT_NEAR(slider.fill->FillAmount(), 0.5f, 0.02f);
    Step(0.25f);
    // The two quarter-second steps cover the animation; one more frame lets the waiting task
    // complete.
    Step();
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_FLOAT_EQ(slider.fill->FillAmount(), 0);
    EXPECT_FALSE(Active(slider, slider.leftPoint));
    EXPECT_FALSE(Active(slider, slider.middlePoint));
    EXPECT_FALSE(Active(slider, slider.rightPoint));
    EXPECT_FALSE(slider.middlePoint->GetGameObject().ActiveSelf());
}

TEST_F(ElementsTest, TheDailyCardShowsTodaysMonthAndDayLockedOrNot) {
    MonthTranslator translator;
    Orvanta::Core::Tools::ScopedKeyTranslator scoped(translator);
    // A fixed clock makes the expected text constant. Noon leaves the day at the 7th under any
    // time offset shorter than twelve hours.
    static_cast<engine::ManualWallClock&>(app->WallClock())
        .Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + 12h);
    // Both states get a card of their own, so nothing that Init changed for one carries over to
    // the other.
    for (bool unlocked : {false, true}) {
        auto& card = CreateRect("Daily", canvasRect, {0, 0, 900, 300});
        auto& buttonBackground = CreateImage("ButtonBackground", card, {600, 50, 250, 100});
        const engine::Color lockedColor = engine::Color::FromBytes(200, 200, 200);
        buttonBackground.SetColor(lockedColor);
        auto& lock = CreateRect("Lock", buttonBackground.GetRectTransform(), {0, 0, 40, 40});
        auto& date =
            engine::ui::CreateUiObject("Date", &card).GetGameObject().AddComponent<engine::ui::Text>();
        auto& view = card.GetGameObject().AddComponent<DailyEntryPointView>();
        DailyEntryPointView::Parts parts;
        parts.date = &date;
        parts.buttonBackground = &buttonBackground;
        parts.lockButtonContainer = &lock.GetGameObject();
        view.SetParts(parts);

        view.Init(unlocked);
        // March is month 3 in the calendar but index 2 in the key, hence "M2".
        EXPECT_EQ(date.GetText(), "M2 7");
        EXPECT_EQ(lock.GetGameObject().ActiveSelf(), !unlocked);
        // A locked card keeps the background colour it was given, while an unlocked one must
        // change it.
        EXPECT_EQ(buttonBackground.GetColor() == lockedColor, !unlocked);
        engine::Destroy(card.GetGameObject());
    }
}

class ScrollElementsTest : public ElementsTest {
  protected:
    // A 400-unit viewport over content of the given height, with top and bottom shadows.
    engine::ui::ScrollRect& CreateScroll(float contentHeight) {
        auto& viewport = CreateImage("Viewport", canvasRect, {100, 100, 600, 400});
        viewport.SetColor(engine::Color(1, 1, 1, 0.01f));
        auto& scroll = viewport.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        auto& content = engine::ui::CreateUiObject("Content", &viewport.GetTransform());
        // The content is pinned to the viewport's top edge across its full width. Both vertical
        // anchors are 1, so contentHeight is its real height and it extends downwards.
        content.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentHeight});
        scroll.SetContent(&content);
        scroll.SetViewport(&viewport.GetRectTransform());
        scroll.SetHorizontal(false);
        scroll.SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
        topShadow = &CreateRect("Top", canvasRect, {100, 480, 600, 20}).GetGameObject();
        bottomShadow = &CreateRect("Bottom", canvasRect, {100, 100, 600, 20}).GetGameObject();
        return scroll;
    }

    // Wired before it wakes, as a copied template is.
    void AddShadows(engine::ui::ScrollRect& scroll) {
        // Adding the component to an active object would wake it before SetParts ran. Awake would
        // then find no scroll view and never listen to it.
        scroll.GetGameObject().SetActive(false);
        scroll.GetGameObject().AddComponent<DynamicShadowForScroll>().SetParts(topShadow, bottomShadow,
                                                                               &scroll);
        scroll.GetGameObject().SetActive(true);
    }

    engine::GameObject* topShadow = nullptr;
    engine::GameObject* bottomShadow = nullptr;
};

TEST_F(ScrollElementsTest, ShadowsShowOnlyWhereContentIsHidden) {
    auto& scroll = CreateScroll(1200);
    AddShadows(scroll);
    // Start waits a frame before its first check, so several frames pass before the shadows are
    // read.
    Steps(3);
    EXPECT_FALSE(topShadow->ActiveSelf());  // at the top
    EXPECT_TRUE(bottomShadow->ActiveSelf());
    scroll.SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_TRUE(topShadow->ActiveSelf());
    EXPECT_TRUE(bottomShadow->ActiveSelf());
    scroll.SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_TRUE(topShadow->ActiveSelf());
    EXPECT_FALSE(bottomShadow->ActiveSelf());
}

TEST_F(ScrollElementsTest, ContentThatFitsShowsNoShadowAtEitherEnd) {
    // 300 units fit in the 400-unit viewport, so both shadows go through the early return.
    auto& scroll = CreateScroll(300);
    AddShadows(scroll);
    Steps(3);
    EXPECT_FALSE(topShadow->ActiveSelf());
    EXPECT_FALSE(bottomShadow->ActiveSelf());
}

TEST_F(ScrollElementsTest, TheHandleFadesHalfASecondAfterScrollingStopsAndReturnsWhenItStarts) {
    // 3000 units in a 400-unit viewport leave 2600 to scroll, so the flick has room to slow down
    // by itself.
    auto& scroll = CreateScroll(3000);
    scroll.SetInertia(true);
    scroll.SetDecelerationRate(0.01f);
    auto& handle = CreateImage("Handle", canvasRect, {710, 100, 10, 100});
    auto& hide = scroll.GetGameObject().AddComponent<ScrollBarHideAnimation>();
    hide.SetParts(&scroll, &handle);
    hide.InitAnimation();
    // Uses up the first fade, 0.5 s of delay and 0.3 s of fading, so the flick starts from a
    // hidden handle.
    Step(0.8f);
    Step();
    EXPECT_FLOAT_EQ(handle.Alpha(), 0);

    // A flick: the handle shows while the content moves fast.
    scroll.SetVelocity({0, 1000});
    Step();
    EXPECT_FLOAT_EQ(handle.Alpha(), 1);
    // The frame limit keeps the test from hanging if the content never slows; the assertion after
    // the loop then reports it.
    for (int frame = 0;
         frame < 300 && std::fabs(scroll.Velocity().y) > ScrollBarHideAnimation::VELOCITY_THRESHOLD; ++frame)
        Step();
    ASSERT_LE(std::fabs(scroll.Velocity().y), ScrollBarHideAnimation::VELOCITY_THRESHOLD);
    Step();  // the position change that sees the slow velocity
    EXPECT_FLOAT_EQ(handle.Alpha(), 1);
    Step(0.45f);
    EXPECT_FLOAT_EQ(handle.Alpha(), 1);  // still within the delay
    // 0.65 s in all: the delay is over and the 0.3 s fade is about half done, so the alpha lies
    // strictly between its ends.
    Step(0.2f);
    EXPECT_GT(handle.Alpha(), 0);
    EXPECT_LT(handle.Alpha(), 1);
    Step(0.2f);
    EXPECT_FLOAT_EQ(handle.Alpha(), 0);  // gone 0.8 s after the velocity fell
}

TEST_F(ElementsTest, ListedLayoutGroupsGoOffEachTimeTheDisablerIsEnabled) {
    auto& row = CreateRect("Row", canvasRect, {0, 0, 500, 100});
    auto& group = row.GetGameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    auto& holder = CreateRect("Holder", canvasRect, {0, 0, 1, 1});
    // Inactive while the list is filled, so the first OnEnable already sees the group.
    holder.GetGameObject().SetActive(false);
    auto& disabler = holder.GetGameObject().AddComponent<LayoutGroupsDisabler>();
    disabler._layoutGroups = {&group};
    holder.GetGameObject().SetActive(true);
    EXPECT_FALSE(group.Enabled());
    // Switched on again by hand, to show that the second enabling turns it off once more and not
    // just the first.
    group.SetEnabled(true);
    holder.GetGameObject().SetActive(false);
    holder.GetGameObject().SetActive(true);
    EXPECT_FALSE(group.Enabled());
}

}  // namespace
}  // namespace Client::Widgets
