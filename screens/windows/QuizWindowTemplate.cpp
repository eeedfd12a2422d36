/*
 * Builds the object trees of the quiz screen and of its mistake pop-up. Small helpers each make
 * one piece, add its components and return the widget, with further pieces handed back through
 * reference parameters. The two public builders place those pieces, collect their pointers in a
 * Parts struct and pass it to SetParts once it is full. Rows whose length depends on the number of
 * questions get a single inactive item to copy instead of a fixed set.
 */
#include "screens/windows/QuizWindowTemplate.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "gametools/GameConstants.h"
#include "screens/windows/GameWindowTemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
namespace Colors = GameConstants::Colors;
using engine::Vector2;
using namespace Orvanta::UI::Templates;

// Sets both how many plates are built and how tall the block around them is, so the two stay in
// step when it changes.
constexpr int kPlates = 4;
constexpr float kPlateHeight = 150;
constexpr float kPlateSpacing = 34;
const engine::Color kInkBlue = engine::Color::FromBytes(0x24, 0x39, 0x5F);
const engine::Color kPlateInk = engine::Color::FromBytes(0x3B, 0x4B, 0x61);

// A decoration of a plate's look at its right end; hidden until its look is taken.
engine::GameObject* Decoration(ui::RectTransform& plate, const char* sprite) {
    // Sits 30 in from the right edge and is 64 wide, so it takes up the last 94 units of the
    // plate. The plate's text stops 110 short of that edge, which leaves 16 between them.
    ui::RectTransform& rect = Place(plate, sprite, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {64, 64});
    Picture(rect, sprite);
    rect.GetGameObject().SetActive(false);
    return &rect.GetGameObject();
}

Widgets::AnswerOptionItem& BuildPlate(ui::RectTransform& column, int index) {
    // Plates hang from the top of the column at a step of 150 + 34 = 184. Plate 0 is at 0, plate 1
    // at -184 and plate 3 at -552, which puts the bottom of the last one at -702.
    ui::RectTransform& rect = Place(column, "Answer" + std::to_string(index), {0, 1}, {1, 1}, {0.5f, 1},
                                    {0, -index * (kPlateHeight + kPlateSpacing)}, {0, kPlateHeight});
    auto& group = rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& background = Picture(rect, "plate", true);
    // The background is the surface that catches taps for the button. The frame stretched over it
    // has its raycasts turned off so that it is not hit in its place.
    background.SetRaycastTarget(true);
    ui::Image& border = Picture(Stretch(rect, "Border"), "quiz_plate_frame", true);
    border.SetRaycastTarget(false);
    ui::Text& text = WrappedLabel(Stretch(rect, "Text", {40, 8}, {-110, -8}), 52, kPlateInk);
    auto& button = ImageButton(background);
    Widgets::AnswerOptionItem::Parts parts;
    parts.text = &text;
    parts.button = &button;
    parts.background = &background;
    parts.border = &border;
    parts.group = &group;
    // By look: idle, chosen, removed, wrong, right.
    parts.views = {nullptr, nullptr, nullptr, Decoration(rect, "quiz_cross"), Decoration(rect, "icon_check")};
    auto& item = rect.GetGameObject().AddComponent<Widgets::AnswerOptionItem>();
    // The same ink the label was created with, so a plate at rest looks as it was built.
    item.idleColor = kPlateInk;
    item.chooseColor = engine::Color::FromBytes(0xF2, 0xA9, 0x00);
    item.wrongColor = engine::Color::FromBytes(0xE5, 0x48, 0x4D);
    item.correctColor = engine::Color::FromBytes(0x2F, 0xB5, 0x6A);
    item.disableColor = engine::Color::FromBytes(0xB4, 0xBE, 0xCB);
    item.SetParts(parts);
    return item;
}

