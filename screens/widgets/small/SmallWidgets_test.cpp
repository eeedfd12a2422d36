/*
 * Tests the small widgets on real UI objects: the switchers, the switch toggle, the settings row,
 * the statistics card and the size-change event. Each test builds its objects under the fixture's
 * canvas, wires the parts by hand as a layout would, and then reads the result from the images,
 * labels or animator. Some parts are left unset on purpose, which also covers the widgets' null
 * checks. One test goes through the statistics pop-up to see how it hands its entries to the
 * cards.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/testing/UiFixture.h"
#include "gameplay/popups/StatisticsPopup.h"
#include "screens/widgets/small/DimensionEvents.h"
#include "screens/widgets/small/SettingsButton.h"
#include "screens/widgets/small/StatisticView.h"
#include "screens/widgets/small/SwitchToggle.h"
#include "screens/widgets/small/Switchers.h"

namespace Client::Widgets {
namespace {

class SmallWidgetsTest : public engine::ui::testing::UiFixture {
  protected:
    // The rectangle's width and height are the native size the image is expected to take, so 40 by
    // 40 gives a size delta of {40, 40}.
    static std::shared_ptr<engine::ui::Sprite> MakeSprite(const char* name, float width, float height) {
        return std::make_shared<engine::ui::Sprite>(name, nullptr, engine::Rect{0, 0, width, height});
    }
};

TEST_F(SmallWidgetsTest, SwitchingTwiceReturnsEverySwitcherToItsFirstLook) {
    auto& image = CreateImage("Image", canvasRect, {0, 0, 10, 10});
    auto& other = CreateImage("Other", canvasRect, {0, 0, 10, 10});
    auto on = MakeSprite("on", 40, 40);
    auto off = MakeSprite("off", 80, 20);
    const engine::Color32 red{255, 0, 0, 255};
    const engine::Color32 grey{128, 128, 128, 255};

    // The object, multi-colour and sprite switchers all act on the second image, while the
    // single-colour one paints the image that carries them. Each changes a different property, so
    // they don't disturb one another.
    auto& objects = image.GetGameObject().AddComponent<ActiveSwitcher>();
    objects._gameObjects = {&other.GetGameObject()};
    auto& colour = image.GetGameObject().AddComponent<ColorSwitcher>();
    colour._graphic = &image;
    colour._activatedState = red;
    colour._deactivatedState = grey;
    auto& colours = image.GetGameObject().AddComponent<ColorSwitcherMulti>();
    colours._graphics = {&other};
    colours._activatedState = red;
    colours._deactivatedState = grey;
    auto& sprite = image.GetGameObject().AddComponent<SpriteSwitcher>();
    sprite._image = &other;
    sprite._activatedSprite = on;
    sprite._deactivatedSprite = off;

    // Held as base pointers, so the calls below go through the shared SetState and Switch and
    // reach each subclass by its OnSwitched.
    std::vector<ASwitcher*> switchers{&objects, &colour, &colours, &sprite};
    for (ASwitcher* switcher : switchers)
        switcher->SetState(true);
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
    EXPECT_EQ(image.GetColor(), engine::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(other.GetColor(), engine::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(other.GetSprite(), on);
    EXPECT_EQ(other.GetRectTransform().SizeDelta(), (engine::Vector2{40, 40}));  // native size
    // Every switcher goes from active to inactive and back to active, so the checks after the loop
    // repeat the earlier ones.
    for (int time = 0; time < 2; ++time)
        for (ASwitcher* switcher : switchers)
            switcher->Switch();
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
    EXPECT_EQ(image.GetColor(), engine::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(other.GetSprite(), on);
    // A third switch leaves this one inactive, and the size must follow the new picture: from 40
    // by 40 to 80 by 20.
    sprite.Switch();
    EXPECT_EQ(other.GetSprite(), off);
    EXPECT_EQ(other.GetRectTransform().SizeDelta(), (engine::Vector2{80, 20}));
}

TEST_F(SmallWidgetsTest, ASpriteSwitcherWithoutNativeSizeKeepsTheImagesSize) {
    auto& image = CreateImage("Image", canvasRect, {0, 0, 10, 10});
    auto& sprite = image.GetGameObject().AddComponent<SpriteSwitcher>();
    sprite._image = &image;
    sprite._activatedSprite = MakeSprite("on", 40, 40);
    // This must be set before SetState, because the flag is read at the moment of switching.
    sprite._isNeedNativeSize = false;
    sprite.SetState(true);
    EXPECT_EQ(image.GetSprite(), sprite._activatedSprite);
    // The picture is 40 by 40, so an unchanged 10 by 10 shows that the native size was not
    // applied.
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (engine::Vector2{10, 10}));
}

TEST_F(SmallWidgetsTest, TheSwitchToggleAnimatesChangesAndJumpsToItsStateWhenShownAgain) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The first state added is the one the animator is expected to rest in until something plays
    // another.
    controller->AddState("idle");
    controller->AddState("switch-on");
    controller->AddState("switch-off");
    // The flags share their names with the states because the view uses one name both to set a
    // flag and to play a state.
    controller->AddBool("switch-on");
    controller->AddBool("switch-off");
    auto& rect = CreateImage("Toggle", canvasRect, {0, 0, 100, 50}).GetRectTransform();
    // The object stays off while its parts are added, so the animator is already assigned when it
    // is first shown.
    rect.GetGameObject().SetActive(false);
    auto& toggle = rect.GetGameObject().AddComponent<engine::ui::Toggle>();
    auto& animator = rect.GetGameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& view = rect.GetGameObject().AddComponent<SwitchToggle>();
    view.switchAnimator = &animator;

    // Shown before any change: the animator is left alone.
    rect.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(animator.CurrentState(), "idle");

    // This first change reaches OnToggle, which stores the value, sets the matching flag and lets
    // later showings play a state.
    toggle.SetIsOn(true);
    EXPECT_TRUE(animator.GetBool("switch-on"));
    EXPECT_FALSE(animator.GetBool("switch-off"));
    // Hiding and showing runs OnEnable again. It plays the state directly, so the next check needs
    // no animation step.
    rect.GetGameObject().SetActive(false);
    rect.GetGameObject().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "switch-on");
}

TEST_F(SmallWidgetsTest, SettingsRowsTakeTheirCornerPictureAndIgnoreOtherStates) {
    auto& image = CreateImage("Row", canvasRect, {0, 0, 100, 50});
    auto& button = image.GetGameObject().AddComponent<engine::ui::Button>();
    auto top = MakeSprite("top", 1, 1);
    auto middle = MakeSprite("middle", 1, 1);
    auto bottom = MakeSprite("bottom", 1, 1);
    auto& row = image.GetGameObject().AddComponent<SettingsButton>();
    row.SetParts(&button, &image, top, middle, bottom);
    row.SetState(SettingsButtonState::bottom);
    EXPECT_EQ(image.GetSprite(), bottom);
    // No state has the value 7, so no case of the switch matches and the bottom picture stays.
    row.SetState(static_cast<SettingsButtonState>(7));
    EXPECT_EQ(image.GetSprite(), bottom);
    row.SetState(SettingsButtonState::top);
    EXPECT_EQ(image.GetSprite(), top);

    int clicks = 0;
    engine::HandlerId listener = row.AddListener([&] { ++clicks; });
    button.Press();
    // The first press is counted and the one after the removal is not, which leaves one click.
    row.RemoveListener(listener);
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgetsTest, AStatisticLineShowsCaptionsInTheCounterLabelsAndNumbersInThePlainOnes) {
    auto& image = CreateImage("Line", canvasRect, {0, 0, 100, 50});
    // The explicit return type keeps the reference; without it the lambda would return the label
    // by value.
    auto makeText = [&](const char* name) -> engine::ui::Text& {
        return engine::ui::CreateUiObject(name, &image.GetTransform())
            .GetGameObject()
            .AddComponent<engine::ui::Text>();
    };
    // The solved labels and the two inner images stay null, and Initialize has to skip them.
    StatisticView::Parts parts;
    parts.containerImage = &image;
    parts.titleText = &makeText("Title");
    parts.completedCounterText = &makeText("CompletedCaption");
    parts.completedText = &makeText("Completed");
    auto& view = image.GetGameObject().AddComponent<StatisticView>();
    view.SetParts(parts);
    // The values run from colour, title and the two captions to the two counts: 12 completed and
    // 340 solved. The 340 appears nowhere, as its label is not set.
    view.Initialize({engine::Color::FromBytes(1, 2, 3), "Themes", "completed", "solved", 12, 340});
    EXPECT_EQ(image.GetColor(), engine::Color::FromBytes(1, 2, 3));
    EXPECT_EQ(parts.titleText->GetText(), "Themes");
    EXPECT_EQ(parts.completedCounterText->GetText(), "completed");
    EXPECT_EQ(parts.completedText->GetText(), "12");
}

// Two cards meet one entry: the first is filled and stays on, the second is switched off.
TEST_F(SmallWidgetsTest, TheStatisticsPopUpFillsTheseCardsAndHidesTheOnesItHasNoEntryFor) {
    auto& popup = CreateRect("Popup", canvasRect, {0, 0, 400, 400})
                      .GetGameObject()
                      .AddComponent<Game::Statistics::StatisticsPopup>();
    // The parts structure lives for one pass of the loop only, so the title labels are kept here
    // for the checks.
    std::vector<engine::ui::Text*> titles;
    for (const char* name : {"Themes", "Daily"}) {
        auto& image = CreateImage(name, engine::ui::RequireRectTransform(popup), {0, 0, 100, 50});
        StatisticView::Parts parts;
        parts.containerImage = &image;
        parts.titleText = &engine::ui::CreateUiObject("Title", &image.GetTransform())
                               .GetGameObject()
                               .AddComponent<engine::ui::Text>();
        auto& card = image.GetGameObject().AddComponent<StatisticView>();
        card.SetParts(parts);
        // The cards must be in the pop-up's list before it is initialized, and their order decides
        // which entry each one gets.
        popup.StatisticViews.emplace_back(&card);
        titles.push_back(parts.titleText);
    }
    popup.Initialize({{engine::Color::FromBytes(4, 5, 6), "Themes", "completed", "solved", 3, 7}});
    EXPECT_EQ(titles[0]->GetText(), "Themes");
    EXPECT_TRUE(popup.StatisticViews[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.StatisticViews[1]->GetGameObject().ActiveSelf());
}

TEST_F(SmallWidgetsTest, ASizeChangeIsReportedWithTheRectangle) {
    auto& rect = CreateRect("Box", canvasRect, {0, 0, 100, 50});
    auto& events = rect.GetGameObject().AddComponent<DimensionEvents>();
    engine::Vector2 reported;
    // The listener measures the rectangle it is handed and not the one captured by the test, so
    // the event's argument is checked too.
    events.OnDimensionsChange().Add(
        [&](engine::ui::RectTransform& changed) { reported = changed.GetRect().Size(); });
    rect.SetSizeDelta({300, 70});
    // The size is compared right after the change with no step between, so the event must be
    // raised during the change itself.
    EXPECT_EQ(reported, (engine::Vector2{300, 70}));
}

}  // namespace
}  // namespace Client::Widgets
