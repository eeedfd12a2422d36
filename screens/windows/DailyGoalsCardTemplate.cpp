/*
 * Builds the daily goals card in code: each builder creates child objects, adds the widget
 * component and hands it pointers to the parts it will drive. The card is a header over a body,
 * and in the body the goals list and the quiz offer fill the same area. The goal cells share one
 * generic skeleton of two overlaid looks, to which the regular and the quiz variants add their own
 * content.
 */
#include "screens/windows/DailyGoalsCardTemplate.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "gametools/GameConstants.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

constexpr int kRegularGoals = 3;
constexpr float kHeaderHeight = 60;
constexpr float kCellGap = 12;  // four cells and three gaps: the card's height rule leaves 36 for them
const engine::Color kActiveInk = GameConstants::Colors::DAILY_GOALS_ACTIVE.ToColor();
const engine::Color kDonePlate = engine::Color::FromBytes(0xE4, 0xF7, 0xEF);

ui::CanvasGroup& Group(ui::RectTransform& rect) {
    return rect.GetGameObject().AddComponent<ui::CanvasGroup>();
}

// The parts every goal cell has: the plate of each look, the title above them.
template <class Item>
Item& BuildCell(ui::RectTransform& list, const std::string& name) {
    ui::RectTransform& cell = ui::CreateUiObject(name, &list);
    Widgets::ADailyGoalItem::Parts parts;
    parts.group = &Group(cell);
    // Each look has a group of its own, so it can be faded apart from the other look and from the
    // title, which hangs on the cell itself.
    ui::RectTransform& active = Stretch(cell, "Active");
    parts.activeGroup = &Group(active);
    Picture(active, "plate", true);
    ui::RectTransform& completed = Stretch(cell, "Completed");
    parts.completedGroup = &Group(completed);
    Tinted(completed, "plate", kDonePlate, true);
    Tinted(Place(completed, "Check", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 22}, {72, 72}), "icon_check",
           engine::Color::White());
    parts.title = &WrappedLabel(Place(cell, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}), 36,
                                GameConstants::Colors::DAILY_GOALS_COMPLETED.ToColor());
    // A new cell starts in its active look. The completed look covers the same area and would hide
    // it at full alpha.
    completed.GetGameObject().GetComponent<ui::CanvasGroup>()->SetAlpha(0);
    auto& item = cell.GetGameObject().AddComponent<Item>();
    // The parts must be set before the cell is returned, because the builders below reach the
    // active look through ActiveGroup().
    item.SetItemParts(parts);
    return item;
}

// A regular goal: the progress over the maximum at the foot of the active look.
Widgets::DailyGoalItem& BuildGoalItem(ui::RectTransform& list, int index) {
    auto& item = BuildCell<Widgets::DailyGoalItem>(list, "Goal" + std::to_string(index));
    ui::RectTransform& active = *item.ActiveGroup()->GetGameObject().GetComponent<ui::RectTransform>();
    // The counter is split at its middle: the current value is right-aligned up to 6 units left of
    // the centre, the maximum left-aligned from 6 units right of it. The slash therefore stays in
    // place whatever the number of digits.
    ui::RectTransform& counter = Place(active, "Counter", {0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {0, 76});
    counter.GetGameObject().AddComponent<ui::RectMask2D>();
    ui::Text& current = Label(Place(counter, "Current", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-6, 0}, {0, 0}), 60,
                              kActiveInk, ui::TextAnchor::MiddleRight);
    Label(Place(counter, "Slash", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {24, 0}), 44,
          kActiveInk.WithAlpha(0.6f), ui::TextAnchor::MiddleCenter)
        .SetText("/");
    ui::Text& max = Label(Place(counter, "Max", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {6, 0}, {0, 0}), 44,
                          kActiveInk.WithAlpha(0.6f), ui::TextAnchor::MiddleLeft);
    item.SetCounters(&current, &max);
    return item;
}

// The quiz goal: its title over the quiz mark.
Widgets::DailyGoalQuiz& BuildQuizItem(ui::RectTransform& list) {
    auto& item = BuildCell<Widgets::DailyGoalQuiz>(list, "Quiz");
    ui::RectTransform& active = *item.ActiveGroup()->GetGameObject().GetComponent<ui::RectTransform>();
    Tinted(Place(active, "Mark", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 22}, {72, 72}), "quiz_pencil",
           kActiveInk);
    return item;
}

