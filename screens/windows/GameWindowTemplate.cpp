/*
 * Builds, in code, the window templates of the game board for ordinary levels, daily levels and
 * the tutorial. One function template lays out a column of top panel, phrase, scrolling clue list,
 * hint bar and keyboard, and adds the row templates, caret and confetti beside it. Each piece is
 * built by a helper that hangs it in the window's tree and returns a reference, and these are
 * gathered in the window's Parts and handed over at the end. Sizes, colours and art come from one
 * settings object, which has to be complete before a builder is called, since the builders read it
 * while they run.
 */
#include "screens/windows/GameWindowTemplate.h"

#include <cmath>

#include "engine/object/Lifetime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "gametools/GameConstants.h"
#include "keyboard/view/KeyboardTemplates.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/screen/Screen.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace Keyboard = ClientMigration::Scripts::UI::Elements::Keyboard;

namespace ui = engine::ui;
using engine::Vector2;

GameWindowTemplateSettings GameWindowTemplateSettings::WithGameArt() {
    GameWindowTemplateSettings settings;
    settings.board.font = std::make_shared<ui::Font>("DejaVu Sans");
    settings.board.art = Board::BoardArt::Load();
    settings.buttonSprite = engine::render::SpriteLibrary::Load("button");
    settings.backIcon = engine::render::SpriteLibrary::Load("icon_back");
    settings.sparkSprite = engine::render::SpriteLibrary::Load("confetti_spark");
    settings.giftIcon = engine::render::SpriteLibrary::Load("icon_gift");
    settings.hintAnimation = BuildHintAnimationTemplate();
    // The device is asked at this moment, so the screen must be set up before the settings are
    // made. The tablet layout comes last because it overwrites sizes that the settings start with.
    if (Orvanta::UI::Screen::IsTablet())
        settings.UseTabletLayout();
    return settings;
}

// Replaces sizes only; the font, the art and the sprites already in the settings stay as they are.
void GameWindowTemplateSettings::UseTabletLayout() {
    // The values fill the cell's fields by position, so a change in the order of those fields
    // changes what each number here sets.
    board.clueCell = {{104, 120}, 68, 44, 25, 46};
    board.phraseCell = {{84, 100}, 56, 40, 23, 40};
    board.cellSpacing = 8;
    board.rowMinHeight = 176;
    board.rowPaddingLeft = 44;
    board.rowPaddingRight = 36;
    board.phraseRowHeight = 134;
    board.phraseWordSpacing = 44;
    board.caretSize = {6, 64};
    // The hint buttons add this inset to their distance from the right edge, so they move in
    // together with the clue rows.
    clueListInset = 96;
}

namespace {

using Orvanta::UI::Templates::KeepAboveBanner;
using Orvanta::UI::Templates::Place;
using Orvanta::UI::Templates::Stretch;
using Orvanta::UI::Templates::Tinted;

// Makes a child of the column that asks for a fixed minimum height. Only a slot with a positive
// flexible value also claims spare height; in the board's column that is the clue list, while the
// panels and bars pass none.
ui::RectTransform& Slot(ui::RectTransform& column, const char* name, float height, float flexible = 0) {
    ui::RectTransform& rect = Stretch(column, name);
    auto& layout = rect.GetGameObject().AddComponent<ui::LayoutElement>();
    layout.SetMinHeight(height);
    if (flexible > 0)
        layout.SetFlexibleHeight(flexible);
    return rect;
}

// Takes no touches unless asked to, so decoration does not block what lies under it. With a fully
// transparent colour and raycast on, it serves as an invisible touch area.
ui::Image& Fill(ui::RectTransform& rect, engine::Color color,
                const std::shared_ptr<ui::Sprite>& sprite = nullptr, bool raycast = false) {
    ui::Image& image = Tinted(rect, sprite, color, true);
    image.SetRaycastTarget(raycast);
    return image;
}

ui::Text& Label(ui::RectTransform& rect, const GameWindowTemplateSettings& settings, float size,
                engine::Color color) {
    return Orvanta::UI::Templates::Label(rect, size, color, ui::TextAnchor::MiddleCenter,
                                         settings.board.font);
}

}  // namespace

