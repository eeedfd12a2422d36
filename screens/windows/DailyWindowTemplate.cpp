/*
 * Builds the daily window's object tree in code and wires up its widgets. Each builder places its
 * rects under the parent it is given, adds the widget component and hands it pointers to its
 * parts. BuildDailyWindowTemplate calls the builders, stacks their results down the screen from
 * the shared height constants, and passes its own parts to the window as the last step. What does
 * not belong to the first view is switched off before that: the level choice panel, the trophies
 * list, the loader and the bottom close button.
 */
#include "screens/windows/DailyWindowTemplate.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "gametools/GameConstants.h"
#include "screens/widgets/library/ScrollSwappers.h"
#include "screens/widgets/small/DimensionEvents.h"
#include "screens/windows/GameWindowTemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
namespace Colors = GameConstants::Colors;
using engine::Vector2;
using namespace Orvanta::UI::Templates;

// The heights stack down the screen in BuildDailyWindowTemplate. With a top panel of height H the
// tabs start at H + 15, the calendar at H + 15 + 100 + 20 = H + 135, and the trophies bar at H +
// 135 + 1020 + 20 = H + 1175, where it takes another 250.
constexpr float kTabsHeight = 100;
constexpr float kCalendarHeight = 1020;
constexpr float kTrophyRowHeight = 270;
constexpr float kLevelSize = 190;
constexpr float kLevelSpacing = 225;
const engine::Color kGreen = engine::Color::FromBytes(0x2F, 0xB5, 0x6A);
constexpr float kTitleHeight = 130;
constexpr float kWeekDaysHeight = 70;
// Rows of the day grid. Six weeks of seven give room for 42 cells; BuildDay would put a cell with
// index 42 at row 6, below the grid's bottom edge.
constexpr int kWeeks = 6;

// The anchor picks the end of the row and x moves the button inwards from it, so the right arrow
// passes a negative x.
ui::Button& ArrowButton(ui::RectTransform& row, const char* name, Vector2 anchor, float x, const char* mark) {
    ui::RectTransform& rect = At(row, name, anchor, {x, 0}, {110, 110});
    ui::Image& plate = Tinted(rect, "pill", Colors::BLUE_INACTIVE_COLOR, true);
    plate.SetRaycastTarget(true);
    Label(Stretch(rect, "Mark"), 52, Colors::BLUE_COLOR, ui::TextAnchor::MiddleCenter).SetText(mark);
    return ImageButton(plate);
}