// A question of the progress row: a pale background and a fill over it, or the mistake pop-up's item.
template <class TItem>
TItem& BuildProgressItem(ui::RectTransform& parent, Vector2 size) {
    // TItem can be a component with a SetItemParts that takes the fill first and the background
    // second. The size given here matters little inside ItemsRow, where the layout sets the width
    // and height.
    ui::RectTransform& rect = At(parent, "Item", {0.5f, 0.5f}, {0, 0}, size);
    ui::Image& inactive = Tinted(rect, "pill", Colors::BLUE_INACTIVE_COLOR, true);
    ui::Image& active = Tinted(Stretch(rect, "Fill"), "pill", Colors::BLUE_COLOR);
    // The fill amount has an effect only on an image of the Filled type. Starting at 0 leaves just
    // the pale background visible, and 0.5 would cover half of the width.
    active.SetType(ui::ImageType::Filled);
    active.SetFillMethod(ui::FillMethod::Horizontal);
    active.SetFillAmount(0);
    auto& item = rect.GetGameObject().AddComponent<TItem>();
    item.SetItemParts(&active, &inactive);
    return item;
}

// A row whose items share its width.
ui::RectTransform& ItemsRow(ui::RectTransform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                            Vector2 size, float spacing) {
    ui::RectTransform& row = Place(parent, "Items", anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    auto& layout = row.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    // Controlling and expanding the children makes items of equal preferred width split the row
    // evenly, whatever their number. Ten items with a spacing of 10 in a row 890 wide get (890 -
    // 90) / 10 = 80 each.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(true);
    return row;
}

Widgets::QuizProgress& BuildProgress(ui::RectTransform& container) {
    ui::RectTransform& rect = Place(container, "Progress", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 60});
    // The row is 160 narrower than the strip and its centre is moved 80 to the left, so its left
    // edge stays at 0 and the 160 is freed on the right. The counter takes 140 of that and leaves
    // a gap of 20. The height comes to 60 - 24 = 36, as tall as an item.
    ui::RectTransform& items = ItemsRow(rect, {0, 0}, {1, 1}, {-80, 0}, {-160, -24}, 10);
    auto& itemTemplate = BuildProgressItem<Widgets::QuizProgressItem>(items, {60, 36});
    // The item is a pattern for copies. Left active, it would take a share of the row next to
    // them.
    itemTemplate.GetGameObject().SetActive(false);
    ui::Text& counter = Label(Place(rect, "Counter", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {140, 0}), 44,
                              kInkBlue, ui::TextAnchor::MiddleRight);
    auto& progress = rect.GetGameObject().AddComponent<Widgets::QuizProgress>();
    progress.SetParts(&items, &itemTemplate, &counter);
    return progress;
}

// Confirm and NextQuestion both come from here with the same anchor, position and size, so they
// lie exactly on top of each other. The label goes back through the reference, because the caller
// binds its text.
Widgets::ButtonWithAnimation& BuildWideButton(ui::RectTransform& parent, const char* name, ui::Text*& label,
                                              engine::Color color) {
    ui::RectTransform& rect = At(parent, name, {0.5f, 0}, {80, 90}, {560, 150});
    // The group is not passed to SetParts. It is added before the button component, so it is
    // already on the object when the button arrives.
    rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& background = Tinted(rect, "pill", color, true);
    background.SetRaycastTarget(true);
    label = &Label(Stretch(rect, "Text"), 56, engine::Color::White(), ui::TextAnchor::MiddleCenter);
    auto& button = rect.GetGameObject().AddComponent<Widgets::ButtonWithAnimation>();
    button.SetParts(label, &background);
    button.SetTargetGraphic(&background);
    return button;
}

