/*
 * Checks where each way out of the first erase dialog leads. The fixture opens settings with a
 * counting close action, then replaces it with the dialog, as the tests expect to start there.
 * Steps runs between an action and its checks, so that window changes can finish.
 */
#include "screens/windows/EraseDataWindow.h"

#include <gtest/gtest.h>

#include "gameplay/settings/testing/PopupFixture.h"
#include "screens/windows/EraseDataWindowTemplates.h"
#include "screens/windows/SettingsWindow.h"
#include "screens/windows/SettingsWindowTemplate.h"

namespace Client::Windows {
namespace {

using Orvanta::UI::WindowLayersEnum;

// The first erase dialog in place of the settings window, whose close action counts its runs.
class EraseDataWindowTest : public Scripts::Game::testing::PopupFixture {
  protected:
    // All three templates are registered before the first window opens, since the tests move
    // between all three types.
    EraseDataWindowTest() {
        config->AddWindow("SettingsWindow", BuildSettingsWindowTemplate());
        config->AddWindow("EraseDataWindow", CreateEraseDataWindowTemplate());
        config->AddWindow("ConfirmEraseWindow", CreateConfirmEraseWindowTemplate());
        SettingsWindow* settings = manager->Open<SettingsWindow>();
        settings->Initialize([this] { ++settingsClosed; });
        Steps(30);
        dialog = manager->Replace<EraseDataWindow>(settings);
        Steps(30);
    }

    template <class T>
    T* Top() const {
        // Gives null when the top pop-up has another type, so a non-null result also proves which
        // window is on top.
        return dynamic_cast<T*>(manager->TopWindow(WindowLayersEnum::Popup));
    }

    EraseDataWindow* dialog = nullptr;
    int settingsClosed = 0;
};

TEST_F(EraseDataWindowTest, DeleteGoesOnToTheConfirmation) {
    ButtonAt(*dialog, "AboveBanner/Panel/DeleteButton").OnClick().Invoke();
    Steps(40);
    EXPECT_NE(Top<ConfirmEraseWindow>(), nullptr);
    EXPECT_FALSE(manager->IsOpened<EraseDataWindow>());
    EXPECT_FALSE(app->QuitRequested()) << "nothing is erased before the confirmation";
}

TEST_F(EraseDataWindowTest, CancelAndTheCloseButtonGoBackToTheSettingsWithoutTheirCloseAction) {
    // The first pass presses cancel, the second calls the close button's handler; both must end in
    // the same state.
    for (bool byCloseButton : {false, true}) {
        SCOPED_TRACE(byCloseButton ? "the close button" : "cancel");
        if (byCloseButton)
            dialog->OnCloseButtonClicked();
        else
            ButtonAt(*dialog, "AboveBanner/Panel/CancelButton").OnClick().Invoke();
        Steps(40);
        SettingsWindow* settings = Top<SettingsWindow>();
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE(manager->IsOpened<EraseDataWindow>());
        // Closing the returned settings window shows whether its action survived: the counter
        // would then be 1 instead of 0.
        settings->Close();
        Steps(70);
        EXPECT_EQ(settingsClosed, 0) << "the settings' close action was cleared";

        // Sets up the next pass with a new close action. Without it, the second pass would have no
        // action to lose and its zero would prove nothing.
        settings = manager->Open<SettingsWindow>();
        settings->Initialize([this] { ++settingsClosed; });
        Steps(30);
        dialog = manager->Replace<EraseDataWindow>(settings);
        Steps(30);
    }
}

}  // namespace
}  // namespace Client::Windows
