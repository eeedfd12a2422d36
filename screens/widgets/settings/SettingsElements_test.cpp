/*
 * Tests the settings choice rows and the font-size button on real UI objects. A shared helper
 * builds a row with its title, button, arrow and separator; the tests then select it directly or
 * through its button and look at the raised values and the visible parts. No pop-up is present, so
 * the tests do the pop-up's share, such as unselecting the previous row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gametools/GameConstants.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/settings/FontSetButton.h"
#include "screens/widgets/settings/LanguageView.h"
#include "services/keyboard/KeyboardTypeViewElement.h"

namespace Client::Settings {
namespace {

namespace ui = engine::ui;
using com::orvanta::quintavo::KeyboardType;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Game::KeyboardTypeViewElement;

class SettingsElementsTest : public ui::testing::UiFixture {
  protected:
    // The parts structure is taken from the row type itself, so one helper serves both keyboard
    // and language rows.
    template <class Row>
    Row& MakeRow(const char* name) {
        ui::RectTransform& rect = CreateRect(name, canvasRect, {0, 0, 100, 100});
        auto& row = rect.GetGameObject().AddComponent<Row>();
        typename Row::Parts parts;
        parts.title = &ui::CreateUiObject("Title", &rect).GetGameObject().AddComponent<ui::Text>();
        parts.button = &rect.GetGameObject().AddComponent<ui::Button>();
        parts.arrow = &ui::CreateUiObject("Arrow", &rect).GetGameObject();
        parts.line = &ui::CreateUiObject("Line", &rect).GetGameObject();
        // The arrow marks the selection, so it starts hidden and a new row counts as unselected.
        parts.arrow->SetActive(false);
        row.SetParts(parts);
        return row;
    }
};

TEST_F(SettingsElementsTest, ARowRaisesItsValueOnlyWhenItBecomesSelected) {
    auto& qwerty = MakeRow<KeyboardTypeViewElement>("Qwerty");
    auto& azerty = MakeRow<KeyboardTypeViewElement>("Azerty");
    qwerty.Init(KeyboardType::QWERTY);
    azerty.Init(KeyboardType::AZERTY);
    std::vector<KeyboardType> raised;
    // Both rows write to one list, so the checks cover the order of events across rows as well as
    // their number.
    for (auto* row : {&qwerty, &azerty})
        row->OnSelected.Add([&](KeyboardType type) { raised.push_back(type); });

    azerty.Select();  // pressing another row
    EXPECT_EQ(raised, std::vector<KeyboardType>{KeyboardType::AZERTY});
    azerty.Select();  // pressing the selected row
    EXPECT_EQ(raised.size(), 1u);
    qwerty.Select();
    azerty.Unselect();  // the pop-up's part
    // The extra parentheses keep the comma between the two values from splitting the macro's
    // arguments.
    EXPECT_EQ(raised, (std::vector<KeyboardType>{KeyboardType::AZERTY, KeyboardType::QWERTY}));
    EXPECT_TRUE(qwerty.IsSelected());
    EXPECT_FALSE(azerty.IsSelected());
    azerty.Select();  // a row unselected by its pop-up can be chosen again
    // The last entry was QWERTY before this press, so finding AZERTY here proves that a new event
    // was raised.
    EXPECT_EQ(raised.back(), KeyboardType::AZERTY);

    qwerty.SetTitle("QWERTY");
    azerty.DisableLine();
    EXPECT_EQ(qwerty.GetGameObject().GetComponentInChildren<ui::Text>()->GetText(), "QWERTY");
    EXPECT_EQ(qwerty.GetTextValue(KeyboardType::TURKISH_F_IOS), "TurkishFIos");
}

TEST_F(SettingsElementsTest, TheLanguageRowNamesItsValueAndForgetsItsListenersWhenDestroyed) {
    auto& row = MakeRow<LanguageView>("German");
    row.Init(SystemLanguageOrvanta::German);
    EXPECT_EQ(row.GetTextValue(SystemLanguageOrvanta::English), "English");
    EXPECT_EQ(row.ElementValue(), SystemLanguageOrvanta::German);
    int raised = 0;
    row.OnSelected.Add([&](SystemLanguageOrvanta) { ++raised; });
    // The click goes through the button and not through Select, which shows that Init connected
    // the two.
    ui::Button* button = row.GetGameObject().GetComponent<ui::Button>();
    button->OnClick().Invoke();
    EXPECT_EQ(raised, 1);
    engine::Destroy(row);
    EXPECT_FALSE(button->OnClick().HasSubscribers());
    EXPECT_FALSE(row.OnSelected.HasSubscribers());
}

TEST_F(SettingsElementsTest, AFontButtonsHighlightSwapsOnlyItsPlateAndTextColour) {
    ui::RectTransform& rect = CreateRect("Large", canvasRect, {0, 0, 100, 100});
    auto& button = rect.GetGameObject().AddComponent<FontSetButton>();
    auto& plate = ui::CreateUiObject("Plate", &rect).GetGameObject();
    auto& text = ui::CreateUiObject("Text", &rect).GetGameObject().AddComponent<ui::Text>();
    // The text and its size are set before highlighting, so the last checks can show that neither
    // changed.
    text.SetText("Aa");
    text.SetFontSize(57);
    button.SetParts(&plate, &text);
    button.Init(com::orvanta::quintavo::FontSize::Large);
    button.HighLight();
    EXPECT_TRUE(plate.ActiveSelf());
    EXPECT_EQ(text.GetColor(), engine::Color::FromBytes(255, 255, 255));
    button.UnhighLight();
    EXPECT_FALSE(plate.ActiveSelf());
    EXPECT_EQ(text.GetColor(), GameConstants::Colors::DAILY_GOALS_ACTIVE.ToColor());
    EXPECT_EQ(text.GetText(), "Aa");
    EXPECT_EQ(text.FontSize(), 57);
    EXPECT_EQ(button.FontSize(), com::orvanta::quintavo::FontSize::Large);
}

}  // namespace
}  // namespace Client::Settings
