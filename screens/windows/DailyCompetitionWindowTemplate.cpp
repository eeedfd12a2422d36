/*
 * Builds the competition window's object tree in code and hands its pieces to the window through
 * Parts. The window is a header over one vertical column, whose slots from top to bottom are the
 * title, the theme cards, the goals, a flexible gap and the start button. Each card is put
 * together by helpers that fill one shared Parts structure, and SetParts is called once that is
 * complete. Texts and pictures set here are mostly starting values, which Initialize replaces with
 * the day's data.
 */
#include "screens/windows/DailyCompetitionWindowTemplate.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "gametools/GameConstants.h"
#include "screens/widgets/competition/DailyCompetitionTheme.h"
#include "screens/windows/DailyGoalsCardTemplate.h"
#include "screens/windows/MainTopPanelTemplate.h"
#include "screens/windows/ScreenTemplates.h"
#include "screens/windows/ThemeCardTemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kCardInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);
const engine::Color kGreen = engine::Color::FromBytes(0x43, 0xC5, 0x6B);
constexpr const char* kGoalsId = "goals_competition";
constexpr float kCardHeight = 200;
constexpr float kPictureSize = 150;
constexpr float kBoxSize = 52;
constexpr float kNameHeight = 60;
constexpr float kRowHeight = 64;
constexpr float kCounterWidth = 120;
constexpr float kScoreWidth = 210;

// The score of an open theme ("+100" over "points") and the completed mark with the points won, in one
// place at the card's right.
void BuildScoreArea(ui::RectTransform& card, Widgets::DailyCompetitionTheme::Parts& parts) {
    // The area hangs from the middle of the card's right edge, 25 in from it, and measures 210 by
    // 140, so 30 stays free above and below on a card of 200.
    ui::RectTransform& area =
        Place(card, "Score", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-25, 0}, {kScoreWidth, kCardHeight - 60});
    parts.scoreBackgroundImage = &Picture(area, "pill", true);

    // This section and the completed one below fill the same area, so only one is meant to be seen
    // at a time. Its canvas group lets both labels be treated as one.
    ui::RectTransform& score = Stretch(area, "ScoreSection");
    parts.scoreSection = &score.GetGameObject().AddComponent<ui::CanvasGroup>();
    // The points take the upper 55 percent of the section and the caption below takes the other
    // 45.
    parts.scoreText1 = &Label(Place(score, "Points", {0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 54,
                              Widgets::DailyCompetitionTheme::BLUES_TEXT_COLOR, ui::TextAnchor::MiddleCenter);
    parts.scoresRankText = &Localized(
        Label(Place(score, "Label", {0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {0, 8}, {0, 0}), 32,
              Widgets::DailyCompetitionTheme::BLUES_TEXT_COLOR, ui::TextAnchor::MiddleCenter, kRegularFont),
        "competition_points");

    ui::RectTransform& completed = Stretch(area, "CompletedSection");
    Tinted(Place(completed, "Check", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {56, 56}), "icon_check",
           kGreen);
    // The check mark covers 18 to 74 from the left. Shrinking the label by 72 and moving its
    // centre right by 36 takes the whole cut from the left, so on a width of 210 it runs from 72
    // to the right edge.
    parts.scoreText2 = &Label(Place(completed, "Points", {0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 0}, {-72, 0}), 48,
                              Widgets::DailyCompetitionTheme::BLUES_TEXT_COLOR, ui::TextAnchor::MiddleCenter);
    // A card starts with its score showing and the completed mark hidden.
    completed.GetGameObject().SetActive(false);
    parts.scoreCompletedSection = &completed.GetGameObject();
}

// The name over the level row, stacked so that the card can fold the row away.
void BuildNameAndLevels(ui::RectTransform& card, Widgets::DailyCompetitionTheme::Parts& parts) {
    // The stack starts at 205, which leaves 25 after the picture that ends at 180. The width loses
    // 460 in all, so 255 stays free on the right. The score area takes 235 of that with its
    // margin, leaving a gap of 20.
    ui::RectTransform& stack = Place(card, "Stack", {0, 0}, {1, 1}, {0, 0.5f}, {kPictureSize + 55, 0},
                                     {-(kPictureSize + 55 + kScoreWidth + 45), -30});
    auto& layout = stack.GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    Controlling(layout, ui::TextAnchor::MiddleLeft, true);
    parts.verticalLayoutGroup = &layout;
    parts.nameText = &Label(Slot(stack, "Name", kNameHeight), 44, kCardInk, ui::TextAnchor::MiddleLeft);

    ui::RectTransform& row = Slot(stack, "Levels", kRowHeight);
    parts.counterText = &BuildLevelCounter(
        Place(row, "Counter", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kCounterWidth, kRowHeight}), 44, 34);
    // The boxes begin 10 after the counter, at 130, and the width shrinks by the same 130 so that
    // they end at the row's right edge.
    ui::RectTransform& boxes =
        Place(row, "Boxes", {0, 0}, {1, 1}, {0, 0.5f}, {kCounterWidth + 10, 0}, {-(kCounterWidth + 10), 0});
    parts.themeProgressBar = &BuildThemeProgressBar(row, boxes, kBoxSize, 10);
    // A card starts closed: the row shows once its theme is in play.
    row.GetGameObject().SetActive(false);
}

// Makes one card in the column and returns its component, owned by the card's game object. The
// index only serves the object's name, Theme0 to Theme3.
Widgets::DailyCompetitionTheme& BuildThemeCard(ui::RectTransform& column, int index) {
    ui::RectTransform& card = Slot(column, "Theme" + std::to_string(index), kCardHeight);
    Picture(card, "panel", true);
    Widgets::DailyCompetitionTheme::Parts parts;
    ui::RectTransform& picture =
        Place(card, "Picture", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {kPictureSize, kPictureSize});
    parts.iconImage = &Picture(Stretch(picture, "Icon"), "theme_default");
    parts.flowerAnimation = &BuildThemeFlower(picture);
    BuildNameAndLevels(card, parts);
    BuildScoreArea(card, parts);
    // The component is added last, when the helpers have filled all the parts that it takes over.
    auto& theme = card.GetGameObject().AddComponent<Widgets::DailyCompetitionTheme>();
    theme.SetParts(parts);
    return theme;
}

}  // namespace

