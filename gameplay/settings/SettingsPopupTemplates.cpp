/*
 * Builds the window templates for changing the name, confirming a language, the privacy choices
 * and a new language. Each function creates an empty window on its layer, fills it with a panel or
 * card, and passes the finished controls to the window through SetParts. Texts that are fixed get
 * a translation key here, while those that depend on a language are left for the window to fill.
 * The caller receives the template as a shared pointer.
 */
#include "gameplay/settings/SettingsPopupTemplates.h"

#include "gametools/GameConstants.h"
#include "ui/templates/PopupLayout.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Scripts::Game {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates::PopupLayout;
using Orvanta::UI::Side;
using Orvanta::UI::WindowLayersEnum;
using Orvanta::UI::Templates::ImageButton;
using Orvanta::UI::Templates::Plain;
using Orvanta::UI::Templates::Tinted;

namespace {

// The rectangle is used unchecked, so the window's object must already have one.
ui::RectTransform& RootOf(const engine::Component& window) {
    return *window.GetGameObject().GetComponent<ui::RectTransform>();
}

// A full-width button with a translated caption and a thin line under it, `top` below the panel's top.
ui::Button& ListButton(ui::RectTransform& panel, std::string name, float top, std::string key) {
    // The -80 leaves a margin of 40 on each side of the button.
    ui::RectTransform& rect = Place(panel, std::move(name), {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, 140});
    ui::Button& button = ImageButton(Plain(rect, engine::Color::White()));
    ui::Text& caption = TranslatedLabel(rect, "Caption", 0, 140, 48, kInk, std::move(key));
    // TranslatedLabel is called without an alignment, so the caption is moved to the left
    // afterwards.
    caption.SetAlignment(ui::TextAnchor::MiddleLeft);
    Plain(Place(rect, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 3}),
          engine::Color::FromBytes(0xE1, 0xEF, 0xFF));
    return button;
}

}  // namespace

std::shared_ptr<ChangeUserNamePopup> CreateChangeUserNamePopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<ChangeUserNamePopup>("ChangeUserNamePopup",
                                                                        WindowLayersEnum::Popup);
    ui::RectTransform& panel = BottomPanel(RootOf(*popup), 620);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "name_title");

    ui::RectTransform& field = Place(panel, "NameField", {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-160, 150});
    Tinted(field, "pill", engine::Color::White(), true);
    // The label is a child of the field and is made before the input component, which needs it to
    // show the typed text.
    ui::Text& text = Label(field, "Text", 0, 150, 56, kInk);
    auto& input = field.GetGameObject().AddComponent<ui::InputField>();
    input.SetTextComponent(&text);

    ui::Button& proceed =
        PillButton(panel, "ContinueButton", 140, 600, GameConstants::Colors::BLUE_COLOR, "continue_but");
    // This popup receives its panel through SetParts, whereas the other two bottom popups are
    // given theirs by SetWindowTransform.
    popup->SetParts(input, proceed, panel, CloseButton(panel));
    return popup;
}

std::shared_ptr<ChangeLanguageConfirmationPopup> CreateChangeLanguageConfirmationPopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<ChangeLanguageConfirmationPopup>(
        "ChangeLanguageConfirmationPopup", WindowLayersEnum::Popup);
    ui::RectTransform& panel = BottomPanel(RootOf(*popup), 700);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "lang_confirm_title");
    TranslatedLabel(panel, "Description", 170, 200, 44, kSoftInk, "lang_confirm_text");
    ui::Button& accept =
        PillButton(panel, "AcceptButton", 290, 700, GameConstants::Colors::BLUE_COLOR, "lang_confirm_but");
    ui::Button& cancel = PillButton(panel, "CancelButton", 120, 700, kQuietButton, "cancel_but");
    // The panel, not the root, is named as the window's transform, and both sides of the animation
    // are the bottom, where the panel sits.
    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Side::Bottom, Side::Bottom);
    // Cancel comes before accept. Both are plain buttons, so the compiler would not notice them
    // swapped.
    popup->SetParts(cancel, accept);
    return popup;
}

std::shared_ptr<PrivacyBottomPopup> CreatePrivacyBottomPopupTemplate() {
    auto popup =
        Orvanta::UI::CreateWindowTemplate<PrivacyBottomPopup>("PrivacyBottomPopup", WindowLayersEnum::Popup);
    ui::RectTransform& panel = BottomPanel(RootOf(*popup), 980);
    TranslatedLabel(panel, "Title", 60, 90, 60, kInk, "privacy_title");
    // The braces set every pointer to null. Each one must be filled before SetParts, because the
    // popup's accessors dereference their buttons without a check.
    PrivacyBottomPopup::Parts parts{};
    // The four list buttons are 140 high and their tops are 140 apart (190, 330, 470, 610), so
    // they touch without a gap and the last ends at 750. Inserting one means moving those below it
    // by 140.
    parts.privacyPolicy = &ListButton(panel, "PrivacyPolicyButton", 190, "privacy_policy");
    parts.termsOfUse = &ListButton(panel, "TermsOfUseButton", 330, "terms_of_use");
    parts.privacyPreferences = &ListButton(panel, "PrivacyPreferencesButton", 470, "privacy_preferences");
    parts.deleteAccount = &ListButton(panel, "DeleteAccountButton", 610, "delete_account");
    parts.back = &PillButton(panel, "BackButton", 130, 600, kQuietButton, "back_but");
    parts.close = &CloseButton(panel);
    popup->SetWindowTransform(&panel);
    popup->PreInitializeAnimation(Side::Bottom, Side::Bottom);
    popup->SetParts(parts);
    return popup;
}

std::shared_ptr<NewLanguagePopover> CreateNewLanguagePopoverTemplate() {
    auto popover = Orvanta::UI::CreateWindowTemplate<NewLanguagePopover>("NewLanguagePopover",
                                                                         WindowLayersEnum::Popover);
    ui::RectTransform& card =
        Place(RootOf(*popover), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 1000});
    Tinted(card, "panel", kPanelColor, true);

    ui::RectTransform& mapRect = Place(card, "Map", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 380});
    auto& map = mapRect.GetGameObject().AddComponent<ui::RawImage>();
    map.SetColor(engine::Color::FromBytes(0xD6, 0xE6, 0xF8));
    // A UV width of 0.5 shows half of the texture at a time. The popover's Start moves x from this
    // 0 to 1, so the visible part goes from 0 to 0.5 on to 1 to 1.5; on a repeating texture that
    // is the same picture again.
    map.SetUvRect({0, 0, 0.5f, 1});

    // This label has no translation key, because Initialize writes a sentence with the language's
    // name into it.
    ui::Text& description = Label(card, "Description", 460, 200, 46, kInk);
    ui::Button& change = PillButton(card, "ChangeLanguageButton", 280, 720, GameConstants::Colors::BLUE_COLOR,
                                    "change_lang_but");
    ui::Button& proceed =
        PillButton(card, "ContinueButton", 110, 720, kQuietButton, "new_lang_skip_template");
    // The caption is looked up among the button's children because PillButton returns only the
    // button. Initialize later fills the template's placeholder through it. The result is used
    // unchecked, so the button must contain a text.
    ui::Text& proceedText = *proceed.GetComponentInChildren<ui::Text>(true);
    popover->SetParts(&map, description, proceedText, proceed, change);
    // The popover is given the alpha animation and no window transform, unlike the popups that are
    // tied to the bottom edge.
    popover->PreInitializeAnimation(Orvanta::UI::AnimationWindowType::alpha, Side::Bottom, Side::Bottom);
    return popover;
}

}  // namespace Client::Scripts::Game
