/*
 * Checks the header panels' slides, fades, cancellation and clean-up by starting an animation,
 * moving time on with Step or Steps, and reading positions, alpha, task states and listeners.
 * TopPanelsTest assembles a DefaultTopPanel straight on the canvas. MainTopPanelTest builds on the
 * same fixture but takes its panel from a copied template.
 */
#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/menu/MainTopPanel.h"
#include "screens/widgets/panels/DefaultTopPanel.h"

namespace Client::Widgets {
namespace {

class TopPanelsTest : public engine::ui::testing::UiFixture {
  protected:
    // A header across the top of the canvas with a sliding container holding a back and a settings button.
    DefaultTopPanel& CreateDefaultPanel(bool withContainer = true) {
        engine::ui::RectTransform& root = CreateRect("Header", canvasRect, {0, 1700, 1080, 220});
        auto& group = root.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        engine::ui::RectTransform& container = CreateRect("Container", root, {0, 0, 1080, 220});
        auto& back = CreateImage("Back", container, {20, 20, 150, 150})
                         .GetGameObject()
                         .AddComponent<engine::ui::Button>();
        auto& settings = CreateImage("Settings", container, {900, 20, 150, 150})
                             .GetGameObject()
                             .AddComponent<engine::ui::Button>();
        auto& panel = root.GetGameObject().AddComponent<DefaultTopPanel>();
        // Without a container the panel gets null, yet the rect still exists under the header, so
        // a test can prove that it was left alone.
        panel.SetParts(&group, withContainer ? &container : nullptr, &settings);
        panel.SetHeaderParts(&back, nullptr);
        // Kept by the fixture because the panel's own getter has no container to return in that
        // case.
        containerRect = &container;
        return panel;
    }

    engine::ui::RectTransform* containerRect = nullptr;
};

TEST_F(TopPanelsTest, PreparedPanelsSlideBackToTheirRestPlaceWhereverTheyStarted) {
    // The starts cover the rest place and both sides of it. From -40 the prepared position is 110,
    // and the slide still ends at 0 because its target is absolute.
    for (float start : {0.0f, -40.0f, 300.0f}) {
        DefaultTopPanel& panel = CreateDefaultPanel();
        containerRect->SetAnchoredPosition({0, start});
        panel.PrepareToAppearAnimation(150);
        EXPECT_FLOAT_EQ(containerRect->AnchoredPosition().y, start + 150);
        engine::Task<> appeared = panel.AppearFromTop(0.3f, {});
        // This step covers the full 0.3 s; the one after it lets the awaiting task finish before
        // it is checked.
        Step(0.3f);
        Step();
        EXPECT_TRUE(appeared.IsCompleted());
        EXPECT_FLOAT_EQ(containerRect->AnchoredPosition().y, 0);
        // The next round builds a new header and overwrites containerRect, so the old one is
        // removed first.
        engine::Destroy(panel.GetGameObject());
    }
}

TEST_F(TopPanelsTest, HidingSlidesByTheOffsetFromWhereThePanelIs) {
    DefaultTopPanel& panel = CreateDefaultPanel();
    // A start other than 0 tells a relative slide from an absolute one: 20 + 250 must give 270,
    // not 250.
    containerRect->SetAnchoredPosition({0, 20});
    engine::Tween hide = panel.HideToTop(0.2f, 250);
    Step(0.2f);
    EXPECT_FALSE(hide.IsActive());
    EXPECT_FLOAT_EQ(containerRect->AnchoredPosition().y, 270);
}

TEST_F(TopPanelsTest, APanelWithoutContainerMakesNoSlide) {
    DefaultTopPanel& panel = CreateDefaultPanel(false);
    // 33 is neither the slide's target 0 nor a shifted value such as 183, so any movement would
    // show.
    containerRect->SetAnchoredPosition({0, 33});
    panel.PrepareToAppearAnimation(150);
    EXPECT_FALSE(panel.AppearFromTop(0.3f).IsActive());
    EXPECT_FALSE(panel.HideToTop(0.3f, 100).IsActive());
    // Complete without a single step, since AwaitTween returns at once for the empty tween.
    EXPECT_TRUE(panel.AppearFromTop(0.3f, {}).IsCompleted());
    Steps(30);
    EXPECT_FLOAT_EQ(containerRect->AnchoredPosition().y, 33);
}

TEST_F(TopPanelsTest, ACancelledSlideEndsAsCancelled) {
    DefaultTopPanel& panel = CreateDefaultPanel();
    panel.PrepareToAppearAnimation(150);
    engine::CancellationTokenSource source;
    engine::Task<> appeared = panel.AppearFromTop(0.3f, source.Token());
    // A third of the way through, so the cancel hits a slide that is still running.
    Step(0.1f);
    source.Cancel();
    Step();
    EXPECT_TRUE(appeared.IsCanceled());
    // The stopping point is recorded instead of computed, which keeps the test independent of the
    // easing. Thirty more steps then show that the tween itself was killed and not just the wait.
    const float stopped = containerRect->AnchoredPosition().y;
    Steps(30);
    EXPECT_FLOAT_EQ(containerRect->AnchoredPosition().y, stopped);
}

TEST_F(TopPanelsTest, APanelDestroyedWhileItSlidesStopsItsTweensAndKeepsNoListener) {
    DefaultTopPanel& panel = CreateDefaultPanel();
    // Fetched now because the panel can't be asked for them once it is destroyed.
    engine::ui::Button* back = panel.BackButton();
    engine::ui::Button* settings = panel.SettingsButton();
    int clicks = 0;
    back->OnClick().Add([&] { ++clicks; });
    settings->OnClick().Add([&] { ++clicks; });
    panel.PrepareToAppearAnimation(150);
    // Slide and fade are started through the handle forms, so no token or task is involved in
    // stopping them.
    panel.AppearFromTop(0.3f);
    panel.HideByAlphaAsync(0.3f);
    Step(0.1f);
    // The count is taken as a baseline, so other tweens alive at this moment don't disturb the
    // check. The expected drop of 2 is the slide and the fade.
    const int running = engine::tween::ActiveCount();

    // The panel component goes; its buttons stay on screen, silent.
    engine::Destroy(panel);
    Step();
    EXPECT_EQ(engine::tween::ActiveCount(), running - 2);
    EXPECT_FALSE(back->OnClick().HasSubscribers());
    EXPECT_FALSE(settings->OnClick().HasSubscribers());
}

// The menu header built as a template and copied onto the canvas, as screens make it.
class MainTopPanelTest : public TopPanelsTest {
  protected:
    // Returns the panel of the copy under the canvas, not the template's. Tests reach the buttons
    // through that panel's getters, as the locals here belong to the template.
    MainTopPanel& CreateMainPanel() {
        panelTemplate = engine::GameObject::CreateTemplate("MainTopPanel");
        auto& root = panelTemplate->AddComponent<engine::ui::RectTransform>();
        root.SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 220});
        panelTemplate->AddComponent<engine::ui::CanvasGroup>();
        auto& statistics =
            CreateImage("Stats", root, {20, 20, 150, 150}).GetGameObject().AddComponent<engine::ui::Button>();
        auto& settings = CreateImage("Settings", root, {900, 20, 150, 150})
                             .GetGameObject()
                             .AddComponent<engine::ui::Button>();
        panelTemplate->AddComponent<MainTopPanel>().SetParts(nullptr, nullptr, &statistics, &settings);
        return *engine::Instantiate(*panelTemplate, &canvasRect).GetComponent<MainTopPanel>();
    }

