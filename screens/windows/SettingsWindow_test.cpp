/*
 * Opens the window from its real template through the window manager and advances the loop by
 * fixed steps to watch it close. The tests cover the timing of the close action, the clean-up on
 * destruction, and the first look and slide direction.
 */
#include "screens/windows/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/testing/ScreensFixture.h"
#include "screens/windows/SettingsWindowTemplate.h"

namespace Client::Windows {
namespace {

class SettingsWindowTest : public testing::ScreensFixture {
  protected:
    SettingsWindowTest() { config->AddWindow("SettingsWindow", BuildSettingsWindowTemplate()); }

    SettingsWindow* OpenShown() {
        SettingsWindow* window = manager->Open<SettingsWindow>();
        // Enough steps for the opening slide to finish, so each test starts with a window at rest.
        Steps(25);
        return window;
    }
};

TEST_F(SettingsWindowTest, ClosingRunsTheCloseActionOnceWhenTheWindowHasClosed) {
    SettingsWindow* window = OpenShown();
    std::vector<std::string> journal;
    // The entry records whether the window was still showing when the action ran, so the final
    // comparison checks the moment as well as the count.
    window->Initialize(
        [&] { journal.push_back(window->IsShowing() ? "run while showing" : "run when closed"); });
    window->Close();
    EXPECT_TRUE(journal.empty()) << "not before the slide ends";
    Steps(25);
    // A second close must not add a second entry, because the action was emptied on the first run.
    window->Close();
    Steps(25);
    EXPECT_EQ(journal, std::vector<std::string>{"run when closed"});
}

TEST_F(SettingsWindowTest, AClearedActionLeavesTheCloseSilentAndDestroyingReportsOnceAndUnbindsTheButtons) {
    SettingsWindow* window = OpenShown();
    int runs = 0;
    window->Initialize([&] { ++runs; });
    window->Initialize(nullptr);  // as a dialog that replaces the window does
    for (engine::ui::Button* button : {window->RestartLevelButton(), window->SupportButton()})
        button->OnClick().Add([] {});
    int destroyed = 0;
    // The checks sit inside the handler because the buttons must already be unbound when Destroyed
    // is raised.
    window->Destroyed.Add([&] {
        ++destroyed;
        EXPECT_FALSE(window->RestartLevelButton()->OnClick().HasSubscribers());
        EXPECT_FALSE(window->SupportButton()->OnClick().HasSubscribers());
    });
    window->Close();
    Steps(60);  // closed, then destroyed half a second later
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SettingsWindowTest, OpenedFromTheMenuItShowsNeitherContextButtonAndSlidesFromTheSidesItIsGiven) {
    LoadEnglish();
    SettingsWindow* window = OpenShown();
    EXPECT_FALSE(window->BackToPanel()->ActiveInHierarchy());
    EXPECT_FALSE(window->RestartLevelButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(window->BackToMenuButton()->GetGameObject().ActiveInHierarchy());
    // Fixed values, so the rendered picture does not depend on stored settings.
    window->SoundsToggle()->SetIsOnWithoutNotify(true);
    window->VibrationToggle()->SetIsOnWithoutNotify(false);
    window->FontText()->SetText("Normal");
    window->KeyboardTypeText()->SetText("QWERTY");
    Render("settings_window");

    // The template sets the right side for both directions, so a move to the left shows that this
    // call took effect.
    window->SetHideAnimation(Orvanta::UI::Side::Left);
    window->Close();
    // Stops partway through the slide, while the card still exists and its position can be read.
    Steps(8);
    // The context row is a direct child of the card. The card rests at x = 0, so a negative x
    // means it has moved left.
    auto* card = window->BackToPanel()->GetTransform().Parent();
    EXPECT_LT(static_cast<engine::ui::RectTransform*>(card)->AnchoredPosition().x, 0.0f)
        << "leaves to the left";
}

}  // namespace
}  // namespace Client::Windows
