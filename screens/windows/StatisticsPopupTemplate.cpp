#include "screens/windows/StatisticsPopupTemplate.h"

#include <string>

#include "screens/widgets/small/StatisticView.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using engine::Vector2;
using namespace Orvanta::UI::Templates;

// Every mode the statistics know of has a card.
constexpr int kCards = 4;
constexpr float kCardHeight = 230;
constexpr float kCardSpacing = 30;

// One half of a card: the caption over the count, on a pale tile of the card's colour.
void Counter(ui::RectTransform& card, const char* name, float anchorX, ui::Image*& tile, ui::Text*& caption,
             ui::Text*& count) {
    ui::RectTransform& rect =
        Place(card, name, {anchorX, 0}, {anchorX + 0.5f, 0}, {0.5f, 0}, {0, 20}, {-40, 150});
    tile = &Picture(rect, "pill", true);
    ui::RectTransform& inner = Place(rect, "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
    Tinted(inner, "pill", engine::Color::White().WithAlpha(0.85f), true);
    caption = &Label(Place(inner, "Caption", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {-20, -8}), 30, kInk,
                     ui::TextAnchor::MiddleCenter);
    count = &Label(Place(inner, "Count", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 6}, {-20, -4}), 52, kInk,
                   ui::TextAnchor::MiddleCenter);
}

Widgets::StatisticView& BuildCard(ui::RectTransform& list, int index) {
    ui::RectTransform& card = Place(list, "Card" + std::to_string(index), {0, 1}, {1, 1}, {0.5f, 1},
                                    {0, -index * (kCardHeight + kCardSpacing)}, {0, kCardHeight});
    Widgets::StatisticView::Parts parts;
    parts.containerImage = &Picture(card, "panel", true);
    parts.titleText = &Label(Place(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-40, 70}), 44,
                             engine::Color::White(), ui::TextAnchor::MiddleCenter);
    // The view's "counter" labels carry the captions and its plain labels the numbers.
    Counter(card, "Completed", 0, parts.completedImage, parts.completedCounterText, parts.completedText);
    Counter(card, "Solved", 0.5f, parts.solvedImage, parts.solvedCounterText, parts.solvedText);
    auto& view = card.GetGameObject().AddComponent<Widgets::StatisticView>();
    view.SetParts(parts);
    return view;
}

}  // namespace

std::shared_ptr<Game::Statistics::StatisticsPopup> BuildStatisticsPopupTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<Game::Statistics::StatisticsPopup>(
        "StatisticsPopup", Orvanta::UI::WindowLayersEnum::Popup);
    const float listHeight = kCards * kCardHeight + (kCards - 1) * kCardSpacing;
    ui::RectTransform& panel = Place(ui::RequireRectTransform(*window), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0, 0}, {920, listHeight + 330});
    Picture(panel, "panel", true);
    window->SetWindowTransform(&panel);
    Localized(Label(Row(panel, "Title", 1, -60, 100), 64, kInk, ui::TextAnchor::MiddleCenter), "statistics");
    ui::RectTransform& close = Place(panel, "Close", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -70}, {90, 90});
    window->SetCloseButton(&IconButton(close, "icon_close"));
    ui::RectTransform& list = Place(panel, "Cards", {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-80, listHeight});
    for (int i = 0; i < kCards; ++i)
        window->StatisticViews.emplace_back(&BuildCard(list, i));
    return window;
}

}  // namespace Client::Windows
