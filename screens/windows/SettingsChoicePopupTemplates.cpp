/*
 * Builds two settings pop-ups, one for the language and one for the font size, each as a panel at
 * the bottom of a pop-up window. Both functions follow the same path: create the window, fill the
 * panel, collect pointers to the pieces in a Parts value, register the panel and its animation,
 * then pass the parts on. The font-size pop-up also builds a clue and a word with the board's own
 * settings, so that its preview resembles the game.
 */
#include "screens/windows/SettingsChoicePopupTemplates.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "gameplay/board/BoardTemplates.h"
#include "gametools/GameConstants.h"
#include "ui/templates/PopupLayout.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Game {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates::PopupLayout;
using engine::render::SpriteLibrary;
using Orvanta::UI::Side;
using Orvanta::UI::WindowLayersEnum;
using Orvanta::UI::Templates::ImageButton;
using Orvanta::UI::Templates::Picture;
using Orvanta::UI::Templates::Plain;
using Orvanta::UI::Templates::Tinted;

namespace {

// The window must have a RectTransform, as the result is dereferenced without a check.
ui::RectTransform& RootOf(const engine::Component& window) {
    return *window.GetGameObject().GetComponent<ui::RectTransform>();
}

Settings::LanguageView& AddLanguageRow(ui::RectTransform& content) {
    ChoiceRowParts parts = ChoiceRow(content, "LanguageRow");
    // The view is added to the button's own object, so the button can also be reached from a row
    // with GetComponent.
    auto& row = parts.button->GetGameObject().AddComponent<Settings::LanguageView>();
    row.SetParts({parts.title, parts.button, parts.arrow, parts.line});
    return row;
}

Settings::FontSetButton& AddSizeButton(ui::RectTransform& parent, const char* name, float x,
                                       const char* key) {
    // The x value is an offset from the panel's centre. With a width of 290 and offsets of -310, 0
    // and 310, neighbouring buttons are 20 units apart.
    ui::RectTransform& rect = Place(parent, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -170}, {290, 120});
    Tinted(rect, "pill", engine::Color::White(), true);
    // The highlight is created before the caption, so the text is drawn over it. It starts
    // inactive and is handed to FontSetButton along with the caption.
    ui::RectTransform& plate = Place(rect, "Highlight", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Tinted(plate, "pill", GameConstants::Colors::BLUE_COLOR, true);
    plate.GetGameObject().SetActive(false);
    ui::Text& caption = TranslatedLabel(rect, "Caption", 0, 120, 44, kSoftInk, key);
    // Replaces the label's first placement so that it fills the button, with 12 units free on
    // either side.
    caption.GetComponent<ui::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, 0});
    auto& button = rect.GetGameObject().AddComponent<Settings::FontSetButton>();
    button.SetParts(&plate.GetGameObject(), &caption);
    return button;
}

}  // namespace

std::shared_ptr<ChangeLanguageBottomPopup> CreateChangeLanguageBottomPopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<ChangeLanguageBottomPopup>("ChangeLanguageBottomPopup",
                                                                              WindowLayersEnum::Popup);
    // Nearly the screen's height: the banner hides while the list is open, so none of it goes off screen.
    popup->IsShowBanner = false;
    ui::RectTransform& panel = BottomPanel(RootOf(*popup), 1880);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "lang_title");

    // The height is fixed at 12 rows, the number of languages now offered. Offering more means
    // raising this and checking that the panel's height still holds them.
    ui::RectTransform& content =
        Place(panel, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, -180}, {-80, 12 * kChoiceRowHeight});
    auto& layout = content.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    // Without forced expansion the rows keep their own height and do not share out spare space in
    // the content.
    layout.SetChildForceExpandHeight(false);
    // Only one row is built here; it goes to the pop-up as templateRow, together with the content
    // that holds the rows.
    Settings::LanguageView& row = AddLanguageRow(content);

    // Starts in the inactive colour because the language in use is the one selected at first, and
    // there is nothing to accept until another is picked.
    ui::Button& accept =
        PillButton(panel, "AcceptButton", 130, 700, GameConstants::Colors::BLUE_INACTIVE_COLOR, "accept_but");
    ChangeLanguageBottomPopup::Parts parts{};
    parts.templateRow = &row;
    parts.content = &content;
    parts.acceptButton = &accept;
    parts.acceptImage = accept.GetComponent<ui::Image>();
    parts.closeAllButton = &CloseButton(panel);
    parts.closeButton = &BackButton(panel);
    // The panel, and not the full-window root, is registered as the window's transform before the
    // animation is prepared. The other builder keeps the same order.
    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Side::Bottom, Side::Bottom);
    popup->SetParts(parts);
    return popup;
}

std::shared_ptr<ChangeFontSizePopup> CreateChangeFontSizePopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<ChangeFontSizePopup>("ChangeFontSizePopup",
                                                                        WindowLayersEnum::Popup);
    ui::RectTransform& panel = BottomPanel(RootOf(*popup), 960);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "font_size_title");

    ChangeFontSizePopup::Parts parts{};
    parts.defaultFontButton = &AddSizeButton(panel, "DefaultFontButton", -310, "font_size_normal");
    parts.middleFontButton = &AddSizeButton(panel, "MiddleFontButton", 0, "font_size_medium");
    parts.bigFontButton = &AddSizeButton(panel, "BigFontButton", 310, "font_size_large");

    // The font and art have to be set before BuildWordView, which receives these settings. The
    // clue takes its size and colour from them as well.
    Board::BoardTemplateSettings board;
    board.font = std::make_shared<ui::Font>("DejaVu Sans Bold");
    board.art = Board::BoardArt::Load();
    ui::RectTransform& card = Place(panel, "Preview", {0, 1}, {1, 1}, {0.5f, 1}, {0, -340}, {-120, 380});
    Tinted(card, "panel", engine::Color::White(), true);
    ui::Text& clue =
        Label(card, "Clue", 36, 170, static_cast<float>(board.questionFontSize), board.questionColor);
    parts.templateText = &clue;
    // The word is 130 high and stands 40 above the card's lower edge, so 210 of the card's 380
    // units remain above it for the clue.
    ui::RectTransform& answer = Place(card, "Answer", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 130});
    parts.wordView = &Board::BuildWordView(answer, board, board.clueCell);

    parts.acceptAndCloseButton =
        &PillButton(panel, "AcceptButton", 130, 700, GameConstants::Colors::BLUE_COLOR, "accept_but");
    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Side::Bottom, Side::Bottom);
    // Closing without accepting is wired through the window here, whereas the language pop-up gets
    // its closing buttons through its parts.
    popup->SetCloseButton(&CloseButton(panel));
    popup->SetParts(parts);
    return popup;
}

}  // namespace Client::Scripts::Game