// Cells run row by row from the top left, while anchors count up from the bottom, hence the
// subtraction from 1 in the vertical pair. Index 9 is column 2, row 1: it spans 2/7 to 3/7 across
// and 4/6 to 5/6 upwards. Being fractions, the anchors follow the grid's size.
Widgets::CalendarNumberDay& BuildDay(ui::RectTransform& grid, int index) {
    const float column = static_cast<float>(index % 7);
    // The integer division must happen before the cast to drop the remainder: 9 / 7 is 1, not
    // 1.29. Once row is a float, dividing it by the int kWeeks keeps its fraction.
    const float row = static_cast<float>(index / 7);
    // The -12 takes 6 from each side of the cell, which leaves 12 between neighbours.
    ui::RectTransform& rect = Place(grid, "Day" + std::to_string(index), {column / 7, 1 - (row + 1) / kWeeks},
                                    {(column + 1) / 7, 1 - row / kWeeks}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    Widgets::CalendarNumberDay::Parts parts;
    parts.plate = &Tinted(rect, "cell", engine::Color::White(), true);
    parts.plate->SetRaycastTarget(true);
    ui::RectTransform& ring = Stretch(rect, "Ring", -6);
    Tinted(ring, "quiz_plate_frame", Colors::BLUE_COLOR, true);
    parts.ring = &ring.GetGameObject();
    parts.number = &Label(Stretch(rect, "Number"), 46, kInk, ui::TextAnchor::MiddleCenter);
    ui::RectTransform& check = At(rect, "Check", {1, 0}, {-8, 8}, {34, 34});
    Tinted(check, "icon_check", engine::Color::White());
    parts.check = &check.GetGameObject();
    ui::RectTransform& lock = At(rect, "Lock", {1, 0}, {-8, 8}, {28, 28});
    Tinted(lock, "icon_lock", engine::Color::FromBytes(0xA9, 0xB6, 0xC6));
    parts.lock = &lock.GetGameObject();
    parts.button = &ImageButton(*parts.plate);
    auto& day = rect.GetGameObject().AddComponent<Widgets::CalendarNumberDay>();
    day.SetParts(parts);
    return day;
}

// The top argument is the distance from the root's upper edge, negated because positions grow
// upwards. The panel is 80 narrower than the root, 40 on each side. Inside it the title takes 20
// to 150 from the top, the weekday row 150 to 220, and the days the rest, from 230 down to 30
// above the bottom.
Widgets::Calendar& BuildCalendar(ui::RectTransform& root, float top) {
    ui::RectTransform& panel =
        Place(root, "Calendar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, kCalendarHeight});
    Picture(panel, "panel", true);
    Widgets::Calendar::Parts parts;
    ui::RectTransform& title =
        Place(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-60, kTitleHeight});
    parts.title = &Label(Stretch(title, "Text", {130, 0}, {-130, 0}), 54, kInk, ui::TextAnchor::MiddleCenter);
    parts.back = &ArrowButton(title, "Back", {0, 0.5f}, 60, "\u25C0");
    parts.forward = &ArrowButton(title, "Forward", {1, 0.5f}, -60, "\u25B6");
    ui::RectTransform& weekDays =
        Place(panel, "WeekDays", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20 - kTitleHeight}, {-60, kWeekDaysHeight});
    // The weekday cells use the same sevenths as the columns in BuildDay, and both containers are
    // 60 narrower than the panel, so each label stands over its column. Changing one container's
    // margins alone would shift them apart. No text is set here.
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>(i);
        ui::RectTransform& cell = Place(weekDays, "WeekDay" + std::to_string(i), {x / 7, 0}, {(x + 1) / 7, 1},
                                        {0.5f, 0.5f}, {0, 0}, {0, 0});
        parts.weekDays[static_cast<size_t>(i)] =
            &Label(cell, 36, Colors::DAILY_TAB_SWITCHER_TEXT_COLOR, ui::TextAnchor::MiddleCenter);
    }
    ui::RectTransform& grid =
        Stretch(panel, "Days", {30, 30}, {-30, -(20 + kTitleHeight + kWeekDaysHeight + 10)});
    for (int i = 0; i < Widgets::Calendar::DAYS_ON_PAGE; ++i)
        parts.days[static_cast<size_t>(i)] = &BuildDay(grid, i);
    auto& calendar = panel.GetGameObject().AddComponent<Widgets::Calendar>();
    calendar.SetParts(parts);
    return calendar;
}

