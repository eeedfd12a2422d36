/*
 * Builds in code the object trees of the menu, the two exit pop-ups, the menu tooltip and the hint
 * animation. A builder places rects, adds components to them and collects their addresses, then
 * hands these to the window or widget in one SetParts call near the end, once the parts exist. The
 * menu is the largest: it puts the daily, theme and goals cards into a layout column and also
 * takes the tooltip template as a part. Tooltip and hint are returned as pointers to a component
 * that share ownership of the whole tree, so holding the component keeps its root alive.
 */
#include "screens/windows/ScreenTemplates.h"

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "screens/windows/DailyGoalsCardTemplate.h"
#include "screens/windows/MainTopPanelTemplate.h"
#include "screens/windows/ThemeCardTemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/tooltips/KitTooltipTemplates.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using engine::Vector2;
using engine::render::SpriteLibrary;

using namespace Orvanta::UI::Templates;
// The menu's own ink, softer than the other screens'.
const engine::Color kMenuInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);
// The daily button's tint in the template, which starts out locked with the lock showing.
const engine::Color kLockedButton = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
constexpr float kTooltipTextWidth = 640;
constexpr float kTooltipEdge = 30;
// One bone and one animation without keys: it moves nothing and supplies just a name and a
// duration to play.
constexpr const char* kHintSkeleton =
    R"({"bones": [{"name": "root"}], "animations": [{"name": "appear_hint_word_FX", "duration": 0.75}]})";

// Fills a slot of the menu's column with the daily card. The card is a stretched child, so the
// column sizes the slot and the card follows it.
Widgets::DailyEntryPointView& BuildDailyEntry(ui::RectTransform& slot) {
    ui::RectTransform& card = Stretch(slot, "DailyEntryPoint");
    card.GetGameObject().AddComponent<ui::CanvasGroup>();
    Widgets::DailyEntryPointView::Parts parts;
    parts.background = &Picture(card, "panel", true);
    ui::RectTransform& icon = Place(card, "Calendar", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {170, 170});
    parts.calendarIcon = &Picture(icon, "icon_calendar");
    // Loaded here but not shown: the calendar starts with the closed picture and the view is given
    // this one to swap in.
    parts.unlockedIcon = SpriteLibrary::Load("icon_calendar_open");
    // The title and the date run from the calendar to the button, 20 units short of it.
    parts.title = &Label(Place(card, "Title", {0, 0.5f}, {1, 1}, {0, 0.5f}, {240, -10}, {-550, -40}), 50,
                         kMenuInk, ui::TextAnchor::LowerLeft);
    Localized(*parts.title, "menu_daily_title");
    parts.date = &Label(Place(card, "Date", {0, 0}, {1, 0.5f}, {0, 0.5f}, {240, 10}, {-550, -40}), 44,
                        kMenuInk, ui::TextAnchor::UpperLeft);
    // On a card W wide the button runs from W - 290 to W - 40. Title and date start at 240 and are
    // W - 550 wide, so they end at W - 310. A wider button needs both of those widths changed.
    ui::RectTransform& button = Place(card, "Button", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {250, 110});
    parts.buttonBackground = &Tinted(button, "pill", kLockedButton, true);
    // Both fields point at the same image, so a colour or sprite set through one shows through the
    // other.
    parts.buttonImage = parts.buttonBackground;
    parts.button = &ImageButton(*parts.buttonBackground);
    // The label keeps clear of the lock on its left; the view centres it again once the lock goes.
    parts.buttonText = &Label(Place(button, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-84, 0}), 42,
                              kMenuInk, ui::TextAnchor::MiddleCenter);
    Localized(*parts.buttonText, "menu_daily_play");
    // The lock covers 18 to 66 of the button's 250 units. The label is 166 wide and moved right by
    // 30, so it covers 72 to 238 and leaves a gap of 6.
    ui::RectTransform& lock = Place(button, "Lock", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {42, 0}, {48, 48});
    Picture(lock, "icon_lock");
    parts.lockButtonContainer = &lock.GetGameObject();
    auto& view = card.GetGameObject().AddComponent<Widgets::DailyEntryPointView>();
    view.SetParts(parts);
    return view;
}

// An empty slot of the column that takes up the height the others leave.
void Spacer(ui::RectTransform& column) {
    // Relies on Slot having put a LayoutElement on the new object, since the result is used
    // without a check.
    Slot(column, "Space", 0).GetGameObject().GetComponent<ui::LayoutElement>()->SetFlexibleHeight(1);
}