// Returns the button and fills two of the caller's pointers: the group of the whole booster and
// the free-hint dot, which sits at the upper left while the count badge sits at the upper right.
Widgets::ButtonWithBadge& BuildBooster(ui::RectTransform& parent, ui::CanvasGroup*& group,
                                       engine::GameObject*& freeHintBadge) {
    ui::RectTransform& rect = At(parent, "Booster", {0, 0}, {110, 165}, {150, 150});
    group = &rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& frame = Tinted(rect, "pill", Colors::QUIZ_BOOSTER_ACTIVE.ToColor(), true);
    frame.SetRaycastTarget(true);
    // Being 14 smaller in both directions leaves a ring of 7 of the frame visible on each side, so
    // 150 becomes 136. The badge below does the same with 8, for a ring of 4.
    ui::Image& background =
        Tinted(Place(rect, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-14, -14}), "pill",
               Colors::QUIZ_BOOSTER_ACTIVE.ToColor(), true);
    Picture(At(rect, "Icon", {0.5f, 0.5f}, {0, 0}, {84, 84}), "quiz_fifty");
    ui::RectTransform& badgeRect = At(rect, "Badge", {1, 1}, {-6, -6}, {70, 56});
    ui::Image& badgeFrame = Tinted(badgeRect, "pill", Colors::QUIZ_BOOSTER_ACTIVE.ToColor(), true);
    ui::Image& badgeBackground =
        Tinted(Place(badgeRect, "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8}), "pill",
               engine::Color::White(), true);
    ui::Text& counter = Label(Stretch(badgeRect, "Count"), 30, kInkBlue, ui::TextAnchor::MiddleCenter);
    auto& badge = badgeRect.GetGameObject().AddComponent<Widgets::BadgeWithText>();
    // The badge takes its frame before its background, while the button further down takes the
    // background first. Both are image pointers, so the compiler does not notice a swap.
    badge.SetParts(&counter, &badgeFrame, &badgeBackground);
    ui::RectTransform& free = At(rect, "FreeHint", {0, 1}, {10, -10}, {36, 36});
    Tinted(free, "pill", Colors::GAMEPLAY_ORANGE_PRIMARY);
    free.GetGameObject().SetActive(false);
    freeHintBadge = &free.GetGameObject();
    auto& button = rect.GetGameObject().AddComponent<Widgets::ButtonWithBadge>();
    button.SetParts(&badge, &background, &frame);
    button.SetTargetGraphic(&frame);
    return button;
}

}  // namespace

// The pointers collected here lead into the tree of the returned window, so they hold as long as
// that tree does.
std::shared_ptr<QuizWindow> BuildQuizWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<QuizWindow>("QuizWindow",
                                                                Orvanta::UI::WindowLayersEnum::Fullscreen);
    window->IsDestroyAfterClose = false;
    ui::RectTransform& root = ui::RequireRectTransform(*window);
    // As a raycast target the full-screen background takes the taps that miss the widgets, so they
    // don't fall through to whatever lies beneath.
    Plain(root, kBackground).SetRaycastTarget(true);
    window->SetCanvasGroup(&root.GetGameObject().AddComponent<ui::CanvasGroup>());

    GameWindowTemplateSettings settings;
    settings.backIcon = engine::render::SpriteLibrary::Load("icon_back");
    QuizWindow::Parts parts;
    ui::RectTransform& top =
        Place(root, "TopPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, settings.topPanelHeight});
    parts.topPanel = &BuildTopPanel(top, settings);
    Localized(*parts.topPanel->TitleText(), "quiz");

    // Its top is lowered by the height of the top panel, taken from the same settings, so the two
    // areas meet without overlapping.
    ui::RectTransform& container = Stretch(root, "Quiz", {75, 0}, {-75, -settings.topPanelHeight});
    parts.quizContainer = &container;
    parts.progress = &BuildProgress(container);

    // Unlike its neighbours this panel has its pivot in the middle, so scaling it grows it evenly
    // from the centre. At -330 with a height of 420 it spans -120 to -540, which is 40 below the
    // progress strip and 60 above the answers.
    ui::RectTransform& question =
        Place(container, "Question", {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -330}, {0, 420});
    Picture(question, "panel", true);
    parts.questionPanel = &question;
    parts.questionText = &WrappedLabel(Stretch(question, "Text", 40), 60, kInkBlue);

    // Four plates and three gaps make 4 * 150 + 3 * 34 = 702, exactly the height that BuildPlate's
    // offsets use.
    ui::RectTransform& answers = Place(container, "Answers", {0, 1}, {1, 1}, {0.5f, 1}, {0, -600},
                                       {0, kPlates * kPlateHeight + (kPlates - 1) * kPlateSpacing});
    parts.answersGroup = &answers.GetGameObject().AddComponent<ui::CanvasGroup>();
    for (int i = 0; i < kPlates; ++i)
        parts.answerItems.push_back(&BuildPlate(answers, i));

    // Parts has no field for the confirm label, so this pointer lives just long enough to bind the
    // text. The next-question label is written straight into Parts.
    ui::Text* confirmLabel = nullptr;
    parts.answerButton =
        &BuildWideButton(container, "Confirm", confirmLabel, Colors::QUIZ_BUTTON_ACTIVE.ToColor());
    Localized(*confirmLabel, "confirm");
    parts.nextQuestionButton =
        &BuildWideButton(container, "NextQuestion", parts.nextQuestionButtonText, Colors::BLUE_COLOR);
    Localized(*parts.nextQuestionButtonText, "next_question");
    parts.boostButton = &BuildBooster(container, parts.boostButtonGroup, parts.freeHintBadge);
    window->SetParts(parts);
    return window;
}