Widgets::TrophiesProgressBar& BuildTrophiesBar(ui::RectTransform& root, float top) {
    ui::RectTransform& panel = Place(root, "Trophies", {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, 250});
    Picture(panel, "panel", true);
    Widgets::TrophiesProgressBar::Parts parts;
    parts.counter = &Label(Place(panel, "Counter", {0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-80, 60}), 40, kInk,
                           ui::TextAnchor::MiddleCenter);
    ui::RectTransform& track = Place(panel, "Track", {0, 0}, {1, 0}, {0.5f, 0}, {0, 70}, {-200, 44});
    Tinted(track, "pill", Colors::BLUE_INACTIVE_COLOR, true);
    // The fill covers the whole track and is revealed by its fill amount, a share from 0 to 1, so
    // a new count needs no resizing. It starts empty.
    ui::Image& fill = Tinted(Stretch(track, "Fill"), "pill", Colors::BLUE_COLOR);
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    parts.fill = &fill;
    // The goals arrive with the window's data, after the template is built, so the slots are
    // stacked on the track's centre for now. The slot's rect goes into the parts so that it can be
    // moved later.
    for (int i = 0; i < Widgets::TrophiesProgressBar::TROPHIES; ++i) {
        ui::RectTransform& slot = At(track, "Trophy" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {120, 120});
        ui::Image& disc = Tinted(slot, "pill", engine::Color::White(), true);
        disc.SetRaycastTarget(true);
        ui::Image& icon = Picture(At(slot, "Icon", {0.5f, 0.5f}, {0, 0}, {84, 84}), "trophy_grey");
        ui::RectTransform& dot = At(slot, "Dot", {1, 1}, {-8, -8}, {30, 30});
        Tinted(dot, "pill", Colors::GAMEPLAY_ORANGE_PRIMARY);
        // Filled by position: slot, icon, button and dot must keep the order of the struct's
        // members.
        parts.trophies[static_cast<size_t>(i)] = {&slot, &icon, &ImageButton(disc), &dot.GetGameObject()};
    }
    parts.activeIcon = engine::render::SpriteLibrary::Load("trophy");
    parts.inactiveIcon = engine::render::SpriteLibrary::Load("trophy_grey");
    auto& bar = panel.GetGameObject().AddComponent<Widgets::TrophiesProgressBar>();
    bar.SetParts(parts);
    return bar;
}

