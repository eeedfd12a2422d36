/*
 * Assembles the language window from shared template helpers and hands the pieces over through
 * SetParts. It makes as many rows as there are supported languages but leaves their titles unset,
 * because SelectLanguageWindow::Initialize later pairs rows and languages by index and writes the
 * names.
 */
#include "screens/windows/SelectLanguageWindowTemplate.h"

#include "gametools/GameConstants.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LockitKey.h"
#include "ui/templates/ScrollParts.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;
using Orvanta::Localizations::LockitKey;

constexpr float kRowHeight = 150;

// One row: a white plate with the language's name on the left and the check mark on the right.
Languages::LanguageView& BuildRow(ui::RectTransform& parent) {
    ui::RectTransform& rect = Slot(parent, "LanguageView", kRowHeight);
    engine::GameObject* root = &rect.GetGameObject();
    ui::Button& button = ImageButton(Tinted(rect, "plate", engine::Color::White(), true));
    // The title area starts 60 units from the left and is 240 narrower than the row, so it ends
    // 180 from the right edge. The check mark, 90 wide and centred 100 from that edge, reaches
    // 145, which leaves 35 units between them.
    ui::Text& title = Label(Place(rect, "Title", {0, 0}, {1, 1}, {0, 0.5f}, {60, 0}, {-240, 0}), 54, kInk,
                            ui::TextAnchor::MiddleLeft);
    ui::RectTransform& mark = Place(rect, "Check", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 0}, {90, 90});
    ui::Image& check = Picture(mark, "icon_check");
    // The mark starts clear, scaled to nothing and inactive, so no row looks chosen before a
    // language is selected.
    check.SetColor(engine::Color::White().WithAlpha(0));
    mark.SetLocalScale({0, 0, 1});
    mark.GetGameObject().SetActive(false);
    auto& view = root->AddComponent<Languages::LanguageView>();
    view.SetParts(&title, &check, &button);
    return view;
}

// Builds a strip 120 units high across the parent's width. The edge value serves as both anchor
// and pivot, so the strip grows inwards: down from the top at 1, up from the bottom at 0. It
// ignores raycasts, so touches reach the rows beneath it.
ui::Image& Indicator(ui::RectTransform& parent, const char* name, bool top) {
    const float edge = top ? 1.0f : 0.0f;
    ui::RectTransform& rect = Place(parent, name, {0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, 120});
    ui::Image& image = Picture(rect, top ? "fade_top" : "fade_bottom");
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

std::shared_ptr<SelectLanguageWindow> BuildSelectLanguageWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<SelectLanguageWindow>(
        "SelectLanguageWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    Plain(Stretch(root, "Background"), kBackground);
    Localized(Label(Place(root, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-150, 120}), 68, kInk,
                    ui::TextAnchor::MiddleCenter),
              LockitKey::SELECT_LANGUAGE_TITLE);

    ui::RectTransform& aboveBanner = AboveBanner(root);
    // The height is 720 less than the parent's and the centre is raised by 20, which leaves 340
    // units above and 380 below. The choose button ends at 130 + 160 = 290, so 90 units stay free
    // between it and the list.
    ui::RectTransform& list = Place(aboveBanner, "List", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-150, -720});
    VerticalScroll scroll = BuildVerticalScroll(list, 0, 24);
    SelectLanguageWindow::Parts parts;
    for (size_t i = 0; i < Orvanta::Localizations::AppLocalization::SUPPORT_LANGUAGES.size(); ++i)
        parts.languages.push_back(&BuildRow(*scroll.content));
    parts.scrollRect = scroll.scroll;
    // The marks are children of the list and not of the scrolled content, so they stay in place
    // while the rows move.
    parts.topIndicator = &Indicator(list, "TopIndicator", true);
    parts.bottomIndicator = &Indicator(list, "BottomIndicator", false);

    ui::Text* chooseText = nullptr;
    parts.chooseButton =
        &PlateButton(Place(aboveBanner, "Choose", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 130}, {700, 160}),
                     GameConstants::Colors::BLUE_COLOR, &chooseText, 58, engine::Color::White());
    Localized(*chooseText, LockitKey::SELECT_LANGUAGE_CHOOSE);
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
