#include "screens/windows/StatisticsPopupTemplate.h"

#include <string>

#include "engine/ui/ContentSizeFitter.h"
#include "screens/widgets/small/StatisticView.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using engine::Vector2;
using namespace Orvanta::UI::Templates;

// Every mode the statistics know of has a card; the panel fits the cards shown.
constexpr int kCards = 4;
constexpr float kCardHeight = 260;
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

// The title over the two counters: 10 to 80 from the card's top, the counters 20 to 170 from its bottom.
Widgets::StatisticView& BuildCard(ui::RectTransform& panel, int index) {
    ui::RectTransform& card = Slot(panel, "Card" + std::to_string(index), kCardHeight);
    Widgets::StatisticView::Parts parts;
    parts.containerImage = &Picture(card, "panel", true);
    parts.titleText = &Label(Place(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 70}), 44,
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
    ui::RectTransform& panel = Place(ui::RequireRectTransform(*window), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0, 0}, {920, 0});
    Picture(panel, "panel", true);
    window->SetWindowTransform(&panel);
    Column(panel, 40, kCardSpacing).SetPadding({40, 40, 30, 50});
    panel.GetGameObject().AddComponent<ui::ContentSizeFitter>().SetVerticalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
    ui::RectTransform& header = Slot(panel, "Header", 110);
    Localized(Label(Stretch(header, "Title"), 64, kInk, ui::TextAnchor::MiddleCenter), "statistics");
    ui::RectTransform& close = Place(header, "Close", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {90, 90});
    window->SetCloseButton(&IconButton(close, "icon_close"));
    for (int i = 0; i < kCards; ++i)
        window->StatisticViews.emplace_back(&BuildCard(panel, i));
    return window;
}

}  // namespace Client::Windows
