#include "gameplay/popups/PopupTemplates.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Font.h"
#include "gameplay/animations/CelebrationTemplates.h"
#include "ui/elements/LoaderAnimation.h"
#include "ui/localization/LocalizationText.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Game {

namespace {

namespace ui = engine::ui;
using engine::Vector2;
using engine::render::SpriteLibrary;

const engine::Color kInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);
constexpr const char* kFont = "DejaVu Sans Bold";

ui::RectTransform& Place(ui::RectTransform& parent, std::string name, Vector2 anchor, Vector2 position,
                         Vector2 size) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    rect.SetLayout(anchor, anchor, anchor, position, size);
    return rect;
}

// Across the parent's width less the margin, at `y` from the anchor's edge.
ui::RectTransform& Row(ui::RectTransform& parent, std::string name, float anchorY, float y, float height) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    rect.SetLayout({0, anchorY}, {1, anchorY}, {0.5f, anchorY}, {0, y}, {-120, height});
    return rect;
}

ui::Image& Picture(ui::RectTransform& rect, const std::string& sprite, bool sliced = false) {
    auto& image = rect.GetGameObject().AddComponent<ui::Image>();
    image.SetSprite(SpriteLibrary::Load(sprite));
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    return image;
}

ui::Text& Label(ui::RectTransform& rect, float size, engine::Color color) {
    auto& text = rect.GetGameObject().AddComponent<ui::Text>();
    text.SetFont(std::make_shared<ui::Font>(kFont));
    text.SetFontSize(size);
    text.SetBestFit(ui::Text::kBestFitShare);
    text.SetColor(color);
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
    text.SetWordWrapping(true);
    text.SetRaycastTarget(false);
    return text;
}

ui::RectTransform& Panel(ui::RectTransform& root, Vector2 size) {
    ui::RectTransform& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    Picture(panel, "panel", true);
    return panel;
}

// A green button at the bottom of the panel with its label.
ui::Button& MainButton(ui::RectTransform& panel, ui::Text*& label) {
    ui::RectTransform& rect = Place(panel, "Button", {0.5f, 0}, {0, 70}, {560, 150});
    ui::Image& image = Picture(rect, "button", true);
    auto& button = rect.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    ui::RectTransform& text = ui::CreateUiObject("Text", &rect);
    text.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0});
    label = &Label(text, 60, engine::Color::White());
    return button;
}

}  // namespace

std::shared_ptr<StartGamePopup> BuildStartGamePopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<StartGamePopup>("StartGamePopup",
                                                                    Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 820});
    window->SetWindowTransform(&panel);
    StartGamePopup::Parts parts;
    parts.titleText = &Label(Row(panel, "Title", 1, -70, 110), 72, kInk);
    parts.levelText =
        &Label(Row(panel, "Level", 1, -200, 80), 56, engine::Color::FromBytes(0x3A, 0x8F, 0x2E));
    parts.descriptionText = &Label(Row(panel, "Description", 1, -300, 220), 44, kInk);
    parts.startGameButton = &MainButton(panel, parts.newGameText);
    ui::RectTransform& exit = Place(panel, "Exit", {1, 1}, {-30, -30}, {100, 100});
    ui::Image& exitImage = Picture(exit, "icon_close");
    parts.exitButton = &exit.GetGameObject().AddComponent<ui::Button>();
    parts.exitButton->SetTargetGraphic(&exitImage);
    window->SetParts(parts);
    return window;
}

std::shared_ptr<TrophyClaimPopup> BuildTrophyClaimPopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<TrophyClaimPopup>("TrophyClaimPopup",
                                                                      Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 900});
    window->SetWindowTransform(&panel);
    ui::RectTransform& icon = Place(panel, "Trophy", {0.5f, 1}, {0, -60}, {300, 330});
    ui::Image& trophy = Picture(icon, "trophy");
    ui::Text& description = Label(Row(panel, "Description", 1, -420, 200), 48, kInk);
    ui::Text* claimText = nullptr;
    ui::Button& claim = MainButton(panel, claimText);
    claimText->GetGameObject().AddComponent<Orvanta::Localizations::LocalizationText>().rule.key =
        TrophyClaimPopup::KEY_CLAIM;
    window->SetCloseButton(&claim);
    window->SetParts(&trophy, &description, &Animations::BuildConfettiAnimation(icon));
    return window;
}

std::shared_ptr<Loadings::LoadingLevelPopup> BuildLoadingLevelPopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<Loadings::LoadingLevelPopup>(
        "LoadingLevelPopup", Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel = Panel(ui::RequireRectTransform(*window), {900, 620});
    // Turned about its own centre.
    ui::RectTransform& spinner = ui::CreateUiObject("Spinner", &panel);
    spinner.SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -200}, {180, 180});
    auto& spinnerImage = Picture(spinner, "spinner");
    spinnerImage.SetColor(kInk);
    auto& loader = spinner.GetGameObject().AddComponent<Orvanta::UI::Elements::LoaderAnimation>();
    loader.SetRectTransform(&spinner);
    window->SetLoaderAnimation(&loader);
    ui::Text& line = Label(Row(panel, "Text", 1, -400, 160), 48, kInk);
    line.GetGameObject().AddComponent<Orvanta::Localizations::LocalizationText>().rule.key =
        Loadings::LoadingLevelPopup::KEY_LOADING;
    ui::RectTransform& close = Place(panel, "Close", {1, 1}, {-30, -30}, {100, 100});
    ui::Image& closeImage = Picture(close, "icon_close");
    auto& closeButton = close.GetGameObject().AddComponent<ui::Button>();
    closeButton.SetTargetGraphic(&closeImage);
    window->SetCloseButton(&closeButton);
    window->SetButton(&closeButton);
    return window;
}

}  // namespace Client::Game
