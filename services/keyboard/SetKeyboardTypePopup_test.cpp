/*
 * Opens the keyboard type pop-up from its real template through the window manager and checks the
 * rows, the selection and the accept button as a player would meet them. The fixture opens the
 * window without filling it, so each test calls Init with its own types and stored type first.
 * Presses go through the row and accept buttons, and the types the pop-up reports are collected in
 * one list.
 */
#include "services/keyboard/SetKeyboardTypePopup.h"

#include <gtest/gtest.h>

#include "gameplay/settings/testing/PopupFixture.h"
#include "gametools/GameConstants.h"
#include "services/keyboard/SetKeyboardTypePopupTemplate.h"

namespace Client::Scripts::Game {
namespace {

using com::orvanta::quintavo::AZERTY;
using com::orvanta::quintavo::KeyboardType;
using com::orvanta::quintavo::QWERTY;
using com::orvanta::quintavo::QWERTZ;

// The pop-up's template draws the game's sprites, so the fixture reads the repository's resources.
class SetKeyboardTypePopupTest : public testing::PopupFixture {
  protected:
    SetKeyboardTypePopupTest() {
        // The template already exists here because member initialisers run before the
        // constructor's body. It must be registered before Open can find the window under this
        // name.
        config->AddWindow("SetKeyboardTypePopup", popupTemplate);
        popup = manager->Open<SetKeyboardTypePopup>();
        popup->OnKeyboardTypeSelected().Add([this](KeyboardType type) { accepted.push_back(type); });
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& row : popup->Rows())
            titles.push_back(row->Title());
        return titles;
    }
    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        for (const auto& row : popup->Rows())
            selected.push_back(row->IsSelected());
        return selected;
    }
    // Reads the image on the accept button's own object, which is the one the template passes to
    // SetParts.
    engine::Color AcceptColor() const {
        return popup->AcceptButton().GetGameObject().GetComponent<engine::ui::Image>()->GetColor();
    }
    void Press(size_t row) { popup->Rows()[row]->RowButton().Press(); }

    std::shared_ptr<SetKeyboardTypePopup> popupTemplate = CreateSetKeyboardTypePopupTemplate();
    SetKeyboardTypePopup* popup = nullptr;
    std::vector<KeyboardType> accepted;
};

TEST_F(SetKeyboardTypePopupTest, WithoutAStoredTypeThePlayerMustPickOneAndAccept) {
    popup->Init({QWERTY, AZERTY, QWERTZ}, std::nullopt);

    EXPECT_EQ(Titles(), (std::vector<std::string>{"QWERTY", "AZERTY", "QWERTZ"}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
    // A line separates a row from the next one, so with three rows the second has it and the last
    // does not.
    EXPECT_TRUE(popup->Rows()[1]->HasLine());
    EXPECT_FALSE(popup->Rows()[2]->HasLine());
    EXPECT_FALSE(popup->CloseAllButton().GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->BackButton().GetGameObject().ActiveSelf());
    // With no stored type and no row pressed there is no value to accept.
    EXPECT_FALSE(popup->AcceptButton().Interactable());

    Press(1);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(popup->AcceptButton().Interactable());
    EXPECT_EQ(AcceptColor(), GameConstants::Colors::BLUE_COLOR);
    popup->AcceptButton().Press();
    EXPECT_EQ(accepted, std::vector<KeyboardType>{AZERTY});
}

TEST_F(SetKeyboardTypePopupTest, TheStoredTypeStartsSelectedAndAcceptingItAgainIsOnlyPossibleBeforeAChange) {
    popup->Init({QWERTY, QWERTZ}, QWERTZ);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(popup->CloseAllButton().GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->AcceptButton().Interactable());

    Press(1);  // already selected: nothing changes
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true}));
    Press(0);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false}));
    // QWERTY differs from the stored QWERTZ, so there is a change to accept.
    EXPECT_EQ(AcceptColor(), GameConstants::Colors::BLUE_COLOR);
    Press(1);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true}));
    // Going back to the stored QWERTZ leaves nothing to change, so the button is disabled,
    // although it was enabled right after Init with the same row selected.
    EXPECT_FALSE(popup->AcceptButton().Interactable());
    EXPECT_EQ(AcceptColor(), GameConstants::Colors::BLUE_INACTIVE_COLOR);
    // A press on the disabled button must not reach the listeners.
    popup->AcceptButton().Press();
    EXPECT_TRUE(accepted.empty());
}

}  // namespace
}  // namespace Client::Scripts::Game