std::shared_ptr<DailyCompetitionWindow> BuildDailyCompetitionWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<DailyCompetitionWindow>(
        "DailyCompetitionWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
    auto& root = ui::RequireRectTransform(*window);
    Plain(root, kBackground);

    DailyCompetitionWindow::Parts parts;
    ui::RectTransform& content = Stretch(root, "Content");
    parts.mainTopPanel = &BuildMainTopPanel(content);

    // Moving the centre down by 115 and cutting the height by 230 takes the whole strip from the
    // top, leaving room for the header while the bottom edge stays in place.
    ui::RectTransform& column =
        Place(content, "MainContainer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -115}, {0, -230});
    KeepAboveBanner(column);
    // The side and bottom padding comes later, from the window's Awake, which picks it by device.
    parts.layoutGroup = &Column(column, 0, 24);
    parts.titleText = &Label(Slot(column, "Title", 110), 64, kInk, ui::TextAnchor::MiddleCenter);
    // The count comes from the window's own constant, because Initialize fills the cards only when
    // it gets exactly that many records.
    for (int i = 0; i < static_cast<int>(DailyCompetitionWindow::kThemesCount); ++i)
        parts.themes.push_back(&BuildThemeCard(column, i));

    ui::RectTransform& goalsSlot = Slot(column, "GoalsSlot", 300);
    Widgets::DailyGoalsView& goals = BuildDailyGoalsCard(goalsSlot);
    goals._identifierView = kGoalsId;
    // The container is the slot, not the card in it, so switching the goals off hides the whole
    // slot.
    parts.goalsContainer = &goalsSlot.GetGameObject();
    parts.dailyGoalsView = &goals;
    // With no height of its own and a flexible height of 1, this spacer takes up the column's
    // spare height and pushes the start button to the bottom. It relies on Slot having added a
    // layout element.
    Slot(column, "Space", 0).GetGameObject().GetComponent<ui::LayoutElement>()->SetFlexibleHeight(1);

    ui::RectTransform& startSlot = Slot(column, "StartSlot", 200);
    // The button keeps its own size of 640 by 200 in the centre of the slot.
    ui::RectTransform& start =
        Place(startSlot, "StartButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 200});
    // PlateButton hands back its caption through this pointer, which is used straight away to set
    // the translated text and the layout.
    ui::Text* caption = nullptr;
    parts.startButton = &PlateButton(start, kGreen, &caption, 64, engine::Color::White());
    Localized(*caption, "continue_but");
    // The caption is moved to the upper 55 percent of the button to make room for the level line
    // under it, which Initialize fills with the next level's number.
    ui::RequireRectTransform(*caption).SetLayout({0, 0.45f}, {1, 1}, {0.5f, 0.5f}, {0, -6}, {0, 0});
    parts.startButtonDescription =
        &Label(Place(start, "Level", {0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {0, 14}, {0, 0}), 40,
               engine::Color::White().WithAlpha(0.85f), ui::TextAnchor::MiddleCenter, kRegularFont);
    // The window shares ownership of this template, so it stays alive until the first tooltip is
    // copied from it.
    parts.menuTooltipTemplate = BuildMenuTooltipTemplate();
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
