/*
 * Builds the name pop-up's object tree in code and hands its parts to the pop-up, which binds
 * their events when a copy wakes.
 */
#include "gameplay/settings/ChangeUserNamePopupTemplate.h"

#include "app/tools/GameConstants.h"
#include "engine/render/SpriteLibrary.h"
#include "gameplay/settings/PopupLayout.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Game {

namespace ui = engine::ui;
using namespace PopupLayout;

std::shared_ptr<ChangeUserNamePopup> CreateChangeUserNamePopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<ChangeUserNamePopup>("ChangeUserNamePopup",
                                                                        Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& root = *popup->GetGameObject().GetComponent<ui::RectTransform>();
    ui::RectTransform& panel = BottomPanel(root, 620);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "name_title");

    // The object names form the paths by which children are looked up, such as
    // AboveBanner/Panel/ContinueButton, so renaming one breaks those lookups.
    ui::RectTransform& field = Place(panel, "NameField", {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-160, 150});
    auto& fieldImage = field.GetGameObject().AddComponent<ui::Image>();
    fieldImage.SetSprite(engine::render::SpriteLibrary::Load("pill"));
    fieldImage.SetType(ui::ImageType::Sliced);
    fieldImage.SetColor(engine::Color::White());
    // A plain label, unlike the title, because it shows the player's own text. It is created
    // before the input field, which needs it as its text component.
    ui::Text& text = Label(field, "Text", 0, 150, 56, kInk);
    auto& input = field.GetGameObject().AddComponent<ui::InputField>();
    input.SetTextComponent(&text);

    ui::Button& proceed =
        PillButton(panel, "ContinueButton", 140, 600, GameConstants::Colors::BLUE_COLOR, "continue_but");
    ui::Button& close = CloseButton(panel);
    // The panel, not the root, is passed as the transform to move, so only the panel rises above
    // the keyboard.
    popup->SetParts(input, proceed, panel, close);
    return popup;
}

}  // namespace Client::Scripts::Game