Widgets::DefaultTopPanel& BuildTopPanel(ui::RectTransform& slot, const GameWindowTemplateSettings& settings) {
    auto& panel = slot.GetGameObject().AddComponent<Widgets::DefaultTopPanel>();
    auto& group = slot.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::RectTransform& container = Stretch(slot, "Container");
    // Leaves 20 units free above and below the centred buttons: a panel 160 high gets buttons of
    // 120.
    const float button = settings.topPanelHeight - 40;
    ui::RectTransform& back =
        Place(container, "Back", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {settings.sideMargin, 0}, {button, button});
    // The invisible fill makes the whole square respond to a touch, not just the 72-unit icon in
    // its middle.
    Fill(back, engine::Color::White().WithAlpha(0), nullptr, true);
    Fill(Place(back, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72}),
         engine::Color::White(), settings.backIcon);
    auto& backButton = back.GetGameObject().AddComponent<ui::Button>();
    ui::RectTransform& gear = Place(container, "Settings", {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                                    {-settings.sideMargin, 0}, {button, button});
    Fill(gear, engine::Color::White().WithAlpha(0), nullptr, true);
    Label(Stretch(gear, "Icon"), settings, 64, settings.ink).SetText("\u2699");
    auto& settingsButton = gear.GetGameObject().AddComponent<ui::Button>();
    // Stretched over the container, less the button's width and 30 more on each side: with buttons
    // of 120 the title is 300 narrower than the container.
    ui::Text& title =
        Label(Place(container, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * button - 60, 0}),
              settings, settings.titleFontSize, settings.ink);
    panel.SetParts(&group, &container, &settingsButton);
    panel.SetHeaderParts(&backButton, &title);
    return panel;
}