// The quit pop-up's panel: the title at the top, the exit and cancel buttons at the bottom, the close cross.
ui::RectTransform& FillExitPanel(ExitWindow& window, Vector2 panelSize) {
    // Serves both exit pop-ups and returns the panel, so that a caller can add rows of its own.
    // Title and exit labels go to the window without a text, while the cancel text is the same in
    // both and is set here.
    auto& root = ui::RequireRectTransform(window);
    ui::RectTransform& panel =
        Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, panelSize);
    window.SetWindowTransform(&panel);
    Picture(panel, "panel", true);
    ui::Text& title = Label(Place(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-120, 200}), 60,
                            kMenuInk, ui::TextAnchor::MiddleCenter);
    title.SetWordWrapping(true);
    // Buttons are measured from the bottom: cancel takes 60 to 170 and exit 200 to 350. The title
    // is measured from the top, 60 to 260, so the panel's height decides the room between them.
    ui::RectTransform& exit = Place(panel, "Exit", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {560, 150});
    ui::Button& exitButton = ImageButton(Picture(exit, "button", true));
    ui::Text& exitText =
        Label(Stretch(exit, "Text"), 56, engine::Color::White(), ui::TextAnchor::MiddleCenter);
    ui::RectTransform& cancel = Place(panel, "Cancel", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {560, 110});
    auto& cancelButton = cancel.GetGameObject().AddComponent<ui::Button>();
    ui::Text& cancelText = Label(Stretch(cancel, "Text"), 48, kMenuInk, ui::TextAnchor::MiddleCenter);
    Localized(cancelText, "exit_no");
    // Cancel has no plate behind it, so its label is the graphic that shows the button's state.
    cancelButton.SetTargetGraphic(&cancelText);
    ui::Button& close = IconButtonAt(panel, "Close", "icon_close", {1, 1}, {20, 20});
    ui::RequireRectTransform(close).SetSizeDelta({100, 100});
    window.SetCloseButton(&close);
    window.SetParts(&title, &exitText, &exitButton, &cancelButton);
    return panel;
}

}  // namespace

// The kit's bubble in the game's ink with white text wrapped in a fixed width, over a clear button that
// covers the window: a tap anywhere closes it.
std::shared_ptr<Widgets::MenuTooltip> BuildMenuTooltipTemplate() {
    // Starts from the kit's defaults and changes colour, font and text colour; the settings must
    // be complete before the template is built from them.
    Orvanta::UI::Tooltips::KitTooltipTemplateSettings settings =
        Orvanta::UI::Tooltips::DefaultKitTooltipSettings();
    settings.color = kMenuInk;
    settings.font = std::make_shared<ui::Font>(kFont);
    settings.textColor = engine::Color::White();
    auto root = Orvanta::UI::Tooltips::BuildKitTooltipTemplate<Widgets::MenuTooltip>("MenuTooltip", settings);
    auto& tooltip = *root->GetComponent<Widgets::MenuTooltip>();
    // Wrapping needs a width to break at, which the preferred width of 640 supplies.
    tooltip.defaultContent->tmpText->SetWordWrapping(true);
    tooltip.defaultContent->GetGameObject().AddComponent<ui::LayoutElement>().SetPreferredWidth(
        kTooltipTextWidth);
    // The bubble keeps clear of the window's edges; the close area still covers the whole window.
    ui::RectTransform& area = ui::RequireRectTransform(tooltip);
    area.SetOffsetMin({kTooltipEdge, kTooltipEdge});
    area.SetOffsetMax({-kTooltipEdge, -kTooltipEdge});
    // The close area is a child of the inset area, so it is pushed out by the same 30 units on
    // every side to reach the window's edges again. Changing the inset in one place alone would
    // leave a rim that does not close the tooltip.
    ui::RectTransform& closeArea = Stretch(area, "CloseArea");
    closeArea.SetOffsetMin({-kTooltipEdge, -kTooltipEdge});
    closeArea.SetOffsetMax({kTooltipEdge, kTooltipEdge});
    // As first sibling it lies beneath the bubble and does not cover it.
    closeArea.SetAsFirstSibling();
    ui::Button& close = ImageButton(Plain(closeArea, engine::Color::White().WithAlpha(0)));
    close.SetTransition(ui::Transition::None);
    tooltip.SetCloseButton(&close);
    // Shares ownership of root while pointing at the component inside it.
    return {root, &tooltip};
}

// A round gift button at the content's right edge, below the menu's cards; hidden until the menu's routing
// shows the one of the gift's kind.
Widgets::AnimatedButton& BuildGiftButton(ui::RectTransform& content, std::string name, const char* mark) {
    // Both gift buttons get this same spot, so showing the two at once would stack them.
    ui::RectTransform& rect =
        Place(content, std::move(name), {1, 1}, {1, 1}, {1, 1}, {-75, -1380}, {180, 180});
    rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& plate = Tinted(rect, "board_circle", engine::Color::FromBytes(0xFF, 0xA9, 0x59));
    // The mark takes no raycasts, leaving the plate as the button's target.
    Picture(Stretch(rect, "Mark", 40), mark).SetRaycastTarget(false);
    auto& button = rect.GetGameObject().AddComponent<Widgets::AnimatedButton>();
    button.SetTargetGraphic(&plate);
    rect.GetGameObject().SetActive(false);
    return button;
}