Widgets::TabSwitcher& BuildTabs(ui::RectTransform& root, float top) {
    ui::RectTransform& bar = Place(root, "Tabs", {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, kTabsHeight});
    Tinted(bar, "pill", engine::Color::White(), true);
    Widgets::TabSwitcher::Parts parts;
    // Builds one half of the bar; from is its left edge as a share of the width, 0 or 0.5. The
    // image and the text come back through the reference parameters, straight into the parts, and
    // the button as the result.
    auto tab = [&bar](const char* name, float from, const char* key, ui::Image*& image, ui::Text*& text) {
        ui::RectTransform& rect =
            Place(bar, name, {from, 0}, {from + 0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
        image = &Tinted(rect, "pill", engine::Color::White(), true);
        image->SetRaycastTarget(true);
        text = &Label(Stretch(rect, "Text"), 40, Colors::DAILY_TAB_SWITCHER_TEXT_COLOR,
                      ui::TextAnchor::MiddleCenter);
        Localized(*text, key);
        return &ImageButton(*image);
    };
    parts.levelsButton = tab("LevelsTab", 0, "basic_levels", parts.levelsImage, parts.levelsText);
    parts.trophiesButton =
        tab("TrophiesTab", 0.5f, "daily_trophies", parts.trophiesImage, parts.trophiesText);
    auto& switcher = bar.GetGameObject().AddComponent<Widgets::TabSwitcher>();
    switcher.SetParts(parts);
    switcher.HighlightLevels();
    return switcher;
}

// A round look of a level: a plate of the colour with the level's number and a mark in its corner.
ui::RectTransform& LevelLook(ui::RectTransform& element, const char* name, engine::Color plate,
                             engine::Color ink, int level, const char* mark, engine::Color markColor,
                             ui::RectTransform** markRect) {
    ui::RectTransform& look = Stretch(element, name);
    Tinted(look, "pill", plate, true);
    Label(Stretch(look, "Number"), 84, ink, ui::TextAnchor::MiddleCenter).SetText(std::to_string(level));
    ui::RectTransform& markPlace = At(look, "Mark", {1, 0}, {-6, 6}, {56, 56});
    Tinted(markPlace, mark, markColor);
    // The locked look alone asks for its mark's rect; the other two callers pass null.
    if (markRect)
        *markRect = &markPlace;
    return look;
}

Widgets::DailyLevelElement& BuildLevelElement(ui::RectTransform& row, int index) {
    // Centres the four elements on the row: indices 0 to 3 give -337.5, -112.5, 112.5 and 337.5.
    // The 1.5 is half of 4 - 1 and has to change if the panel's number of levels does.
    const float x = (static_cast<float>(index) - 1.5f) * kLevelSpacing;
    ui::RectTransform& rect =
        At(row, "Level" + std::to_string(index + 1), {0.5f, 0.5f}, {x, 0}, {kLevelSize, kLevelSize});
    Widgets::DailyLevelElement::Parts parts;
    const int level = index + 1;
    parts.completedItem = &LevelLook(rect, "Completed", kGreen, engine::Color::White(), level, "icon_check",
                                     engine::Color::White(), nullptr);
    parts.unlockedItem = &LevelLook(rect, "Unlocked", Colors::GAMEPLAY_ORANGE_PRIMARY, engine::Color::White(),
                                    level, "icon_play", engine::Color::White(), nullptr);
    parts.lockedItem =
        &LevelLook(rect, "Locked", Colors::BLUE_INACTIVE_COLOR, engine::Color::FromBytes(0x8A, 0x9B, 0xB2),
                   level, "icon_lock", engine::Color::FromBytes(0x8A, 0x9B, 0xB2), &parts.lockedIcon);
    // A canvas group fades a look together with its number and mark through one alpha. The
    // completed look gets none.
    parts.lockedCanvasGroup = &parts.lockedItem->GetGameObject().AddComponent<ui::CanvasGroup>();
    parts.unlockedItemCanvasGroup = &parts.unlockedItem->GetGameObject().AddComponent<ui::CanvasGroup>();
    // The whole element takes the taps; only the next level's listens.
    ui::Image& hit = Plain(Stretch(rect, "Hit"), engine::Color::Clear());
    hit.SetRaycastTarget(true);
    parts.button = &rect.GetGameObject().AddComponent<ui::Button>();
    parts.button->SetTargetGraphic(&hit);
    auto& element = rect.GetGameObject().AddComponent<Widgets::DailyLevelElement>();
    element.SetParts(parts);
    element.SetLocked();
    return element;
}

// Takes the calendar's place and size, so that one can replace the other without moving anything
// else. The close button is returned through a pointer because it belongs to the window's parts,
// not the panel's.
Widgets::LevelChoicePanel& BuildLevelChoicePanel(ui::RectTransform& root, float top, ui::Button** close) {
    ui::RectTransform& panel =
        Place(root, "LevelChoicePanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, kCalendarHeight});
    Picture(panel, "panel", true);
    Widgets::LevelChoicePanel::Parts parts;
    parts.dateTitle = &Label(Place(panel, "Date", {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-240, 110}), 60, kInk,
                             ui::TextAnchor::MiddleCenter);
    parts.countOfLevels = &Label(Place(panel, "Count", {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-240, 80}), 52,
                                 kInk, ui::TextAnchor::MiddleCenter);
    // The four elements span 3 * 225 + 190 = 865, so with margins of 60 here and 80 on the panel
    // the root has to be at least 1005 wide to hold them within the row.
    ui::RectTransform& row = Place(panel, "Levels", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -40}, {-60, 240});
    for (int i = 0; i < Widgets::LevelChoicePanel::LEVELS; ++i)
        parts.elements[static_cast<size_t>(i)] = &BuildLevelElement(row, i);
    ui::RectTransform& closeRect = At(panel, "Close", {1, 1}, {-70, -70}, {100, 100});
    *close = &IconButton(closeRect, "icon_close");
    auto& choice = panel.GetGameObject().AddComponent<Widgets::LevelChoicePanel>();
    choice.SetParts(parts);
    panel.GetGameObject().SetActive(false);
    return choice;
}

// Three items share the row evenly: their centres stand at 1/6, 1/2 and 5/6 of its width. An item
// reaches from 24 to 174 above the bottom; the title ends at 270 - 78 = 192, so 18 stay free
// between them.
Widgets::TrophyItemView& BuildTrophyItem(ui::RectTransform& row, int index) {
    const float x = (static_cast<float>(index) + 0.5f) / 3;
    ui::RectTransform& slot =
        Place(row, "Trophy" + std::to_string(index), {x, 0}, {x, 0}, {0.5f, 0}, {0, 24}, {150, 150});
    ui::Image& disc = Tinted(slot, "pill", kBackground, true);
    disc.SetRaycastTarget(true);
    Widgets::TrophyItemView::Parts parts;
    parts.trophyImage = &Picture(At(slot, "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110}), "trophy_grey");
    parts.trophyButton = &ImageButton(disc);
    parts.trophyButton->SetInteractable(false);
    ui::RectTransform& badge = At(slot, "Badge", {1, 1}, {-10, -10}, {36, 36});
    Tinted(badge, "pill", Colors::GAMEPLAY_ORANGE_PRIMARY);
    badge.GetGameObject().SetActive(false);
    parts.trophyBadge = &badge.GetGameObject();
    auto& item = slot.GetGameObject().AddComponent<Widgets::TrophyItemView>();
    item.SetParts(parts);
    return item;
}

// The viewport clips and scrolls, the list under it holds the rows, and the inactive Month row is
// the pattern for them. The swapper, the row and the scroll take their references through plain
// fields, so one left out causes no compile error.
Widgets::TrophiesScroll& BuildTrophiesScroll(ui::RectTransform& content) {
    ui::RectTransform& viewport = Stretch(content, "Viewport");
    engine::GameObject& view = viewport.GetGameObject();
    view.AddComponent<ui::Image>().SetColor(engine::Color::Clear());
    view.AddComponent<ui::RectMask2D>();
    auto& dimensions = view.AddComponent<Widgets::DimensionEvents>();
    ui::RectTransform& list = Place(viewport, "Content", {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&list);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ui::ScrollRect::MovementType::Clamped);

    auto& swapper = view.AddComponent<Widgets::DynamicScrollSwapper>();
    // Switched off while its references are filled in and on again after, so that whatever runs on
    // enabling finds all three in place.
    swapper.SetEnabled(false);
    swapper._scroll = &scroll;
    swapper._grid = &list;
    swapper._dimensionEvents = &dimensions;
    swapper.SetEnabled(true);

    ui::RectTransform& rowRect = Place(list, "Month", {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, kTrophyRowHeight});
    Picture(rowRect, "panel", true);
    auto& row = rowRect.GetGameObject().AddComponent<Widgets::TrophiesScrollElement>();
    row._rectTransform = &rowRect;
    auto& layout = rowRect.GetGameObject().AddComponent<ui::LayoutElement>();
    layout.SetPreferredHeight(kTrophyRowHeight);
    row._layoutElement = &layout;
    row._title = &Label(Place(rowRect, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-60, 64}), 44, kInk,
                        ui::TextAnchor::MiddleCenter);
    for (int i = 0; i < 3; ++i)
        row._trophyItems.emplace_back(BuildTrophyItem(rowRect, i));
    rowRect.GetGameObject().SetActive(false);

    auto& library = view.AddComponent<Widgets::TrophiesScroll>();
    library._dynamicScrollSwapper = &swapper;
    library._rect = &viewport;
    library._itemViewTemplate = &row;
    library._contentWrapper = &list.GetGameObject();
    // One cell to a line and no side offset: a month's row is as wide as the viewport.
    library._rowCount = 1;
    library._cellsOffset = 0;
    library._cellSpacing = 30;
    library._topOffset = 10;
    library._buttonOffset = 40;
    return library;
}

}  // namespace

std::shared_ptr<DailyWindow> BuildDailyWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<DailyWindow>("DailyWindow",
                                                                 Orvanta::UI::WindowLayersEnum::Fullscreen);
    ui::RectTransform& root = ui::RequireRectTransform(*window);
    Plain(root, kBackground).SetRaycastTarget(true);
    window->SetCanvasGroup(&root.GetGameObject().AddComponent<ui::CanvasGroup>());

    GameWindowTemplateSettings settings;
    settings.backIcon = engine::render::SpriteLibrary::Load("icon_back");
    DailyWindow::Parts parts;
    ui::RectTransform& top =
        Place(root, "TopPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, settings.topPanelHeight});
    parts.topPanel = &BuildTopPanel(top, settings);
    Localized(*parts.topPanel->TitleText(), "daily_levels");

    const float tabsTop = settings.topPanelHeight + 15;
    parts.tabSwitcher = &BuildTabs(root, tabsTop);
    const float calendarTop = tabsTop + kTabsHeight + 20;
    ui::RectTransform& dailyContent = Stretch(root, "DailyContent");
    parts.dailyContent = &dailyContent.GetGameObject();
    parts.calendar = &BuildCalendar(dailyContent, calendarTop);
    parts.levelChoicePanel =
        &BuildLevelChoicePanel(dailyContent, calendarTop, &parts.closeLevelChoicePanelButton);
    // The bar has a container of its own, apart from the daily content, so the window can switch
    // the two separately.
    ui::RectTransform& barContainer = Stretch(root, "TrophiesBarContainer");
    parts.trophiesProgressBarContainer = &barContainer.GetGameObject();
    parts.trophiesBar = &BuildTrophiesBar(barContainer, calendarTop + kCalendarHeight + 20);

    ui::RectTransform& trophiesContent = Stretch(root, "TrophiesContent", {0, 0}, {0, -calendarTop});
    parts.trophiesContent = &trophiesContent.GetGameObject();
    parts.trophiesContentRectTransform = &trophiesContent;
    parts.trophiesScroll = &BuildTrophiesScroll(trophiesContent);
    trophiesContent.GetGameObject().SetActive(false);

    ui::RectTransform& buttons = Stretch(root, "Buttons");
    // The start button and the level choice's own close button rise above the banner together.
    LiftAboveBanner(buttons);
    parts.buttonsContainer = &buttons.GetGameObject();
    ui::RectTransform& start = At(buttons, "Start", {0.5f, 0}, {0, 150}, {680, 190});
    ui::Image& plate = Tinted(start, "pill", Colors::GAMEPLAY_ORANGE_PRIMARY, true);
    plate.SetRaycastTarget(true);
    parts.startButton = &ImageButton(plate);
    parts.playIcon = engine::render::SpriteLibrary::Load("icon_play");
    parts.lockIcon = engine::render::SpriteLibrary::Load("icon_lock");
    parts.startIcon =
        &Tinted(At(start, "Icon", {0, 0.5f}, {100, 0}, {80, 80}), parts.playIcon, engine::Color::White());
    ui::RectTransform& loader = At(start, "Loader", {0, 0.5f}, {100, 0}, {80, 80});
    Tinted(loader, "spinner", engine::Color::White());
    loader.GetGameObject().SetActive(false);
    parts.loader = &loader.GetGameObject();
    // The title takes the upper half of the button and the date the lower. Both are 680 - 200 =
    // 480 wide and shifted right by 60, so they span 160 to 640 and leave the left end to the icon
    // and the loader.
    parts.startTitle = &Label(Place(start, "Title", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {60, -6}, {-200, -12}),
                              60, engine::Color::White(), ui::TextAnchor::MiddleCenter);
    parts.startDescription =
        &Label(Place(start, "Date", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {60, 14}, {-200, -16}), 38,
               engine::Color::White(), ui::TextAnchor::MiddleCenter);
    ui::Text* backText = nullptr;
    // Same place and size as the start button, which it replaces once the day is completed; hence
    // hidden at first.
    ui::RectTransform& back = At(buttons, "BackToCalendar", {0.5f, 0}, {0, 150}, {680, 190});
    parts.bottomCloseLevelChoicePanelButton =
        &PlateButton(back, Colors::BLUE_COLOR, &backText, 60, engine::Color::White());
    Localized(*backText, "back_but");
    back.GetGameObject().SetActive(false);
    // Comes last: the struct is local, so a pointer set after this call would not reach the
    // window.
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
