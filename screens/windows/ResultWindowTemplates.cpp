/*
 * Builds the win and lose windows and the pieces they are put together from: flags, answer rows, a
 * scrolling list of cards and a panel with currencies. The window builders create objects from
 * back to front, since later siblings draw over earlier ones, and collect pointers in a Parts
 * struct that SetParts receives near the end. Pieces that depend on the level or the player are
 * built inactive and left for the window to show. The lose window takes its frame, currencies and
 * close button from the shared currencies panel.
 */
#include "screens/windows/ResultWindowTemplates.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "gametools/GameConstants.h"
#include "screens/widgets/currencies/CurrenciesPanelTemplate.h"
#include "ui/localization/LockitKey.h"
#include "ui/templates/ScrollParts.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;
using Orvanta::Localizations::LockitKey;

const engine::Color kWhite = engine::Color::White();
const engine::Color kAnswer = GameConstants::Colors::BLUE_COLOR;
const engine::Color kSeparator = engine::Color::FromBytes(0xD6, 0xE4, 0xF5);
const engine::Color kGreen = engine::Color::FromBytes(0x43, 0xC5, 0x6B);
// Both the length of the colour table and the divisor for the flags' places. A sixth colour does
// not compile until this is raised.
constexpr int kFlags = 5;
const engine::Color kFlagColors[kFlags] = {
    engine::Color::FromBytes(0xFF, 0x6B, 0x5B), engine::Color::FromBytes(0xFF, 0xD1, 0x59),
    engine::Color::FromBytes(0x43, 0xD8, 0xAB), engine::Color::FromBytes(0x4F, 0x8F, 0xD9),
    engine::Color::FromBytes(0xB3, 0x7F, 0xE8)};

// A text that takes its height from its lines at the column's width.
ui::Text& ColumnText(ui::RectTransform& column, const char* name, float size, engine::Color color,
                     const char* font = kRegularFont) {
    ui::RectTransform& rect = ui::CreateUiObject(name, &column);
    return Label(rect, size, color, ui::TextAnchor::UpperLeft, font);
}

// No size is set here: the card is laid out by the column it sits in, and its own column stacks
// whatever is put inside.
ui::RectTransform& Card(ui::RectTransform& column, const char* name) {
    ui::RectTransform& card = ui::CreateUiObject(name, &column);
    Picture(card, "plate", true);
    Column(card, 50, 30).SetPadding({50, 50, 45, 50});
    return card;
}

// Fills the share and continue fields of Parts. The frame around the continue button is a part of
// its own, and the shadow, button and icon are all its children, so moving the frame carries them
// along.
void BuildBottom(ui::RectTransform& root, WinWindow::Parts& parts) {
    ui::RectTransform& bar = Place(root, "Buttons", {0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {-150, 194});
    ui::Button& share =
        IconButton(Place(bar, "Share", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {194, 194}), "icon_share");
    parts.shareButton = &share;
    // Starts at 230, which is the 194 of the share button and a gap of 36. The width is reduced by
    // the same 230, so the right edge still meets that of the bar.
    ui::RectTransform& frame =
        Place(bar, "ContinueFrame", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {230, 0}, {-230, 194});
    parts.continueButtonFrame = &frame;
    // Created before the button, so it draws behind it. It takes no raycasts and starts hidden.
    ui::RectTransform& shadowRect = Stretch(frame, "TutorialShadow");
    parts.tutorialShadowButtonImage = &Tinted(shadowRect, "plate", kGreen.WithAlpha(0.6f), true);
    parts.tutorialShadowButtonImage->SetRaycastTarget(false);
    shadowRect.GetGameObject().SetActive(false);
    ui::Text* title = nullptr;
    parts.continueButton = &PlateButton(Stretch(frame, "Continue"), kGreen, &title, 62, kWhite);
    parts.continueButtonTitle = title;
    // Created after the button and beside it in the frame, so it draws on top of it.
    ui::RectTransform& icon = Place(frame, "Icon", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {90, 90});
    Picture(icon, "icon_play");
    parts.continueButtonImageIcon = &icon.GetGameObject();
    icon.GetGameObject().SetActive(false);
}

}  // namespace

Animations::FlagsAnimation& BuildBunting(ui::RectTransform& root) {
    ui::RectTransform& bunting = Place(root, "Flags", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 260});
    Picture(Place(bunting, "String", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 60}), "bunting_string");
    std::vector<ui::RectTransform*> flags;
    std::vector<ui::CanvasGroup*> groups;
    for (int i = 0; i < kFlags; ++i) {
        // Puts each flag in the middle of one of five equal slices: 0.1, 0.3, 0.5, 0.7 and 0.9 of
        // the width. As both anchors share this x, the flags spread out on a wider screen but stay
        // 130 wide.
        const float x = (static_cast<float>(i) + 0.5f) / kFlags;
        // Even flags hang at -40 and odd ones at -55, so that the row is not a straight line.
        ui::RectTransform& flag = Place(bunting, "Flag" + std::to_string(i), {x, 1}, {x, 1}, {0.5f, 1},
                                        {0, i % 2 == 0 ? -40.0f : -55.0f}, {130, 170});
        Tinted(flag, "flag", kFlagColors[i]).SetRaycastTarget(false);
        flags.push_back(&flag);
        // Pushed together with the flag, so the same index in both lists means the same flag.
        groups.push_back(&flag.GetGameObject().AddComponent<ui::CanvasGroup>());
    }
    auto& animation = bunting.GetGameObject().AddComponent<Animations::FlagsAnimation>();
    animation.SetParts(flags, groups, {});
    return animation;
}

