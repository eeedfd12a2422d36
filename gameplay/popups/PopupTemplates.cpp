/*
 * Builds the window templates of four pop-ups in code. Each builder creates a window on the pop-up
 * layer, lays a centred panel on it, fills the panel with pictures, labels and buttons, and hands
 * these to the window through its setters. Fixed texts are localized here, while texts that depend
 * on the game are left for the window to fill when it is set up.
 */
#include "gameplay/popups/PopupTemplates.h"

#include <string>

#include "engine/math/Color.h"
#include "gameplay/animations/CelebrationTemplates.h"
#include "ui/elements/LoaderAnimation.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Game {

namespace {

namespace ui = engine::ui;
using engine::Vector2;
using namespace Orvanta::UI::Templates;

// The shared dark ink of the pop-ups' texts, also used to tint the loading spinner.
const engine::Color kPopupInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);

// The panel sits at the centre of the window's root, and the builders place everything else inside
// it, so offsets are measured from the panel and not from the screen.
ui::RectTransform& Panel(ui::RectTransform& root, Vector2 size) {
    ui::RectTransform& panel = At(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    Picture(panel, "panel", true);
    return panel;
}

// A green button at the bottom of the panel with its label.
ui::Button& MainButton(ui::RectTransform& panel, ui::Text*& label) {
    // Anchored to the middle of the bottom edge and raised by 70, so panels of different heights
    // keep the button at the same distance from their foot.
    ui::RectTransform& rect = At(panel, "Button", {0.5f, 0}, {0, 70}, {560, 150});
    ui::Button& button = ImageButton(Picture(rect, "button", true));
    // The label stretches over the whole button and is nudged up by 6. It goes back through the
    // reference parameter because the caller decides its text.
    label = &WrappedLabel(Place(rect, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}), 60,
                          engine::Color::White());
    return button;
}

}  // namespace

std::shared_ptr<StartGamePopup> BuildStartGamePopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<StartGamePopup>("StartGamePopup",
                                                                    Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 820});
    window->SetWindowTransform(&panel);
    StartGamePopup::Parts parts;
    // Row offsets step down by the height of the row above plus a gap of 20: -70 less 110 is -180,
    // so the level starts at -200; less its 80 is -280, so the description starts at -300. A
    // taller row means moving those below it.
    parts.titleText = &WrappedLabel(Row(panel, "Title", 1, -70, 110), 72, kPopupInk);
    parts.levelText =
        &WrappedLabel(Row(panel, "Level", 1, -200, 80), 56, engine::Color::FromBytes(0x3A, 0x8F, 0x2E));
    parts.descriptionText = &WrappedLabel(Row(panel, "Description", 1, -300, 220), 44, kPopupInk);
    // The button's label is passed on as newGameText without a text, since
    // StartGamePopup::Initialize picks between the new game and continue wording.
    parts.startGameButton = &MainButton(panel, parts.newGameText);
    // This cross is handed over as a part, not through SetCloseButton as in the other templates,
    // so its click runs CancelButtonClicked and is reported as "cancel".
    parts.exitButton = &IconButton(At(panel, "Exit", {1, 1}, {-30, -30}, {100, 100}), "icon_close");
    window->SetParts(parts);
    return window;
}

std::shared_ptr<TrophyClaimPopup> BuildTrophyClaimPopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<TrophyClaimPopup>("TrophyClaimPopup",
                                                                      Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 900});
    window->SetWindowTransform(&panel);
    ui::RectTransform& icon = At(panel, "Trophy", {0.5f, 1}, {0, -60}, {300, 330});
    ui::Image& trophy = Picture(icon, "trophy");
    ui::Text& description = WrappedLabel(Row(panel, "Description", 1, -420, 200), 48, kPopupInk);
    ui::Text* claimText = nullptr;
    ui::Button& claim = MainButton(panel, claimText);
    Localized(*claimText, TrophyClaimPopup::KEY_CLAIM);
    // The claim button is itself the close button, so this panel has no cross.
    window->SetCloseButton(&claim);
    // The confetti is built on the trophy's own rectangle, which makes the burst come from the
    // icon.
    window->SetParts(&trophy, &description, &Animations::BuildConfettiAnimation(icon));
    return window;
}

std::shared_ptr<DailyUnlockPopup> BuildDailyUnlockPopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<DailyUnlockPopup>("DailyUnlockPopup",
                                                                      Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 1000});
    window->SetWindowTransform(&panel);
    ui::RectTransform& icon = At(panel, "Calendar", {0.5f, 1}, {0, -60}, {280, 280});
    Picture(icon, "icon_calendar");
    Localized(WrappedLabel(Row(panel, "Title", 1, -380, 110), 64, kPopupInk), DailyUnlockPopup::KEY_TITLE);
    Localized(WrappedLabel(Row(panel, "Text", 1, -510, 200), 44, kPopupInk), DailyUnlockPopup::KEY_TEXT);
    ui::Text* openText = nullptr;
    ui::Button& open = MainButton(panel, openText);
    Localized(*openText, DailyUnlockPopup::KEY_OPEN);
    ui::Button& closeButton = IconButton(At(panel, "Close", {1, 1}, {-30, -30}, {100, 100}), "icon_close");
    // Only the cross is the close button here; the open button goes in as a part for the window to
    // handle.
    window->SetCloseButton(&closeButton);
    window->SetParts(&open, &Animations::BuildConfettiAnimation(icon));
    return window;
}

std::shared_ptr<Loadings::LoadingLevelPopup> BuildLoadingLevelPopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<Loadings::LoadingLevelPopup>(
        "LoadingLevelPopup", Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 620});
    // Turned about its own centre.
    ui::RectTransform& spinner =
        Place(panel, "Spinner", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -200}, {180, 180});
    Tinted(spinner, "spinner", kPopupInk);
    // The loader sits on the spinner's own object and still needs its rectangle set, as it is the
    // one to be animated.
    auto& loader = spinner.GetGameObject().AddComponent<Orvanta::UI::Elements::LoaderAnimation>();
    loader.SetRectTransform(&spinner);
    window->SetLoaderAnimation(&loader);
    Localized(WrappedLabel(Row(panel, "Text", 1, -400, 160), 48, kPopupInk),
              Loadings::LoadingLevelPopup::KEY_LOADING);
    ui::Button& closeButton = IconButton(At(panel, "Close", {1, 1}, {-30, -30}, {100, 100}), "icon_close");
    // The same cross is given twice: to the base window as its close button, and to the pop-up as
    // the button it keeps.
    window->SetCloseButton(&closeButton);
    window->SetButton(&closeButton);
    return window;
}

}  // namespace Client::Game
