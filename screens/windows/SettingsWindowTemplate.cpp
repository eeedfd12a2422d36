/*
 * Builds the settings window in code as one card holding a column of rows. Small helpers stack on
 * each other: Row makes the plate and title, SwitchRow and ButtonRow add a control to it. The
 * builder collects pointers to the finished controls in a Parts value and hands them to the window
 * in one go near the end. Rows that depend on where the window is opened from are built like the
 * others and then switched off.
 */
#include "screens/windows/SettingsWindowTemplate.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Toggle.h"
#include "gametools/GameConstants.h"
#include "ui/localization/LockitKey.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;
using Orvanta::Localizations::LockitKey;

// Shared by the setting rows, the context row and the height of the privacy and support block, so
// these change together.
constexpr float kRowHeight = 140;
const engine::Color kRow = engine::Color::FromBytes(0xF1, 0xF6, 0xFD);
const engine::Color kValue = GameConstants::Colors::BLUE_COLOR;

// The title starts 50 from the left and ends at 60% of the width: on a row 840 wide it covers 50
// to 504, leaving the right side for a switch or a value.
ui::RectTransform& Row(ui::RectTransform& column, const char* name, const char* titleKey) {
    ui::RectTransform& row = Slot(column, name, kRowHeight);
    // ButtonRow later fetches this plate image from the row's own object, so the plate must sit on
    // the row and not on a child.
    Tinted(row, "plate", kRow, true);
    Localized(Label(Place(row, "Title", {0, 0}, {0.6f, 1}, {0, 0.5f}, {50, 0}, {-50, 0}), 46, kInk,
                    ui::TextAnchor::MiddleLeft),
              titleKey);
    return row;
}

// Returns the toggle on the "Switch" child, not on the row, so a caller that wants the whole row
// has to go up to the parent.
ui::Toggle& SwitchRow(ui::RectTransform& column, const char* name, const char* titleKey) {
    ui::RectTransform& row = Row(column, name, titleKey);
    ui::RectTransform& switchRect =
        Place(row, "Switch", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {150, 84});
    ui::Image& off = Picture(switchRect, "switch_off");
    ui::Image& on = Picture(Stretch(switchRect, "On"), "switch_on");
    // The "on" picture covers the "off" one; without this it would take the presses meant for the
    // toggle's target graphic beneath.
    on.SetRaycastTarget(false);
    auto& toggle = switchRect.GetGameObject().AddComponent<ui::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetGraphic(&on);
    // Sets the starting state without raising a change event.
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}

// A row whose whole plate is a button, with a value label on the right when asked for.
ui::Button& ButtonRow(ui::RectTransform& column, const char* name, const char* titleKey, ui::Text** value) {
    ui::RectTransform& row = Row(column, name, titleKey);
    ui::Button& button = ImageButton(*row.GetGameObject().GetComponent<ui::Image>());
    // The value ends 110 before the right edge, clear of the arrow: on a row 840 wide it covers
    // 420 to 730 and the arrow 752 to 800. Rows without a value pass null.
    if (value)
        *value = &Label(Place(row, "Value", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-110, 0}, {-110, 0}), 44, kValue,
                        ui::TextAnchor::MiddleRight);
    Picture(Place(row, "Arrow", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {48, 48}), "icon_chevron");
    return button;
}

}  // namespace