std::shared_ptr<Game::Quizzes::QuizMistakePopup> BuildQuizMistakePopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<Game::Quizzes::QuizMistakePopup>(
        "QuizMistakePopup", Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& panel =
        At(ui::RequireRectTransform(*window), "Panel", {0.5f, 0.5f}, {0, 0}, {920, 1000});
    Picture(panel, "panel", true);
    // The panel is given as the window's transform in place of the root, which stands for the
    // whole window area.
    window->SetWindowTransform(&panel);
    Localized(WrappedLabel(Row(panel, "Title", 1, -80, 110), 70, kInkBlue), "quiz_mistake_title");
    Localized(WrappedLabel(Row(panel, "Description", 1, -240, 180), 44, kPlateInk),
              "quiz_mistake_description");
    Game::Quizzes::QuizMistakePopup::Parts parts;
    parts.progressText = &WrappedLabel(Row(panel, "Progress", 1, -410, 70), 50, kInkBlue);
    // The row leaves 60 at each side of the 920 wide panel, so it is 800 wide. For a quiz of ten
    // questions an item gets (800 - 72) / 10 = 72.8.
    ui::RectTransform& row = ItemsRow(panel, {0, 1}, {1, 1}, {0, -510}, {-120, 44}, 8);
    auto& mark = BuildProgressItem<Widgets::QuizProgressMistakeItem>(row, {40, 44});
    ui::RectTransform& markRect = ui::RequireRectTransform(mark);
    ui::RectTransform& cross = At(markRect, "Mistake", {0.5f, 0.5f}, {0, 0}, {44, 44});
    Picture(cross, "quiz_cross");
    // Anchored to the top middle of the item and moved up by 30, so it stands out above the pill.
    // Both marks are children of the item and so come along when it is copied.
    ui::RectTransform& pencil = At(markRect, "Pencil", {0.5f, 1}, {14, 30}, {44, 44});
    Picture(pencil, "quiz_pencil");
    mark.SetMarks(&cross.GetGameObject(), &pencil.GetGameObject());
    // Switched off last, after its marks are attached, so a copy of it has everything in place.
    mark.GetGameObject().SetActive(false);
    parts.progressContainer = &row;
    parts.markTemplate = &mark;

    // One pointer serves both buttons in turn, so each label must get its text before the next
    // assignment replaces it.
    ui::Text* label = nullptr;
    ui::RectTransform& again = At(panel, "TryAgain", {0.5f, 0}, {0, 260}, {640, 150});
    ui::Image& againImage = Tinted(again, "pill", Colors::QUIZ_BOOSTER_ACTIVE.ToColor(), true);
    parts.tryAgainButton = &ImageButton(againImage);
    label = &Label(Stretch(again, "Text"), 52, engine::Color::White(), ui::TextAnchor::MiddleCenter);
    Localized(*label, "try_again");
    ui::RectTransform& restart = At(panel, "Restart", {0.5f, 0}, {0, 90}, {640, 130});
    ui::Image& restartImage = Tinted(restart, "pill", Colors::BLUE_COLOR, true);
    parts.restartQuizButton = &ImageButton(restartImage);
    label = &Label(Stretch(restart, "Text"), 48, engine::Color::White(), ui::TextAnchor::MiddleCenter);
    Localized(*label, "restart_quiz");
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