// The big variant has the smaller text, 40 and 46 against 44 and 52, with a spacing of 8 in place
// of 6. The returned template stands outside any window until it is copied.
std::shared_ptr<engine::GameObject> BuildAnswerRowTemplate(bool big) {
    auto root =
        engine::GameObject::CreateTemplate(big ? "BigAnswerAndQuestionView" : "AnswerAndQuestionView");
    auto& rect = root->AddComponent<ui::RectTransform>();
    Column(rect, 0, big ? 8 : 6).SetPadding({0, 0, 14, 20});
    ui::Text& question = ColumnText(rect, "Question", big ? 40 : 44, kInk);
    ui::Text& answer = ColumnText(rect, "Answer", big ? 46 : 52, kAnswer, kFont);
    // Questions and answers are content, so markup is turned off and a character such as an angle
    // bracket shows as it was written.
    for (ui::Text* text : {&question, &answer})
        text->SetRichText(false);
    Tinted(Slot(rect, "Line", 3), "plate", kSeparator, false).SetRaycastTarget(false);
    root->AddComponent<Widgets::AnswerAndQuestionView>().SetParts(&question, &answer);
    return root;
}

std::shared_ptr<WinWindow> BuildWinWindowTemplate() {
    auto window =
        Orvanta::UI::CreateWindowTemplate<WinWindow>("WinWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
    // The won level is behind it: the back key has nothing to close, and continue is the way on.
    window->BackButtonEnabled = false;
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    WinWindow::Parts parts;
    Plain(Stretch(root, "Background"), kBackground);
    // The background stays outside this object, so fading the content group leaves the backdrop in
    // place.
    ui::RectTransform& content = Stretch(root, "Content");
    KeepAboveBanner(content);
    parts.content = &content.GetGameObject().AddComponent<ui::CanvasGroup>();

    // The frame gets its side margins when the window wakes (tablet or phone).
    ui::RectTransform& frame = Place(content, "BaseContainer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    parts.baseContainer = &frame;
    Localized(Label(Place(frame, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {0, 110}), 76, kInk,
                    ui::TextAnchor::MiddleCenter),
              LockitKey::WIN_TITLE);

    // The list starts 440 above the bottom and ends 810 - 440 = 370 below the top. That is 30
    // under the title, which reaches down to -340, and 25 above the switch button, which ends at
    // 315 + 100 = 415.
    ui::RectTransform& list = Place(frame, "Scroll", {0, 0}, {1, 1}, {0.5f, 0}, {0, 440}, {0, -810});
    VerticalScroll scroll = BuildVerticalScroll(list, 0, 40);
    parts.scroll = scroll.scroll;
    // Covers the middle 60 percent of the list's height and stands 16 outside its right edge, so
    // it does not cover the cards.
    ui::RectTransform& handle = Place(list, "Handle", {1, 0.2f}, {1, 0.8f}, {0, 0.5f}, {16, 0}, {10, 0});
    ui::Image& handleImage = Tinted(handle, "plate", kAnswer.WithAlpha(0.5f), true);
    auto& hide = list.GetGameObject().AddComponent<Widgets::ScrollBarHideAnimation>();
    hide.SetParts(scroll.scroll, &handleImage);
    parts.scrollBarHideAnimation = &hide;

    ui::RectTransform& fact = Card(*scroll.content, "FactCard");
    Localized(ColumnText(fact, "FactTitle", 50, kAnswer, kFont), LockitKey::INTERESTING_FACT);
    // The layout element sits on the outer object and the image is stretched inside it, so a
    // height set on the element sizes the picture too.
    ui::RectTransform& picture = ui::CreateUiObject("FactObject", &fact);
    parts.factObject = &picture.GetGameObject().AddComponent<ui::LayoutElement>();
    parts.factImage = &Stretch(picture, "FactImage").GetGameObject().AddComponent<ui::RawImage>();
    // The column leaves inactive children out, so a fact without a picture shows no empty space.
    // The separator below starts hidden for the same reason.
    picture.GetGameObject().SetActive(false);
    ui::RectTransform& separator = Slot(fact, "Separator", 3);
    Tinted(separator, "plate", kSeparator, false);
    parts.separatorObject = &separator.GetGameObject();
    separator.GetGameObject().SetActive(false);
    parts.factText = &ColumnText(fact, "FactText", 46, kInk);

    ui::RectTransform& clues = Card(*scroll.content, "CluesCard");
    ui::RectTransform& trigger = Slot(clues, "SwitchTrigger", 60);
    Localized(Label(trigger, 50, kAnswer, ui::TextAnchor::MiddleLeft), LockitKey::CLUES_AND_ANSWERS);
    parts.switchTrigger = &trigger;
    ui::RectTransform& answers = ui::CreateUiObject("Answers", &clues);
    Column(answers, 0, 10);
    parts.answerBlockContent = &answers;
    // Both row sizes are kept as separate templates, so the answers column starts out empty and
    // holds no hidden pattern row.
    parts.answerTemplate = BuildAnswerRowTemplate(false);
    parts.bigAnswerTemplate = BuildAnswerRowTemplate(true);

    ui::RectTransform& switchRect =
        Place(frame, "ScrollSwitch", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 315}, {560, 100});
    ui::Text* switchText = nullptr;
    parts.scrollSwitchButton = &PlateButton(switchRect, kAnswer, &switchText, 40, kWhite);
    // Moves just the right side of the label in by 70 to make room near the triangle. The y is
    // read back so that the vertical inset from PlateButton stays as it was.
    switchText->GetRectTransform().SetOffsetMax({-70, switchText->GetRectTransform().OffsetMax().y});
    parts.scrollSwitchButtonText = switchText;
    parts.triangleImage = &Picture(
        Place(switchRect, "Triangle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-36, 0}, {44, 44}), "icon_triangle");
    switchRect.GetGameObject().SetActive(false);

    BuildBottom(frame, parts);
    // Attached to the root and not to the frame, so the flags span the full width without the side
    // margins and don't fade with the content. Coming last, they draw over it.
    parts.flagsAnimator = &BuildBunting(root);
    window->SetParts(parts);
    return window;
}

CurrenciesPopupPanel BuildCurrenciesPopupPanel(ui::RectTransform& root) {
    CurrenciesPopupPanel popup;
    // The height of 0 is a placeholder: the size fitter below sets it from the rows in the column.
    // The width stays at 900.
    ui::RectTransform& panel =
        Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 0});
    popup.panel = &panel;
    popup.content = &panel.GetGameObject().AddComponent<ui::CanvasGroup>();
    Picture(panel, "panel", true);
    Column(panel, 60, 30).SetPadding({60, 60, 60, 70});
    panel.GetGameObject().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
    // With a padding of 60 on both sides the header is 780 wide. The currencies take 80 percent of
    // it, up to 624, and the close button begins at 680.
    ui::RectTransform& header = Slot(panel, "Header", 120);
    popup.currencies = &Widgets::Templates::BuildCurrenciesPanel(
        Place(header, "Currencies", {0, 0}, {0.8f, 1}, {0, 0.5f}, {0, 0}, {0, 0}));
    popup.closeButton = &IconButton(
        Place(header, "Close", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100}), "icon_close");
    return popup;
}

