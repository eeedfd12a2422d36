/*
 * Checks the leaderboard window, the classes window, the progress popup and the class badge by
 * filling them with made-up data and reading back texts, active flags, fill amounts and events.
 * The fixture registers the windows' templates under their names, so the tests run on the same
 * object trees as those templates build, and children are found by object name. Animations move
 * only as Steps advances frames, which is why many expectations come in pairs, before and after
 * some steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "screens/widgets/menu/ClassBadge.h"
#include "screens/windows/ClassesWindowTemplates.h"
#include "screens/windows/LeaderboardWindowTemplate.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Windows {
namespace {

namespace pb = com::orvanta::quintavo;
using pb::LeaderboardPlayerData;
using Scripts::DataManger::Services::ClassesInfo;

// isBot decides the icon name as well as the flag, so the player's row differs from the bots' in
// both.
LeaderboardPlayerData Member(std::int32_t place, std::string name, std::int32_t score, bool isBot = true) {
    LeaderboardPlayerData row;
    row.Place = place;
    row.PlayerName = std::move(name);
    row.PlayerScore = score;
    row.IsBot = isBot;
    row.PlayerShortClassIcon = {isBot ? "class_expert" : "", engine::Color::White()};
    return row;
}

// Members of one league, the player among them at the given index (-1: none).
std::vector<LeaderboardPlayerData> Members(int count, int firstPlace, int player = -1) {
    // The player index counts from 0 inside the league, while places run on from firstPlace:
    // Members(2, 10, 1) gives places 10 and 11 with scores 1000 and 990, the second being the
    // player.
    std::vector<LeaderboardPlayerData> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(Member(firstPlace + i, "Bot " + std::to_string(i), 1000 - i * 10, i != player));
    return rows;
}

class ScreensTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    ScreensTest() {
        // The resource root is changed only when the variable is set; otherwise the engine's
        // current root stays.
        if (const char* source = std::getenv("QUINTAVO_SOURCE_DIR"))
            engine::Resources::SetRoot(std::string(source) + "/resources");
        config->AddWindow("LeaderboardWindow", BuildLeaderboardWindowTemplate());
        config->AddWindow("KnowledgeClassesWindow", BuildKnowledgeClassesWindowTemplate());
        config->AddWindow("ProgressClassesPopup", BuildProgressClassesPopupTemplate());
    }

    // Initialize runs before Open because it picks the target row, which the routine started by
    // OnShowed then scrolls to and bounces.
    LeaderboardWindow& OpenLeaderboard(const LeaderboardWindow::ViewParams& params) {
        LeaderboardWindow* window = manager->GetWindow<LeaderboardWindow>();
        window->Initialize(params);
        manager->Open(*window);
        return *window;
    }
    // The list index relies on the template creating the leagues as gold, silver, bronze, so 0 is
    // gold and 2 is bronze. An index past the last list throws from at().
    static std::vector<Widgets::PlayerLeaderboardView*> Rows(LeaderboardWindow& window, int list) {
        auto lists = window.GetGameObject().GetComponentsInChildren<Widgets::PlaceLeaderboardList>(true);
        return lists.at(list)->PlayerLeaderboardViews();
    }
    // The first text whose object has this name wins; the marker returned at the end tells a
    // missing child from one with an empty text.
    static std::string TextOf(const engine::Component& row, const std::string& child) {
        for (auto* text : row.GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
            if (text->GetGameObject().Name() == child)
                return text->GetText();
        return "<none>";
    }
    // Reads the child's own flag. A name that is not found also gives false, so a renamed child
    // looks the same as a hidden one.
    static bool ActiveChild(const engine::Component& row, const std::string& child) {
        for (auto* transform : row.GetGameObject().GetComponentsInChildren<engine::Transform>(true))
            if (transform->GetGameObject().Name() == child)
                return transform->GetGameObject().ActiveSelf();
        return false;
    }
};

TEST(LeaderboardWindowMath, TheLeaguesListIndexAndTheScrollTarget) {
    EXPECT_EQ(LeaderboardWindow::GetPlaceRang(2), 0);
    EXPECT_EQ(LeaderboardWindow::GetPlaceRang(0), 2);
    EXPECT_EQ(LeaderboardWindow::GetPlaceRang(3), -1);
    EXPECT_EQ(LeaderboardWindow::GetPlaceRang(-1), -1);
    struct Case {
        float H, V, Cy, Py, Ty, h, p;
    };
    // In the third case o = (500 + 2000 - 2100 - 500 + 50) / 1000 = -0.05, which becomes 1. In the
    // last, 1 - 0.35 gives 0.65.
    const Case cases[] = {
        {800, 1000, 0, 1, -100, 100, 1},       // the content fits: the top
        {2000, 1000, 500, 1, 0, 100, 0},       // o = 2.05, past the bottom: the bottom
        {2000, 1000, 500, 1, 2100, 100, 1},    // o < 0, above the top: the top
        {2000, 1000, 0, 1, 1200, 100, 0.65f},  // o = (2000 - 1200 - 500 + 50) / 1000 = 0.35
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LeaderboardWindow::ScrollTarget(c.H, c.V, c.Cy, c.Py, c.Ty, c.h), c.p, 1e-5) << c.Ty;
}

TEST_F(ScreensTest, LeaguesShowTheirMembersUpToTheRowsAndAnEmptyLeagueItsTitle) {
    LeaderboardWindow::ViewParams params;
    params.leaderboardData[pb::RANG_GOLD] = Members(9, 1);
    params.leaderboardData[pb::RANG_SILVER] = {};
    // Places continue across leagues but placeInRank counts within one: after nine gold members
    // the player is place 11 overall, yet second in bronze, so the target is row index 1.
    params.leaderboardData[pb::RANG_BRONZE] = Members(2, 10, 1);
    params.userRank = pb::RANG_BRONZE;
    params.placeInRank = 2;
    params.IsVisible = true;
    LeaderboardWindow& window = OpenLeaderboard(params);

    // Nine members meet fewer rows, so each row is in use and only the last one drops its
    // separator line.
    const auto gold = Rows(window, 0);
    for (std::size_t i = 0; i < gold.size(); ++i) {
        EXPECT_TRUE(gold[i]->GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(ActiveChild(*gold[i], "Line"), i + 1 != gold.size()) << i;
    }
    EXPECT_EQ(TextOf(*gold[0], "Name"), "1. Bot 0");
    EXPECT_EQ(TextOf(*gold[0], "Score"), "1000");
    EXPECT_TRUE(ActiveChild(*gold[0], "Class"));
    EXPECT_FALSE(ActiveChild(*gold[0], "Tag"));
    EXPECT_FALSE(ActiveChild(*gold[0], "EditName"));

    auto lists = window.GetGameObject().GetComponentsInChildren<Widgets::PlaceLeaderboardList>(true);
    EXPECT_TRUE(ActiveChild(*lists[1], "Empty"));

    // Two members fill rows 0 and 1: row 2 is hidden, and row 1, though not the last row built, is
    // the last one shown and so has no line.
    const auto bronze = Rows(window, 2);
    EXPECT_FALSE(bronze[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ActiveChild(*bronze[1], "Line"));
    EXPECT_TRUE(ActiveChild(*bronze[1], "Tag"));
    EXPECT_TRUE(ActiveChild(*bronze[1], "EditName"));
    EXPECT_FALSE(ActiveChild(*bronze[1], "Class")) << "the player has no class emblem here";
    EXPECT_EQ(window.TargetRow(), bronze[1]);
}

TEST_F(ScreensTest, APlayerBeyondTheRowsOrOutsideTheLeaguesHasNoTargetRow) {
    // Place 8 means row index 7, past the six rows a league has. Rank 5 has no list at all, so
    // GetPlaceRang gives -1 and the search stops there. The window is not opened, since Initialize
    // alone settles the target.
    for (auto [rank, place] : {std::pair{pb::RANG_GOLD, 8}, std::pair{static_cast<pb::RankType>(5), 1}}) {
        LeaderboardWindow::ViewParams params;
        params.leaderboardData[pb::RANG_GOLD] = Members(9, 1, 7);
        params.userRank = rank;
        params.placeInRank = place;
        LeaderboardWindow* window = manager->GetWindow<LeaderboardWindow>();
        window->Initialize(params);
        EXPECT_EQ(window->TargetRow(), nullptr);
    }
}

TEST_F(ScreensTest, ANameIsShownAsWrittenAndItsChangeAnimatesOrEndsAtOnceWhenCancelled) {
    // userRank keeps its default here; the name expected below comes from the bronze list, so the
    // test also depends on that default meaning bronze.
    LeaderboardWindow::ViewParams params;
    std::vector<LeaderboardPlayerData> bronze = {Member(1, "<b>Ann</b>", 10, false)};
    params.leaderboardData[pb::RANG_BRONZE] = bronze;
    params.placeInRank = 1;
    LeaderboardWindow& window = OpenLeaderboard(params);
    Widgets::PlayerLeaderboardView* row = window.TargetRow();
    ASSERT_NE(row, nullptr);
    // Starts from the row's first text so that the pointer is never null, then moves to the one
    // named Name.
    auto* name = row->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true)[0];
    for (auto* text : row->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
        if (text->GetGameObject().Name() == "Name")
            name = text;
    // The name label has rich text switched on, so the tags must arrive escaped to be shown as
    // typed.
    EXPECT_EQ(name->GetText(), "1. " + engine::ui::EscapeRichText("<b>Ann</b>"));

    // Lets the opening run out before the rename starts on the same row.
    Steps(120);
    window.UpdateView("Bea");
    Steps(12);  // inside the first wait
    EXPECT_EQ(name->GetText(), "1. " + engine::ui::EscapeRichText("<b>Ann</b>"));
    Steps(60);
    EXPECT_EQ(name->GetText(), "1. Bea");
    EXPECT_NEAR(row->GetTransform().LocalScale().x, 1, 1e-3);

    // Cancelling midway must not leave the row half changed: one step later the new name is in
    // place and the scale is back at 1.
    engine::CancellationTokenSource cancel;
    row->AnimateTextChangeAsync("Cid", 0.2f, cancel.Token()).Forget();
    Steps(24);  // fading out
    cancel.Cancel();
    Steps(1);
    EXPECT_EQ(name->GetText(), "1. Cid");
    EXPECT_NEAR(row->GetTransform().LocalScale().x, 1, 1e-3);
}

ClassesInfo Card(pb::ClassType type, pb::ClassState state, std::int32_t target, std::int32_t max) {
    return {"Name " + std::to_string(type),           type,   state,
            {"class_letter", engine::Color::White()}, target, max};
}

TEST_F(ScreensTest, ClassCardsByStateWithTheirCountsAndALastCardWithoutLine) {
    KnowledgeClassesWindow* window = manager->GetWindow<KnowledgeClassesWindow>();
    // Covers the three states, with two achieved cards because their counts read differently: the
    // senior magister shows 40 alone, class A shows 10/10.
    const std::vector<ClassesInfo> classes = {
        Card(pb::CLASS_SENIOR_MAGISTER, pb::Achieved, 40, 40),
        Card(pb::CLASS_EXPERT, pb::InProgress, 3, 0),
        Card(pb::CLASS_B, pb::IsBlocked, 0, 9),
        Card(pb::CLASS_A, pb::Achieved, 10, 10),
    };
    window->Initialize(classes, 1);
    const auto& cards = window->Cards();
    ASSERT_EQ(cards.size(), 4u);
    // The state decides which card type is created, so the casts check the choice itself and not
    // just the texts.
    EXPECT_NE(dynamic_cast<Widgets::ClassesAchievedCard*>(cards[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Widgets::ClassesProgressCard*>(cards[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Widgets::ClassesLockedCard*>(cards[2].Get()), nullptr);
    EXPECT_EQ(TextOf(*cards[0], "Progress"), "quizzes: 40");
    EXPECT_EQ(TextOf(*cards[3], "Progress"), "quizzes: 10/10");
    EXPECT_EQ(TextOf(*cards[1], "Next"), "classes_progress_1");
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(ActiveChild(*cards[i], "Line"), i + 1 != cards.size()) << i;

    // A maximum of 0 is reached by any count: the bar fills instead of dividing by zero.
    manager->Open(*window);
    Steps(90);
    const auto images = cards[1]->GetGameObject().GetComponentsInChildren<engine::ui::Image>(true);
    // Without this flag the test would pass unnoticed if no image were named Fill, as the loop
    // would then check nothing.
    bool found = false;
    for (auto* image : images)
        if (image->GetGameObject().Name() == "Fill") {
            EXPECT_NEAR(image->FillAmount(), 1, 1e-3);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(ScreensTest, TheProgressPopupShowsTheCountInBoldAndFillsTheBarByTheQuizJustDone) {
    struct Case {
        std::int32_t current, max;
        float before, after;
    };
    // The bar starts at the count before the quiz just done and ends at the current one: for 3 of
    // 5 it goes from 2/5 = 0.4 to 3/5 = 0.6, and for 1 of 4 from 0 to 0.25. A maximum of 0 has no
    // fraction, so the bar goes from empty to full.
    for (const Case& c : {Case{3, 5, 0.4f, 0.6f}, Case{1, 4, 0, 0.25f}, Case{2, 0, 0, 1}}) {
        auto* popup = manager->GetWindow<Widgets::ProgressClassesPopup>();
        int sounds = 0;
        popup->OnPlaySound().Add([&sounds] { ++sounds; });
        popup->Initialize({"Class E", {}, {}, c.current, c.max});
        auto* fill = static_cast<engine::ui::Image*>(nullptr);
        for (auto* image : popup->GetGameObject().GetComponentsInChildren<engine::ui::Image>(true))
            if (image->GetGameObject().Name() == "Fill")
                fill = image;
        ASSERT_NE(fill, nullptr);
        // Read before Open: Initialize alone must already put the bar at its starting amount, or
        // it would jump when the popup appears.
        EXPECT_NEAR(fill->FillAmount(), c.before, 1e-3) << c.current << "/" << c.max;
        EXPECT_EQ(TextOf(*popup, "Progress"),
                  "quizzes: <b>" + std::to_string(c.current) + "/" + std::to_string(c.max) + "</b>");
        manager->Open(*popup);
        Steps(120);
        EXPECT_NEAR(fill->FillAmount(), c.after, 1e-3) << c.current << "/" << c.max;
        EXPECT_EQ(sounds, 1);
        // Takes the popup down and lets two frames pass before the next case asks the manager for
        // it again.
        manager->CloseFast(popup);
        Steps(2);
    }
}

TEST_F(ScreensTest, TheBadgeTakesContentOnlyWhileActiveAndAsksForItsTooltipOncePerPromotion) {
    auto& object = engine::GameObject::Create("Badge");
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // The height of 120 is where the 60 in the tooltip's expected position comes from.
    rect.SetSizeDelta({120, 120});
    auto& badge = object.AddComponent<Widgets::ClassBadge>();
    auto& ring = engine::GameObject::Create("Ring", rect).AddComponent<engine::ui::Image>();
    badge.SetParts(nullptr, &ring, nullptr);
    std::vector<Widgets::ClassBadge::TooltipRequest> requests;
    badge.OnOpenGoalsTooltip().Add([&](const auto& request) { requests.push_back(request); });
    Steps(1);

    const engine::Color gold = engine::Color::FromBytes(240, 190, 60);
    // Content sent while the badge is inactive is dropped: the tooltip is still not needed after
    // this update.
    badge.ActivatedBadge(false);
    badge.UpdatedBadge({{"class_expert", gold}, "Expert", true});
    EXPECT_FALSE(badge.IsNeededShowTooltip());
    badge.ActivatedBadge(true);
    badge.UpdatedBadge({{"class_expert", gold}, "", true});
    EXPECT_FALSE(badge.IsNeededShowTooltip()) << "an empty title changes no tooltip";
    // The update that left the tooltip alone still recoloured the ring, so the two are decided
    // separately.
    EXPECT_EQ(ring.GetColor(), gold);
    badge.UpdatedBadge({{"class_expert", gold}, "Expert", true});
    // The second call must raise no further request; the count is asserted before requests[0] is
    // read.
    badge.OpenTooltip();
    badge.OpenTooltip();
    ASSERT_EQ(requests.size(), 1u);
    // The tooltip points at the badge's lower edge, half its height below the centre, plus the
    // gap, which fits the preferred position Lower.
    EXPECT_NEAR(requests[0].WorldPoint.y, rect.Position().y - (60 + Widgets::ClassBadge::kTooltipGap), 1e-3);
    EXPECT_EQ(requests[0].Position, Orvanta::UI::Tooltips::PreferredPosition::Lower);
}

}  // namespace
}  // namespace Client::Windows
