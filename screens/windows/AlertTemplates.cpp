/*
 * Builds the game's alert and loading windows in code and returns each one wired and ready. The
 * pop-ups share BuildPanel for their layout and CloseIcon for the way out, and the two with a
 * try-again button also share BuildTryAgainWindow. Each builder creates the window first, places
 * its parts under the window's root, and then hands pointers to those parts to the window. Titles,
 * texts and button labels are passed as localization keys, not as wording.
 */
#include "screens/windows/AlertTemplates.h"

#include "engine/ui/Font.h"
#include "gametools/GameConstants.h"
#include "ui/localization/LockitKey.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;
using Orvanta::Localizations::LockitKey;
using Orvanta::UI::WindowLayersEnum;

const engine::Color kWhite = engine::Color::FromBytes(255, 255, 255);

// Borrowed pointers to the parts a window still has to be given; the scene objects own them.
struct Panel {
    ui::RectTransform* panel;
    ui::Text* description;
    ui::Button* button;
};

// The pop-up's panel: picture, title and text from the top, one wide button at the bottom.
Panel BuildPanel(ui::RectTransform& root, const char* picture, const char* title, const char* description,
                 const char* button, float height = 1100) {
    // Anchored and pivoted at the centre, so the panel stays in the middle of the root whatever
    // the root's size.
    ui::RectTransform& panel =
        Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, height});
    Picture(panel, "panel", true);
    Picture(Place(panel, "Picture", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -70}, {300, 300}), picture);
    Localized(Label(Place(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -400}, {-120, 90}), 60, kInk,
                    ui::TextAnchor::MiddleCenter),
              title);
    // Stretched over the panel, so the negative size is taken off the panel's own: 900 by 1100
    // leaves a text area of 760 by 350. It starts 510 below the top and ends at 860, just above
    // the button, whose top edge is at 1100 - 70 - 150 = 880.
    ui::Text& text = Label(Place(panel, "Description", {0, 0}, {1, 1}, {0.5f, 1}, {0, -510}, {-140, -750}),
                           44, kInk, ui::TextAnchor::UpperCenter, kRegularFont);
    Localized(text, description);
    // PlateButton fills this pointer in, so the label can be localized only after the button has
    // been made.
    ui::Text* buttonText = nullptr;
    ui::Button& action =
        PlateButton(Place(panel, "Button", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 70}, {640, 150}),
                    GameConstants::Colors::BLUE_COLOR, &buttonText, 54, kWhite);
    Localized(*buttonText, button);
    return {&panel, &text, &action};
}

// The round close icon in the panel's top right corner: the way out of a pop-up that asks for something.
ui::Button& CloseIcon(ui::RectTransform& panel) {
    return IconButton(Place(panel, "Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -60}, {100, 100}),
                      "icon_close");
}

// T must offer SetTryAgainParts, SetCloseButton and SetWindowTransform; a setter for the
// description is optional.
template <class T>
std::shared_ptr<T> BuildTryAgainWindow(const char* name, const char* picture, const char* title,
                                       const char* description) {
    auto window = Orvanta::UI::CreateWindowTemplate<T>(name, WindowLayersEnum::Popup);
    // The template keyword is needed because the type of window depends on T.
    auto& root = *window->GetGameObject().template GetComponent<ui::RectTransform>();
    Panel panel = BuildPanel(root, picture, title, description, LockitKey::TRY_AGAIN);
    window->SetTryAgainParts(nullptr, panel.button);
    window->SetCloseButton(&CloseIcon(*panel.panel));
    window->SetWindowTransform(panel.panel);
    // Decided at compile time: for a window type without this setter the call is dropped, and the
    // text keeps the wording set by BuildPanel.
    if constexpr (requires { window->SetDescriptionText(panel.description); })
        window->SetDescriptionText(panel.description);
    return window;
}

}  // namespace

std::shared_ptr<NoInternetConnectionWindow> BuildNoInternetConnectionWindowTemplate() {
    return BuildTryAgainWindow<NoInternetConnectionWindow>("NoInternetConnectionWindow", "icon_no_connection",
                                                           LockitKey::NO_INTERNET_TITLE,
                                                           LockitKey::NO_INTERNET_DESCRIPTION);
}

std::shared_ptr<NoVideoAvailableWindow> BuildNoVideoAvailableWindowTemplate() {
    return BuildTryAgainWindow<NoVideoAvailableWindow>("NoVideoAvailableWindow", "icon_no_video",
                                                       LockitKey::NO_VIDEO_TITLE,
                                                       LockitKey::NO_VIDEO_DESCRIPTION);
}

std::shared_ptr<TermsWindow> BuildTermsWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<TermsWindow>("TermsWindow", WindowLayersEnum::Popup);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    Panel panel = BuildPanel(root, "icon_terms", LockitKey::TERMS_TITLE, LockitKey::TERMS_TEXT,
                             LockitKey::TERMS_ACCEPT);
    panel.description->SetRaycastTarget(true);  // the links take the taps
    // The handler sits on the same object as the text, which is the one that receives the taps.
    auto& links = panel.description->GetGameObject().AddComponent<Orvanta::Localizations::TextLinkHandler>();
    window->SetCloseButton(&CloseIcon(*panel.panel));
    window->SetParts(panel.button, &links);
    window->SetWindowTransform(panel.panel);
    window->SetPages(TermsPages::Load());
    return window;
}

std::shared_ptr<LoadingWindow> BuildLoadingWindowTemplate() {
    // Placed on the splash layer, unlike the pop-ups, and given neither a panel nor a close icon,
    // so it offers the player no button.
    auto window = Orvanta::UI::CreateWindowTemplate<LoadingWindow>("LoadingWindow", WindowLayersEnum::Splash);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    ui::RectTransform& spinner =
        Place(root, "Spinner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    Tinted(spinner, "spinner", kWhite);
    auto& loader = spinner.GetGameObject().AddComponent<Orvanta::UI::Elements::LoaderAnimation>();
    // The animation gets the spinner's own transform, so the picture itself is what it works on.
    loader.SetRectTransform(&spinner);
    window->SetLoaderAnimation(&loader);
    return window;
}

}  // namespace Client::Windows
