/*
 * Builds the objects of the out-of-lives pop-up and hands them to the window as parts. The shared
 * currencies pop-up builder supplies the panel, content group, currencies and close button; the
 * rows are then added to that panel. The window gets its parts in one call at the end, once every
 * pointer is filled in.
 */
#include "screens/windows/NotEnoughLivesWindowTemplate.h"

#include "gametools/GameConstants.h"
#include "screens/windows/ResultWindowTemplates.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kWhite = engine::Color::White();
const engine::Color kVideo = GameConstants::Colors::BLUE_COLOR;
// In decimal 67, 197 and 107 of 255, a green that sets the free button apart from the video one.
const engine::Color kRestore = engine::Color::FromBytes(0x43, 0xC5, 0x6B);

// A plate button with a translated caption and an icon at its left end.
ui::Button& IconPlateButton(ui::RectTransform& panel, const char* name, engine::Color plate, const char* key,
                            const char* icon) {
    ui::RectTransform& slot = Slot(panel, name, 150);
    ui::Text* label = nullptr;
    // PlateButton fills in the label pointer, so the caption can be translated and moved only
    // after this call.
    ui::Button& button = PlateButton(slot, plate, &label, 46, kWhite);
    Localized(*label, key);
    // The icon starts at 40 and is 72 wide, so it ends at 112; the caption starts at 130, 18 clear
    // of it, and stops 30 short of the right edge. The vertical offsets stay as they were.
    label->GetRectTransform().SetOffsetMin({130, label->GetRectTransform().OffsetMin().y});
    label->GetRectTransform().SetOffsetMax({-30, label->GetRectTransform().OffsetMax().y});
    // The icon takes no raycasts, so a touch on it reaches the button.
    Picture(Place(slot, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {72, 72}), icon)
        .SetRaycastTarget(false);
    return button;
}

}  // namespace

std::shared_ptr<NotEnoughLivesWindow> BuildNotEnoughLivesWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<NotEnoughLivesWindow>(
        "NotEnoughLivesWindow", Orvanta::UI::WindowLayersEnum::Popup);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    NotEnoughLivesWindow::Parts parts;
    const CurrenciesPopupPanel popup = BuildCurrenciesPopupPanel(root);
    ui::RectTransform& panel = *popup.panel;
    parts.content = popup.content;
    parts.currenciesPanel = popup.currencies;
    parts.closeButton = popup.closeButton;
    Localized(Label(Slot(panel, "Title", 100), 64, kInk, ui::TextAnchor::MiddleCenter), "no_lives_title");
    ui::RectTransform& heart = Slot(panel, "Heart", 220);
    Picture(Place(heart, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 220}),
            "icon_heart_timer")
        .SetRaycastTarget(false);
    Localized(Label(Slot(panel, "Text", 130), 44, kInk, ui::TextAnchor::MiddleCenter, kRegularFont),
              "no_lives_text");
    parts.restoreAllButton =
        &IconPlateButton(panel, "RestoreAll", kRestore, "restore_all_lives_but", "icon_heart");
    // Kept as a game object because the window only switches it off.
    parts.restoreAllGap = &Slot(panel, "RestoreAllGap", 0).GetGameObject();
    parts.rewardButton = &IconPlateButton(panel, "Reward", kVideo, "watch_video_life_but", "icon_play");
    window->SetParts(parts);
    // The panel is named as the window's transform, not the root that holds it.
    window->SetWindowTransform(&panel);
    return window;
}

}  // namespace Client::Windows