Widgets::DailyGoalsContainer& BuildGoalsList(ui::RectTransform& body) {
    ui::RectTransform& rect = Stretch(body, "Goals");
    auto& row = rect.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    row.SetSpacing(kCellGap);
    // The row sets the size of the cells, which is why BuildCell gives them none.
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    auto& goals = rect.GetGameObject().AddComponent<Widgets::DailyGoalsContainer>();
    goals.SetContainerParts(&Group(rect), &rect);
    for (int i = 0; i < kRegularGoals; ++i)
        goals._itemsGoals.emplace_back(&BuildGoalItem(rect, i));
    // The quiz goes in last, so it is both the last cell of the row and entry 3 of _itemsGoals,
    // after the goals 0 to 2.
    goals._itemsGoals.emplace_back(&BuildQuizItem(rect));
    return goals;
}

Widgets::DailyGoalsQuizContainer& BuildQuizOffer(ui::RectTransform& body) {
    ui::RectTransform& rect = Stretch(body, "QuizOffer");
    auto& quiz = rect.GetGameObject().AddComponent<Widgets::DailyGoalsQuizContainer>();
    quiz.SetContainerParts(&Group(rect), &rect);
    // The offer splits at 62% of the width. In a body 1000 wide the text plate runs from 6 to 614
    // and the button from 632 to 1000, which leaves 18 units between them.
    ui::RectTransform& info = Place(rect, "Info", {0, 0}, {0.62f, 1}, {0.5f, 0.5f}, {0, 0}, {-12, 0});
    ui::CanvasGroup& infoGroup = Group(info);
    Picture(info, "plate", true);
    Localized(WrappedLabel(Stretch(info, "Text", 20), 44, kActiveInk), "goals_quiz_ready");
    ui::RectTransform& play = Place(rect, "Play", {0.62f, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {6, 0}, {-12, 150});
    ui::Text* playText = nullptr;
    ui::Button& button =
        PlateButton(play, GameConstants::Colors::BLUE_COLOR, &playText, 56, engine::Color::White());
    Localized(*playText, "goals_quiz_play");
    quiz.SetQuizParts(&info, &infoGroup, &play, &button);
    return quiz;
}

}  // namespace

// Call it once per slot, since each call adds another group, content tree and view.
Widgets::DailyGoalsView& BuildDailyGoalsCard(ui::RectTransform& slot) {
    Widgets::DailyGoalsView::Parts parts;
    parts.canvasGroup = &Group(slot);
    // This is looked up, not added: the slot must already have its LayoutElement when the card is
    // built.
    parts.layoutElement = slot.GetGameObject().GetComponent<ui::LayoutElement>();

    ui::RectTransform& content = Stretch(slot, "Content");
    parts.rootView = &content.GetGameObject();
    Picture(content, "panel", true);
    ui::VerticalLayoutGroup& column = Column(content, 20, 16);
    parts.layoutGroup = &column;

    ui::RectTransform& header = Slot(content, "Header", kHeaderHeight);
    Localized(Label(Place(header, "Title", {0, 0}, {0.6f, 1}, {0, 0.5f}, {8, 0}, {0, 0}), 46, kActiveInk,
                    ui::TextAnchor::MiddleLeft),
              "todays_goals");
    // The text ends 76 units from the right edge, which leaves room for the 60 wide info button
    // and a gap of 16.
    parts.timerText =
        &Label(Place(header, "Timer", {0.55f, 0}, {1, 1}, {1, 0.5f}, {-76, 0}, {0, 0}), 40,
               GameConstants::Colors::DAILY_GOALS_COMPLETED.ToColor(), ui::TextAnchor::MiddleRight);
    parts.buttonOpenToolkit =
        &IconButton(Place(header, "Info", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {60, 60}), "icon_info");

    ui::RectTransform& body = Slot(content, "Body", 0);
    // The body asks for no height of its own and takes what the column has left under the header.
    body.GetGameObject().GetComponent<ui::LayoutElement>()->SetFlexibleHeight(1);
    parts.containerGoals = &BuildGoalsList(body);
    parts.containerQuiz = &BuildQuizOffer(body);

    auto& view = slot.GetGameObject().AddComponent<Widgets::DailyGoalsView>();
    view.SetParts(parts);
    return view;
}

}  // namespace Client::Windows
