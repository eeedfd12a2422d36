/*
 * Builds the leaderboard window's object tree in code: a top panel, a scrolling column with one
 * block per league, and a bottom area with the level text and the play button. The helpers work
 * from the outside in, BuildLeague calling BuildRow, and each collects pointers to what it creates
 * in a Parts struct that it hands to its component. The tree holds no player data; rows and the
 * empty-league title are made in advance, and LeaderboardWindow::Initialize fills the window
 * later. The order in which leagues are created is also the order of their indexes in the window.
 */
#include "screens/windows/LeaderboardWindowTemplate.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/templates/ScrollParts.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
namespace pb = com::orvanta::quintavo;
using namespace Orvanta::UI::Templates;

// Rows each league shows; a league with more members shows its best ones.
constexpr int kRowsPerLeague = 6;
// With its header of 120 and six rows of 112, a full league is 792 high before padding.
constexpr float kRowHeight = 112;
constexpr float kHeaderHeight = 120;
const engine::Color kOpponent = engine::Color::FromBytes(0x6E, 0x7F, 0x96);
const engine::Color kPlayerTint = engine::Color::FromBytes(0xD6, 0xE8, 0xFF);
const engine::Color kLine = engine::Color::FromBytes(0xD9, 0xE3, 0xEF);

// nameKey serves twice: as the translation key of the heading and as part of the block's object
// name, such as League_leaderboard_gold.
struct League {
    pb::RankType rank;
    const char* medal;
    const char* nameKey;
};

Widgets::DefaultTopPanel& BuildTopPanel(ui::RectTransform& root) {
    ui::RectTransform& slot = Place(root, "TopPanel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    auto& panel = slot.GetGameObject().AddComponent<Widgets::DefaultTopPanel>();
    auto& group = slot.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::RectTransform& container = Stretch(slot, "Container");
    ui::Button& back = IconButton(
        Place(container, "Back", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {150, 150}), "icon_back");
    ui::Button& settings = IconButton(
        Place(container, "Settings", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {150, 150}), "icon_settings");
    // The title is 360 narrower than the panel, 180 on each side, which is just the room a button
    // takes with its margin: 30 + 150.
    ui::Text& title = Label(Place(container, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-360, 0}), 64,
                            kInk, ui::TextAnchor::MiddleCenter);
    Localized(title, "leaderboard_title");
    panel.SetParts(&group, &container, &settings);
    panel.SetHeaderParts(&back, &title);
    return panel;
}

Widgets::PlayerLeaderboardView& BuildRow(ui::RectTransform& parent, int index) {
    ui::RectTransform& rect = Slot(parent, "Row_" + std::to_string(index), kRowHeight);
    Widgets::PlayerLeaderboardView::Parts parts;
    parts.canvasGroup = &rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::RectTransform& highlight = Stretch(rect, "Highlight", {12, 4}, {-12, -4});
    parts.highlight = &Tinted(highlight, "pill", kPlayerTint, true);
    // The emblem spans 24 to 108 from the left, leaving 20 before the name starts at 128.
    ui::RectTransform& classGroup = Place(rect, "Class", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {84, 84});
    parts.classGroup = &classGroup.GetGameObject();
    parts.borderClassIcon = &Picture(Stretch(classGroup, "Border"), "class_ring");
    parts.playerClassIcon = &Picture(Stretch(classGroup, "Icon", 9), "class_letter");
    parts.playerName = &Label(Place(rect, "Name", {0, 0}, {1, 1}, {0, 0.5f}, {128, 0}, {-560, 0}), 44,
                              kOpponent, ui::TextAnchor::MiddleLeft);
    // Markup in this label is interpreted, so a name has to be escaped before it is written here.
    parts.playerName->SetRichText(true);
    // Measured from the row's right edge, the score takes 36 to 246, the edit button 250 to 322
    // and this tag 330 to 490. The gaps are only 4 and 8, so widening one means moving its
    // neighbours.
    parts.playerTag = &Label(Place(rect, "Tag", {1, 0}, {1, 1}, {1, 0.5f}, {-330, 0}, {160, 0}), 36,
                             kOpponent, ui::TextAnchor::MiddleRight, kRegularFont);
    ui::RectTransform& edit = Place(rect, "EditName", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-250, 0}, {72, 72});
    parts.editNameImage = &Picture(edit, "icon_edit");
    parts.editNameButton = &ImageButton(*parts.editNameImage);
    parts.playerScore = &Label(Place(rect, "Score", {1, 0}, {1, 1}, {1, 0.5f}, {-36, 0}, {210, 0}), 46,
                               kOpponent, ui::TextAnchor::MiddleRight);
    // Lies along the bottom edge, 24 short of the row at either side. It is a separate part so
    // that the last visible row can go without it.
    ui::RectTransform& line = Place(rect, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-48, 3});
    parts.line = &Plain(line, kLine);
    auto& row = rect.GetGameObject().AddComponent<Widgets::PlayerLeaderboardView>();
    row.SetParts(parts);
    return row;
}