std::shared_ptr<MenuWindow> BuildMenuWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<MenuWindow>("MenuWindow",
                                                                Orvanta::UI::WindowLayersEnum::Fullscreen);
    // Closing keeps the menu's object instead of destroying it.
    window->IsDestroyAfterClose = false;
    auto& root = ui::RequireRectTransform(*window);
    // The background goes on the root, not on Content, so it still fills the strip that Content
    // leaves free for the banner.
    Plain(root, kBackground);

    MenuWindow::Parts parts;
    ui::RectTransform& content = Stretch(root, "Content");
    KeepAboveBanner(content);
    parts.contentGroup = &content.GetGameObject().AddComponent<ui::CanvasGroup>();
    parts.mainTopPanel = &BuildMainTopPanel(content);

    // The height is 230 less than the content's and the centre sits 115 lower, so the column
    // reaches the bottom edge and leaves exactly 230 units at the top for the main panel.
    ui::RectTransform& column =
        Place(content, "MainContainer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -115}, {0, -230});
    ui::VerticalLayoutGroup& layout = Column(column, 75, 40);
    layout.SetPadding({75, 75, 60, 160});
    parts.mainContainer = &layout;
    parts.menuTooltipTemplate = BuildMenuTooltipTemplate();

    // The order of the Slot calls is the order on screen, from top to bottom.
    parts.dailyEntryPointView = &BuildDailyEntry(Slot(column, "DailySlot", 280));
    parts.themeEntryPointView = &BuildThemeCard(Slot(column, "ThemeSlot", 360));
    parts.dailyGoalsView = &BuildDailyGoalsCard(Slot(column, "GoalsSlot", 300));
    // Takes up the spare height, which pushes the level number and the play button to the bottom
    // on tall screens.
    Spacer(column);
    parts.levelNumberText = &Label(Slot(column, "Level", 110), 80, kMenuInk, ui::TextAnchor::MiddleCenter);

    // The column sizes the slot, while the button inside it keeps its own 640 x 220 and stays
    // centred.
    ui::RectTransform& playSlot = Slot(column, "PlaySlot", 220);
    ui::RectTransform& play =
        Place(playSlot, "PlayButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 220});
    play.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& playImage = Picture(play, "button", true);
    auto& playButton = play.GetGameObject().AddComponent<Widgets::AnimatedButton>();
    playButton.SetTargetGraphic(&playImage);
    parts.playButton = &playButton;
    parts.playButtonText = &Label(Place(play, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}), 84,
                                  engine::Color::White(), ui::TextAnchor::MiddleCenter);
    // Children of the content rather than of the column, so the layout neither moves them nor
    // reserves room for them.
    parts.freeGiftButton = &BuildGiftButton(content, "FreeGiftButton", "icon_gift");
    parts.bonusHintsButton = &BuildGiftButton(content, "BonusHintsButton", "icon_video");
    window->SetParts(parts);
    return window;
}

std::shared_ptr<ExitWindow> BuildExitWindowTemplate() {
    auto window =
        Orvanta::UI::CreateWindowTemplate<ExitWindow>("ExitWindow", Orvanta::UI::WindowLayersEnum::Popup);
    // At a height of 620 the title ends 360 above the bottom, 10 clear of the exit button's top at
    // 350.
    FillExitPanel(*window, {900, 620});
    return window;
}

std::shared_ptr<ExitGameWindow> BuildExitGameWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<ExitGameWindow>("ExitGameWindow",
                                                                    Orvanta::UI::WindowLayersEnum::Popup);
    // The panel is 160 taller than the plain exit pop-up's, exactly the height of the description.
    // That row spans 260 to 420 from the top, starting where the title ends and stopping 10 above
    // the exit button.
    ui::RectTransform& panel = FillExitPanel(*window, {900, 780});
    ui::Text& description =
        Label(Place(panel, "Description", {0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {-120, 160}), 44, kMenuInk,
              ui::TextAnchor::MiddleCenter);
    description.SetWordWrapping(true);
    window->SetDescription(&description);
    return window;
}

std::shared_ptr<Widgets::HintAnimation> BuildHintAnimationTemplate() {
    auto root = engine::GameObject::CreateTemplate("HintAnimation");
    auto& rect = root->AddComponent<ui::RectTransform>();
    rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ui::RectTransform& skeleton = Stretch(rect, "Skeleton");
    auto& view = skeleton.GetGameObject().AddComponent<engine::SkeletonView>();
    // The view has its data before the animator is given the view.
    view.SetData(std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(kHintSkeleton)));
    auto& animator = skeleton.GetGameObject().AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
    animator.SetSkeletonObject(&view);
    skeleton.GetGameObject().SetActive(false);
    // The glow reaches a little past the word on every side.
    ui::RectTransform& glowRect = Place(rect, "Glow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {36, 36});
    // The extra 36 units are split between the two sides: over a word of 200 x 80 the glow
    // measures 236 x 116, 18 past each edge.
    ui::Image& glow = Picture(glowRect, "hint_glow", true);
    // Lets taps pass through to what lies under the glow.
    glow.SetRaycastTarget(false);
    auto& hint = root->AddComponent<Widgets::HintAnimation>();
    hint.SetParts(&animator, &skeleton.GetGameObject(), &glow);
    // Skeleton and root are both switched off, so a copy has to be activated before it can show.
    root->SetActive(false);
    return {root, &hint};
}

}  // namespace Client::Windows
