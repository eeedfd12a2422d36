#include "screens/windows/MainTopPanelTemplate.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/menu/ClassBadge.h"
#include "screens/widgets/menu/PlaceLeaderboardPanel.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Windows {

namespace ui = engine::ui;
using engine::Vector2;
using engine::render::SpriteLibrary;
using namespace Orvanta::UI::Templates;

ui::Button& IconButtonAt(ui::RectTransform& parent, std::string name, const std::string& sprite,
                         Vector2 anchor, Vector2 position) {
    return IconButton(Place(parent, std::move(name), anchor, anchor, anchor, position, {150, 150}), sprite);
}

namespace {

// The menu's own ink, softer than the other screens'.
const engine::Color kMenuInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);

// The class emblem beside the statistics button: the class picture inside a ring of the class colour.
Widgets::ClassBadge& BuildClassBadge(ui::RectTransform& bar) {
    ui::RectTransform& rect =
        Place(bar, "ClassBadge", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {245, 0}, {120, 120});
    rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& icon = Picture(Stretch(rect, "Icon", 12), "class_letter");
    // The ring lies over the picture and takes the taps.
    ui::Image& ring = Picture(Stretch(rect, "Ring"), "class_ring");
    auto& badge = rect.GetGameObject().AddComponent<Widgets::ClassBadge>();
    badge.SetParts(&icon, &ring, &ImageButton(ring));
    return badge;
}

// The league medal and the day's score beside the settings button.
Widgets::PlaceLeaderboardPanel& BuildPlacePanel(ui::RectTransform& bar) {
    ui::RectTransform& rect =
        Place(bar, "PlaceLeaderboardPanel", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-185, 0}, {150, 130});
    Widgets::PlaceLeaderboardPanel::Parts parts;
    ui::RectTransform& medal =
        Place(rect, "Medal", {0.5f, 0.62f}, {0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {60, 76});
    parts.placeCanvasGroup = &medal.GetGameObject().AddComponent<ui::CanvasGroup>();
    parts.placeIcon = &Picture(medal, "medal_bronze");
    parts.scoreText = &Label(Place(rect, "Score", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {40, 44}), 36, kMenuInk,
                             ui::TextAnchor::MiddleCenter);
    // Over the medal and the score, so that a tap anywhere on the panel opens the leaderboard.
    parts.button = &ImageButton(Plain(Stretch(rect, "Button"), engine::Color::Clear()));
    parts.placesIcons = {SpriteLibrary::Load("medal_bronze"), SpriteLibrary::Load("medal_silver"),
                         SpriteLibrary::Load("medal_gold")};
    auto& panel = rect.GetGameObject().AddComponent<Widgets::PlaceLeaderboardPanel>();
    panel.SetParts(parts);
    return panel;
}

}  // namespace

Widgets::MainTopPanel& BuildMainTopPanel(ui::RectTransform& root) {
    ui::RectTransform& rect = Place(root, "MainTopPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 230});
    rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::RectTransform& bar = Place(rect, "Bar", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -20}, {-60, -60});
    Picture(bar, "panel", true);
    ui::Button& statistics = IconButtonAt(bar, "Statistics", "icon_stats", {0, 0.5f}, {30, 0});
    ui::Button& settings = IconButtonAt(bar, "Settings", "icon_settings", {1, 0.5f}, {-30, 0});
    Label(Place(bar, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-640, 0}), 60, kMenuInk,
          ui::TextAnchor::MiddleCenter)
        .SetText("Quintavo");
    auto& panel = rect.GetGameObject().AddComponent<Widgets::MainTopPanel>();
    panel.SetParts(&BuildClassBadge(bar), &BuildPlacePanel(bar), &statistics, &settings);
    return panel;
}

}  // namespace Client::Windows