// A league's block grows with the rows it shows: its column sizes it by its active children.
Widgets::PlaceLeaderboardList& BuildLeague(ui::RectTransform& column, const League& league) {
    ui::RectTransform& rect =
        Place(column, std::string("League_") + league.nameKey, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    Widgets::PlaceLeaderboardList::Parts parts;
    parts.rank = league.rank;
    parts.color = kOpponent;
    parts.canvasGroup = &rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    Picture(rect, "panel", true);
    ui::VerticalLayoutGroup& layout = Column(rect, 0, 0);
    layout.SetPadding({0, 0, 0, 24});
    ui::RectTransform& header = Slot(rect, "Header", kHeaderHeight);
    Picture(Place(header, "Medal", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, -4}, {76, 96}), league.medal);
    Localized(Label(Place(header, "Name", {0, 0}, {1, 1}, {0, 0.5f}, {130, 0}, {-160, 0}), 50, kInk,
                    ui::TextAnchor::MiddleLeft),
              league.nameKey);
    // The rows are created in place order, the first for the league's best member; the list
    // addresses them by position, as does the search for the player's row.
    for (int i = 0; i < kRowsPerLeague; ++i)
        parts.rows.push_back(&BuildRow(rect, i));
    // The rows are direct children of the league's block, so the block itself is the content.
    parts.content = &rect;
    ui::RectTransform& empty = Slot(rect, "Empty", kRowHeight);
    auto& nobody = empty.GetGameObject().AddComponent<Widgets::NobodyLeaderboardView>();
    ui::Text& title =
        Label(Stretch(empty, "Title"), 42, kOpponent, ui::TextAnchor::MiddleCenter, kRegularFont);
    Localized(title, "leaderboard_nobody");
    nobody.SetTitle(&title);
    // Starts inactive, so it adds no height to the block; the list turns it on for a league
    // without members.
    empty.GetGameObject().SetActive(false);
    parts.emptyStateView = &nobody;
    auto& list = rect.GetGameObject().AddComponent<Widgets::PlaceLeaderboardList>();
    list.SetParts(parts);
    return list;
}

}  // namespace

// Returns a template to be registered with the window configuration under the name
// LeaderboardWindow, as the tests do.
std::shared_ptr<LeaderboardWindow> BuildLeaderboardWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<LeaderboardWindow>(
        "LeaderboardWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
    auto& root = ui::RequireRectTransform(*window);
    Plain(root, kBackground);
    LeaderboardWindow::Parts parts;
    parts.topPanel = &BuildTopPanel(root);

    ui::RectTransform& aboveBanner = AboveBanner(root);
    // The area is 520 shorter than its parent and sits 40 above its centre, which leaves 300 free
    // below and 220 above. Changing the heights of the top panel (200) or the bottom block (320)
    // calls for new numbers here.
    ui::RectTransform& area = Place(aboveBanner, "List", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {0, -520});
    VerticalScroll scroll = BuildVerticalScroll(area, 0, 40);
    parts.scrollRect = scroll.scroll;
    auto* column = scroll.content->GetGameObject().GetComponent<ui::VerticalLayoutGroup>();
    // These values last only until the window's Awake, which sets the sides by device and the top
    // and bottom to 0.
    column->SetPadding({75, 75, 20, 40});
    parts.container = column;

    // Must stay in the order gold, silver, bronze, because GetPlaceRang finds a league's list by
    // this index.
    const League leagues[] = {{pb::RANG_GOLD, "medal_gold", "leaderboard_gold"},
                              {pb::RANG_SILVER, "medal_silver", "leaderboard_silver"},
                              {pb::RANG_BRONZE, "medal_bronze", "leaderboard_bronze"}};
    auto& animation = root.GetGameObject().AddComponent<Animations::LeaderboardWindowAnimation>();
    for (int i = 0; i < 3; ++i) {
        Widgets::PlaceLeaderboardList& list = BuildLeague(*scroll.content, leagues[i]);
        parts.lists[i] = &list;
        // The animation receives each block's canvas group and rectangle, in the same order as the
        // window's lists.
        animation.PlaceLeaderboardLists.push_back({list.CanvasGroup(), &ui::RequireRectTransform(list)});
    }

    ui::RectTransform& bottom = Place(aboveBanner, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 320});
    // This label and the one on the play button get no text here: Initialize writes them, as they
    // depend on the level and on whether it was started.
    parts.levelNumberText = &Label(Place(bottom, "Level", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}), 56,
                                   kInk, ui::TextAnchor::MiddleCenter);
    ui::RectTransform& play =
        Place(bottom, "PlayButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {560, 170});
    // The button has a canvas group of its own so that the animation can treat it apart from the
    // leagues.
    auto& playGroup = play.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Image& playImage = Picture(play, "button", true);
    parts.playButton = &ImageButton(playImage);
    parts.playButtonText = &Label(Place(play, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}), 70,
                                  engine::Color::White(), ui::TextAnchor::MiddleCenter);
    animation.Buttons.push_back(&playGroup);
    parts.animation = &animation;
    // Comes last because SetParts copies the pointers: a field filled in after this call would not
    // reach the window.
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