std::shared_ptr<SettingsWindow> BuildSettingsWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<SettingsWindow>("SettingsWindow",
                                                                    Orvanta::UI::WindowLayersEnum::Popup);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    // The card fits its rows: the context row adds its height when the opener shows it.
    ui::RectTransform& card = Place(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 0});
    Picture(card, "panel", true);
    ui::RectTransform& column = card;
    Column(column, 50, 22).SetPadding({50, 50, 40, 60});
    // The card is placed with height 0; its real height comes from this fitter.
    card.GetGameObject().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
    ui::RectTransform& header = Slot(column, "Header", 110);
    Localized(Label(Place(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, 0}), 64, kInk,
                    ui::TextAnchor::MiddleCenter),
              LockitKey::SETTINGS_TITLE);
    ui::Button& close = IconButton(
        Place(header, "Close", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {10, 0}, {100, 100}), "icon_close");
    window->SetCloseButton(&close);

    SettingsWindow::Parts parts;

    // The context row: restart the level, or go back to the menu.
    ui::RectTransform& context = Slot(column, "BackToPanel", kRowHeight);
    parts.backToPanel = &context.GetGameObject();
    auto& contextRow = context.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    contextRow.SetSpacing(22);
    // The layout sizes the buttons from their slots: two of 400 and the gap of 22 take 822.
    contextRow.SetChildControlWidth(true);
    contextRow.SetChildControlHeight(true);
    // PlateButton hands its label back through these pointers, and they are dereferenced right
    // after each call.
    ui::Text* restartText = nullptr;
    ui::Text* menuText = nullptr;
    parts.restartLevelButton =
        &PlateButton(Slot(context, "RestartLevel", kRowHeight, 400),
                     GameConstants::Colors::GAMEPLAY_ORANGE_BORDER, &restartText, 46, engine::Color::White());
    Localized(*restartText, LockitKey::SETTINGS_RESTART_LEVEL);
    parts.backToMenuButton =
        &PlateButton(Slot(context, "BackToMenu", kRowHeight, 400), GameConstants::Colors::BLUE_COLOR,
                     &menuText, 46, engine::Color::White());
    Localized(*menuText, LockitKey::SETTINGS_BACK_TO_MENU);
    // A separate spacer below the context row, to be shown and hidden with it. Together they add
    // 140 + 10 and two gaps of 22, so 194, to the card.
    parts.backToPanelSpace = &Slot(column, "BackToPanelSpace", 10).GetGameObject();
    // The row and its buttons are switched off separately, so an opener must activate the row as
    // well as the button it wants.
    parts.backToPanel->SetActive(false);
    parts.backToPanelSpace->SetActive(false);
    parts.restartLevelButton->GetGameObject().SetActive(false);
    parts.backToMenuButton->GetGameObject().SetActive(false);

    parts.soundsToggle = &SwitchRow(column, "Sounds", LockitKey::SETTINGS_SOUNDS);
    parts.soundsPanel = &parts.soundsToggle->GetTransform().Parent()->GetGameObject();
    parts.vibrationToggle = &SwitchRow(column, "Vibration", LockitKey::SETTINGS_VIBRATION);
    parts.vibrationPanel = &parts.vibrationToggle->GetTransform().Parent()->GetGameObject();
    parts.levelsLanguageButton = &ButtonRow(column, "LevelsLanguage", LockitKey::SETTINGS_LANGUAGE, nullptr);
    // Here the button sits on the row itself, so no step to the parent is needed as with the
    // switches.
    parts.languagePanel = &parts.levelsLanguageButton->GetGameObject();
    parts.fontSizeButton = &ButtonRow(column, "FontSize", LockitKey::SETTINGS_FONT_SIZE, &parts.fontSizeText);
    parts.changeKeyboardTypeButton =
        &ButtonRow(column, "KeyboardType", LockitKey::SETTINGS_KEYBOARD, &parts.changeKeyboardTypeText);
    // The board's own settings, shown only from the game window.
    parts.fontSizeButton->GetGameObject().SetActive(false);
    parts.changeKeyboardTypeButton->GetGameObject().SetActive(false);
    // Room for exactly two rows and the gap between them, 2 * 140 + 22 = 302; another row in this
    // block needs a larger height.
    ui::RectTransform& common = Slot(column, "CommonButtons", 2 * kRowHeight + 22);
    parts.commonButtonsPanel = &common.GetGameObject();
    Column(common, 0, 22);
    parts.privacyButton = &ButtonRow(common, "Privacy", LockitKey::SETTINGS_PRIVACY, nullptr);
    parts.supportButton = &ButtonRow(common, "Support", LockitKey::SETTINGS_SUPPORT, nullptr);
    // SetParts copies the pointers, so a part assigned after this call would not reach the window.
    window->SetParts(parts);
    // The card is the part that slides, not the full window root.
    window->SetWindowTransform(&card);
    window->PreInitializeAnimation(Orvanta::UI::Side::Right, Orvanta::UI::Side::Right);
    return window;
}

}  // namespace Client::Windows