namespace {

// Holds references to objects owned by the window's tree, just long enough for the caller to draw
// its mark and pass the button on.
struct BadgeButton {
    Widgets::ButtonWithBadge& button;
    // The white disc the caller draws the button's mark on.
    ui::RectTransform& inner;
};

// A round button with a counter badge, standing on the bar's foot `right` from the bar's right edge.
BadgeButton BuildBadgeButton(ui::RectTransform& bar, const GameWindowTemplateSettings& settings, std::string name,
                             float right) {
    constexpr float kSize = 110;
    // Anchor and pivot are both the bottom right corner, so the button's foot stays put when it
    // grows. The upward offset centres it at its normal size: a bar 150 high leaves 20 below and
    // 20 above.
    ui::RectTransform& rect = Place(bar, std::move(name), {1, 0}, {1, 0}, {1, 0},
                                    {-right, (settings.hintBarHeight - kSize) / 2}, {kSize, kSize});
    // The only part of the button that takes touches, and also its target graphic below.
    ui::Image& frame =
        Fill(rect, GameConstants::Colors::GAMEPLAY_HINT_ACTIVE, settings.board.art.circle, true);
    // Smaller by 12 in all, so a ring of the frame 6 wide shows around the disc.
    ui::RectTransform& inner = Place(rect, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    ui::Image& background = Fill(inner, engine::Color::White(), settings.board.art.circle);
    // Centred 10 in and 10 down from the button's top right corner; being 50 wide, the badge
    // reaches 15 past both edges.
    ui::RectTransform& badgeRect = Place(rect, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {50, 50});
    ui::Image& badgeFrame =
        Fill(badgeRect, GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY, settings.board.art.circle);
    ui::Image& badgeBackground =
        Fill(Place(badgeRect, "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}),
             GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY, settings.board.art.circle);
    ui::Text& counter = Label(Stretch(badgeRect, "Count"), settings, 28, engine::Color::White());
    auto& badge = badgeRect.GetGameObject().AddComponent<Widgets::BadgeWithText>();
    badge.SetParts(&counter, &badgeFrame, &badgeBackground);
    auto& button = rect.GetGameObject().AddComponent<Widgets::ButtonWithBadge>();
    button.SetParts(&badge, &background, &frame);
    button.SetTargetGraphic(&frame);
    return {button, inner};
}

// Standing on the bar's foot, in line with the clue rows, the button grows upwards over the clue list on a
// squat phone, never under the keyboard.
Widgets::ButtonWithBadge& BuildHintButton(ui::RectTransform& bar,
                                          const GameWindowTemplateSettings& settings) {
    const float right = settings.sideMargin + settings.clueListInset + 10;
    BadgeButton hint = BuildBadgeButton(bar, settings, "HintButton", right);
    Label(Stretch(hint.inner, "Icon"), settings, 60, GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY)
        .SetText("?");
    return hint.button;
}

// The free-hint gift's button, left of the hint button; hidden until a gift is ready.
Widgets::ButtonWithBadge& BuildFreeHintButton(ui::RectTransform& bar,
                                              const GameWindowTemplateSettings& settings) {
    // The hint button's own offset, plus its width of 110 and a gap of 28. The 110 repeats kSize,
    // so the two must change together.
    const float right = settings.sideMargin + settings.clueListInset + 10 + 110 + 28;
    BadgeButton gift = BuildBadgeButton(bar, settings, "FreeHintButton", right);
    Fill(Stretch(gift.inner, "Icon", 18), GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY, settings.giftIcon);
    gift.button.GetGameObject().SetActive(false);
    return gift.button;
}

Animations::ConfettiAnimation& BuildConfetti(ui::RectTransform& root,
                                             const GameWindowTemplateSettings& settings) {
    // A point without size, 200 above the window's centre; the sparks are placed around it.
    ui::RectTransform& rect =
        Place(root, "Confetti", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {0, 0});
    auto& confetti = rect.GetGameObject().AddComponent<Animations::ConfettiAnimation>();
    const engine::Color colours[] = {GameConstants::Colors::GAMEPLAY_ORANGE_PRIMARY,
                                     GameConstants::Colors::GAMEPLAY_GREEN_CIRCLE_COMPLETED,
                                     GameConstants::Colors::BLUE_COLOR,
                                     GameConstants::Colors::GAMEPLAY_HINT_ACTIVE};
    std::vector<ui::Image*> sparks;
    constexpr int kSparks = 20;
    for (int i = 0; i < kSparks; ++i) {
        // Twenty sparks stand 18 degrees apart. Distance cycles through 260, 380 and 500, size
        // through 36 and 46, and colour through the four above, so neighbours differ in all three.
        // Spark 5, for example, stands at 90 degrees, 500 straight up, with size 46 and the second
        // colour.
        const float angle = 6.2831853f * static_cast<float>(i) / kSparks;
        const float distance = 260 + 120 * static_cast<float>(i % 3);
        const float size = 36 + 10 * static_cast<float>(i % 2);
        ui::RectTransform& spark =
            Place(rect, "Spark", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                  {distance * std::cos(angle), distance * std::sin(angle)}, {size, size});
        sparks.push_back(&Fill(spark, colours[i % 4], settings.sparkSprite));
    }
    confetti.SetSparks(sparks);
    return confetti;
}

// The shared board of the three windows. T must supply a Parts type with the fields filled below,
// as well as SetParts and SetButtons. The column stacks its children in the order they are
// created, so moving a block here moves it on the screen.
template <class T>
std::shared_ptr<T> BuildBoardWindow(const char* name, const GameWindowTemplateSettings& settings) {
    // A closed board is destroyed: each level is built on a board of its own, never on the rows, the phrase
    // and the selection of the level before.
    auto window = Orvanta::UI::CreateWindowTemplate<T>(name, Orvanta::UI::WindowLayersEnum::Fullscreen);
    ui::RectTransform& root = ui::RequireRectTransform(*window);
    // Takes touches over the whole window, so they do not fall through to whatever lies behind it.
    Fill(root, settings.background, nullptr, true);

    typename T::Parts parts;
    ui::RectTransform& column = Stretch(root, "Board");
    // Applied to the column alone; the background still fills the whole root.
    KeepAboveBanner(column);
    auto& layout = column.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    // Without forced expansion the slots keep the heights they ask for, and the spare height goes
    // to the flexible clue list.
    layout.SetChildForceExpandHeight(false);

    ui::RectTransform& top = Slot(column, "TopPanel", settings.topPanelHeight);
    parts.topPanel = &BuildTopPanel(top, settings);

    Board::LevelPhraseView& phrase = Board::BuildPhraseView(column, settings.board);
    // The builder returns the phrase view, but the panel colour and the canvas belong on the area
    // around it, which is its parent.
    ui::RectTransform& phraseArea = *static_cast<ui::RectTransform*>(phrase.GetTransform().Parent());
    Fill(phraseArea, settings.panel);
    // With sorting of its own, the phrase can be drawn in a different order from the rest of the
    // board. Graphics under a nested canvas belong to that canvas, so it also needs the raycaster
    // added below to receive touches.
    auto& phraseCanvas = phraseArea.GetGameObject().AddComponent<ui::Canvas>();
    phraseCanvas.SetOverrideSorting(true);
    phraseArea.GetGameObject().AddComponent<ui::GraphicRaycaster>();
    parts.levelPhraseView = &phrase;
    parts.phraseCanvas = &phraseCanvas;

    ui::RectTransform& scrollRect = Slot(column, "Clues", 200, 1);
    // Lets a drag start in the gaps between rows too, where there is nothing else to touch.
    Fill(scrollRect, engine::Color::White().WithAlpha(0), nullptr, true);
    scrollRect.GetGameObject().AddComponent<ui::RectMask2D>();
    auto& scroll = scrollRect.GetGameObject().AddComponent<ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ui::ScrollRect::MovementType::Clamped);
    // Pinned to the top edge with its pivot there, so the list grows downwards. Its height starts
    // at zero and is set by the size fitter below from the rows it holds.
    ui::RectTransform& content = Place(scrollRect, "Rows", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& rows = content.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    rows.SetChildControlWidth(true);
    rows.SetChildControlHeight(true);
    rows.SetChildForceExpandWidth(true);
    rows.SetChildForceExpandHeight(false);
    const int inset = static_cast<int>(settings.clueListInset);
    // The order is left, right, top, bottom. The cast drops any fraction of the inset.
    rows.SetPadding({inset, inset, 12, 0});
    content.GetGameObject().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    // The scroll area is its own viewport, so the rows are clipped at the same edges that limit
    // the scrolling.
    scroll.SetViewport(&scrollRect);
    // Empty space inside the scrolled content. It is a slot and not padding, so that the window
    // can be given a handle to it.
    ui::RectTransform& spacer = Slot(content, "ScrollEnd", settings.scrollEndSpace);
    // A child of the scroll area and not of the rows, so it does not move with them. It starts
    // hidden.
    ui::RectTransform& bar = Place(scrollRect, "ScrollBar", {1, 0}, {1, 1}, {1, 0.5f}, {-6, 0}, {6, -20});
    Fill(bar, settings.board.separatorColor);
    bar.GetGameObject().SetActive(false);
    parts.scrollRect = &scroll;
    parts.scrollVertical = &bar.GetGameObject();
    parts.scrollContent = &content;
    parts.scrollContainer = &scrollRect;
    parts.buttonsOffsetForScroll = &spacer;

    ui::RectTransform& hintBar = Slot(column, "HintBar", settings.hintBarHeight);
    parts.hintButton = &BuildHintButton(hintBar, settings);
    parts.freeHintButton = &BuildFreeHintButton(hintBar, settings);
    ui::RectTransform& keyboard = Slot(column, "KeyboardSlot", settings.keyboardHeight);
    Fill(keyboard, settings.keyboardBackground);
    // The level's preparation gives it the layout of the game language.
    parts.keyboardView = engine::Instantiate(*Keyboard::BuildKeyboardTemplate(), &keyboard)
                             .GetComponent<Keyboard::KeyboardView>();

    // The row templates live inside the window, so a copy of the window brings its own. The holder
    // is kept out of layout and switched off below, so nothing in it is shown.
    ui::RectTransform& templates = Stretch(root, "Templates");
    templates.GetGameObject().AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
    // The source is a temporary that goes away after the call; the copy belongs to the tree and
    // lives as long as the window.
    auto copyTemplate = [&](const std::shared_ptr<engine::GameObject>& source) -> engine::GameObject& {
        engine::GameObject& copy = engine::Instantiate(*source, &templates);
        copy.SetActive(false);
        copy.SetName(source->Name());  // so a row made from it is "ClueRow(Clone)", as scripts name it
        return copy;
    };
    // The lambda's type depends on T here, hence the template keyword before GetComponent. The
    // flag picks the default row, and the call after it the big one.
    parts.defaultRowTemplate = copyTemplate(Board::BuildClueRowTemplate(settings.board, false))
                                   .template GetComponent<Board::GameplayScrollElement>();
    parts.bigRowTemplate = copyTemplate(Board::BuildClueRowTemplate(settings.board, true))
                               .template GetComponent<Board::GameplayScrollElement>();
    parts.separatorTemplate = copyTemplate(Board::BuildSeparatorTemplate(settings.board))
                                  .template GetComponent<Board::GameWindowSeparator>();
    templates.GetGameObject().SetActive(false);

    // The caret and the confetti hang from the root and not from the column, so the column's
    // layout does not place them.
    parts.caret = &Board::BuildCaret(root, settings.board);
    parts.confettiAnimation = &BuildConfetti(root, settings);
    // Optional: settings made without a hint animation leave the part unset.
    if (settings.hintAnimation)
        parts.hintAnimation = &engine::Instantiate(*settings.hintAnimation, &root);
    // The pointers in parts refer to objects inside this window's own tree, so they stay valid as
    // long as that tree does.
    window->SetParts(parts);
    window->SetButtons(parts.topPanel->BackButton(), parts.topPanel->SettingsButton());
    return window;
}

}  // namespace

// The name is also the key under which the window is registered in the config, so the two have to
// agree.
std::shared_ptr<GameWindow> BuildGameWindowTemplate(const GameWindowTemplateSettings& settings) {
    return BuildBoardWindow<GameWindow>("GameWindow", settings);
}

// The same board as an ordinary level; only the window's type and name differ.
std::shared_ptr<DailyGameWindow> BuildDailyGameWindowTemplate(const GameWindowTemplateSettings& settings) {
    return BuildBoardWindow<DailyGameWindow>("DailyGameWindow", settings);
}

std::shared_ptr<TutorialWindow> BuildTutorialWindowTemplate(const GameWindowTemplateSettings& settings) {
    auto window = BuildBoardWindow<TutorialWindow>("TutorialWindow", settings);
    // Works only after the build, which has already handed the scroll to the window through
    // SetParts.
    window->ClueScroll().SetEnabled(false);  // and nothing turns it on
    return window;
}

}  // namespace Client::Windows