std::shared_ptr<LoseWindow> BuildLoseWindowTemplate() {
    auto window =
        Orvanta::UI::CreateWindowTemplate<LoseWindow>("LoseWindow", Orvanta::UI::WindowLayersEnum::Popup);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    LoseWindow::Parts parts;
    // The shared builder has already put in the background and the header, so the rows added below
    // continue the same column underneath them.
    const CurrenciesPopupPanel popup = BuildCurrenciesPopupPanel(root);
    ui::RectTransform& panel = *popup.panel;
    parts.content = popup.content;
    parts.currenciesPanel = popup.currencies;
    parts.closeButton = popup.closeButton;
    Localized(Label(Slot(panel, "Title", 100), 64, kInk, ui::TextAnchor::MiddleCenter),
              LockitKey::LOSE_TITLE);
    Localized(Label(Slot(panel, "Text", 130), 44, kInk, ui::TextAnchor::MiddleCenter, kRegularFont),
              LockitKey::LOSE_TEXT);
    // Reused for both buttons, so the restart text must be bound before the menu button overwrites
    // the pointer.
    ui::Text* label = nullptr;
    parts.restartButton = &PlateButton(Slot(panel, "Restart", 150), kGreen, &label, 54, kWhite);
    Localized(*label, LockitKey::LOSE_RESTART);
    // Has no height itself, but while it is active the column adds its spacing of 30 on both
    // sides. The buttons are then 60 apart instead of 30.
    parts.buttonsSpace = &Slot(panel, "ButtonsSpace", 0).GetGameObject();
    parts.menuButton = &PlateButton(Slot(panel, "Menu", 150), kAnswer, &label, 54, kWhite);
    Localized(*label, LockitKey::LOSE_MENU);
    window->SetParts(parts);
    window->SetWindowTransform(&panel);
    return window;
}

}  // namespace Client::Windows