    // Owned by the fixture, so the template stays alive while a test works with the copy.
    std::shared_ptr<engine::GameObject> panelTemplate;
};

TEST_F(MainTopPanelTest, TheHeaderComesDownFrom200UnitsAboveAndFadesIn) {
    MainTopPanel& panel = CreateMainPanel();
    Step();
    engine::ui::RectTransform& rect = *panel.RectTransform();
    panel.PrepareForAppearAnimation();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(panel.CanvasGroup()->Alpha(), 0);
    // The returned handle is dropped: the tween runs without being held or played explicitly.
    panel.GetAppearTween(0.4f, 0);
    // Half of the 0.4 s. The position is only required to lie strictly between 200 and 0, so the
    // easing may change without breaking the test.
    Step(0.2f);
    EXPECT_GT(rect.AnchoredPosition().y, 0);
    EXPECT_LT(rect.AnchoredPosition().y, 200);
    EXPECT_GT(panel.CanvasGroup()->Alpha(), 0);
    Step(0.2f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(panel.CanvasGroup()->Alpha(), 1);
}

TEST_F(MainTopPanelTest, EitherButtonRaisesOneClickBesideItsOwnActionAndNothingSurvivesTheHeader) {
    MainTopPanel& panel = CreateMainPanel();
    int clicks = 0;
    int settingsActions = 0;
    panel.OnClick().Add([&] { ++clicks; });
    panel.SettingsButton()->OnClick().Add([&] { ++settingsActions; });
    Step();
    panel.StatisticsButton()->Press();
    panel.SettingsButton()->Press();
    // One click from each button makes two, while the action added to the settings button counts
    // its own press alone.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(settingsActions, 1);

    // The pointer is taken before the panel component goes; the button's own object stays and can
    // still be pressed.
    engine::ui::Button* settings = panel.SettingsButton();
    engine::Destroy(panel);
    Step();
    EXPECT_FALSE(settings->OnClick().HasSubscribers());
    // With the header's forwarding gone, this press must leave the count at 2.
    settings->Press();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Client::Widgets
