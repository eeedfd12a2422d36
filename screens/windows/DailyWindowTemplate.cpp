#include "screens/windows/DailyWindowTemplate.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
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

constexpr float kCalendarHeight = 1060;
constexpr float kTitleHeight = 130;
constexpr float kWeekDaysHeight = 70;
constexpr int kWeeks = 6;

ui::Button& ArrowButton(ui::RectTransform& row, const char* name, Vector2 anchor, float x, const char* mark) {
    ui::RectTransform& rect = At(row, name, anchor, {x, 0}, {110, 110});
    ui::Image& plate = Tinted(rect, "pill", Colors::BLUE_INACTIVE_COLOR, true);
    plate.SetRaycastTarget(true);
    Label(Stretch(rect, "Mark"), 52, Colors::BLUE_COLOR, ui::TextAnchor::MiddleCenter).SetText(mark);
    return ImageButton(plate);
}

Widgets::CalendarNumberDay& BuildDay(ui::RectTransform& grid, int index) {
    const float column = static_cast<float>(index % 7);
    const float row = static_cast<float>(index / 7);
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

Widgets::Calendar& BuildCalendar(ui::RectTransform& root, float top) {
    ui::RectTransform& panel =
        Place(root, "Calendar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, kCalendarHeight});
    Picture(panel, "panel", true);
    Widgets::Calendar::Parts parts;
    ui::RectTransform& title = Place(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-60, kTitleHeight});
    parts.title = &Label(Stretch(title, "Text", {130, 0}, {-130, 0}), 54, kInk, ui::TextAnchor::MiddleCenter);
    parts.back = &ArrowButton(title, "Back", {0, 0.5f}, 60, "\u25C0");
    parts.forward = &ArrowButton(title, "Forward", {1, 0.5f}, -60, "\u25B6");
    ui::RectTransform& weekDays = Place(panel, "WeekDays", {0, 1}, {1, 1}, {0.5f, 1},
                                        {0, -20 - kTitleHeight}, {-60, kWeekDaysHeight});
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>(i);
        ui::RectTransform& cell =
            Place(weekDays, "WeekDay" + std::to_string(i), {x / 7, 0}, {(x + 1) / 7, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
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
    ui::Image& fill = Tinted(Stretch(track, "Fill"), "pill", Colors::BLUE_COLOR);
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetFillAmount(0);
    parts.fill = &fill;
    for (int i = 0; i < Widgets::TrophiesProgressBar::TROPHIES; ++i) {
        ui::RectTransform& slot = At(track, "Trophy" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {120, 120});
        ui::Image& disc = Tinted(slot, "pill", engine::Color::White(), true);
        disc.SetRaycastTarget(true);
        ui::Image& icon = Tinted(At(slot, "Icon", {0.5f, 0.5f}, {0, 0}, {84, 84}), "trophy", engine::Color::White());
        ui::RectTransform& dot = At(slot, "Dot", {1, 1}, {-8, -8}, {30, 30});
        Tinted(dot, "pill", Colors::GAMEPLAY_ORANGE_PRIMARY);
        parts.trophies[static_cast<size_t>(i)] = {&slot, &icon, &ImageButton(disc), &dot.GetGameObject()};
    }
    auto& bar = panel.GetGameObject().AddComponent<Widgets::TrophiesProgressBar>();
    bar.SetParts(parts);
    return bar;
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
    ui::RectTransform& top = Place(root, "TopPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, settings.topPanelHeight});
    parts.topPanel = &BuildTopPanel(top, settings);
    Localized(*parts.topPanel->TitleText(), "daily_levels");

    const float calendarTop = settings.topPanelHeight + 30;
    parts.calendar = &BuildCalendar(root, calendarTop);
    parts.trophiesBar = &BuildTrophiesBar(root, calendarTop + kCalendarHeight + 30);

    ui::RectTransform& start = At(root, "Start", {0.5f, 0}, {0, 150}, {680, 190});
    LiftAboveBanner(start);
    ui::Image& plate = Tinted(start, "pill", Colors::GAMEPLAY_ORANGE_PRIMARY, true);
    plate.SetRaycastTarget(true);
    parts.startButton = &ImageButton(plate);
    parts.playIcon = engine::render::SpriteLibrary::Load("icon_play");
    parts.lockIcon = engine::render::SpriteLibrary::Load("icon_lock");
    parts.startIcon = &Tinted(At(start, "Icon", {0, 0.5f}, {100, 0}, {80, 80}), parts.playIcon, engine::Color::White());
    ui::RectTransform& loader = At(start, "Loader", {0, 0.5f}, {100, 0}, {80, 80});
    Tinted(loader, "spinner", engine::Color::White());
    loader.GetGameObject().SetActive(false);
    parts.loader = &loader.GetGameObject();
    parts.startTitle = &Label(Place(start, "Title", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {60, -6}, {-200, -12}), 60,
                              engine::Color::White(), ui::TextAnchor::MiddleCenter);
    parts.startDescription = &Label(Place(start, "Date", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {60, 14}, {-200, -16}),
                                    38, engine::Color::White(), ui::TextAnchor::MiddleCenter);
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
