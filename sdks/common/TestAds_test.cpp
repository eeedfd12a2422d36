/*
 * Drives the test-ad screen the way a player and a frame loop would: each test shows an ad or
 * banner, steps frames, presses drawn buttons and checks the drawn objects. The handlers append a
 * word to a shared list, so one comparison checks both which reports came and in what order. Drawn
 * parts are found by their path under the root object, which ties these tests to the names in the
 * drawn hierarchy. Time moves only through Step and Steps, so a closing delay passes when a test
 * says so.
 */
#include "sdks/common/TestAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdks {
namespace {

namespace ui = engine::ui;

class TestAdScreenTest : public engine::testing::AppFixture {
  protected:
    // The handlers are matched by position to the fields of TestAdHandlers. All four have the same
    // type, so reordering that struct would still compile and attach the wrong words. They write
    // into this fixture.
    TestAdHandlers Recording() {
        return {[this] { reports.push_back("displayed"); }, [this] { reports.push_back("close enabled"); },
                [this] { reports.push_back("clicked"); }, [this] { reports.push_back("closed"); }};
    }
    // Returns null both for a null root and for a path that leads nowhere, so the helpers below
    // can be called without checking the view first.
    static engine::GameObject* Child(engine::GameObject* root, const char* path) {
        engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
        return found ? &found->GetGameObject() : nullptr;
    }
    // "(none)" stands for a missing object, which makes the comparison fail with a readable value.
    // An object that does exist must carry a Text component.
    static std::string TextOf(engine::GameObject* root, const char* path) {
        engine::GameObject* child = Child(root, path);
        return child ? child->GetComponent<ui::Text>()->GetText() : std::string("(none)");
    }
    // A missing object counts as inactive, so false alone does not tell a hidden object from an
    // absent one.
    static bool Active(engine::GameObject* root, const char* path) {
        engine::GameObject* child = Child(root, path);
        return child && child->ActiveInHierarchy();
    }

    // Bound once, when the fixture is constructed. The screen belongs to the App, so a test that
    // replaced the App would have to ask Current() again.
    TestAdScreen& screen = TestAdScreen::Current();
    std::vector<std::string> reports;
};

TEST_F(TestAdScreenTest, AShownAdSaysWhatItIsAboveEveryWindowAndClosesOnlyAfterItsDelay) {
    ASSERT_TRUE(screen.Show({"Interstitial", "inter-1", "StandInNetwork", 0.0042}, 2, Recording()));
    engine::GameObject* view = screen.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetComponent<ui::Canvas>()->RenderSortingOrder(), TestAdScreen::kSortingOrder);
    EXPECT_EQ(TextOf(view, "Card/Title"), "Test Interstitial ad");
    EXPECT_EQ(TextOf(view, "Card/AdUnit"), "Ad unit: inter-1");
    EXPECT_EQ(TextOf(view, "Card/Network"), "Network: StandInNetwork");
    EXPECT_EQ(TextOf(view, "Card/Revenue"), "Revenue: $0.004200");
    // Show draws at once but reports nothing yet: Displayed waits for the next frame.
    EXPECT_TRUE(reports.empty());

    Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"displayed"}));
    EXPECT_EQ(TextOf(view, "Countdown"), "Close in 2 s");
    EXPECT_FALSE(Active(view, "CloseButton"));
    EXPECT_FALSE(screen.TapClose()) << "the close button waits";
    // Eleven steps of 0.1 s use up 1.1 s of the 2 s. The 0.9 s left is shown as 1, so the
    // countdown rounds up.
    Steps(11, 0.1f);
    EXPECT_EQ(TextOf(view, "Countdown"), "Close in 1 s");
    // This makes 21 steps, 2.1 s in all. The extra step carries the sum clearly past 2 s, whatever
    // the rounding of 0.1f does.
    Steps(10, 0.1f);
    EXPECT_EQ(reports, (std::vector<std::string>{"displayed", "close enabled"}));
    EXPECT_TRUE(Active(view, "CloseButton"));
    EXPECT_FALSE(Active(view, "Countdown"));

    // The drawn button is what a player taps.
    Child(view, "CloseButton")->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(reports, (std::vector<std::string>{"displayed", "close enabled", "closed"}));
    EXPECT_FALSE(screen.Shown());
    EXPECT_EQ(screen.View(), nullptr);
    EXPECT_FALSE(screen.TapClose());
}

// The tap comes before any frame has run, which is why "clicked" is recorded ahead of "displayed".
// The refused second show gets empty handlers and must leave the first ad's title in place.
TEST_F(TestAdScreenTest, OneAdShowsAtATimeAndATapOnItIsAClick) {
    ASSERT_TRUE(screen.Show({"Rewarded", "reward-1", "Other", 0.01}, 0.5f, Recording()));
    EXPECT_FALSE(screen.Show({"Interstitial", "inter-1", "Other", 0.01}, 0.5f, {}));
    EXPECT_EQ(TextOf(screen.View(), "Card/Title"), "Test Rewarded ad");
    Child(screen.View(), "Card")->GetComponent<ui::Button>()->Press();
    Steps(40, 0.1f);
    ASSERT_TRUE(screen.TapClose());
    EXPECT_EQ(reports, (std::vector<std::string>{"clicked", "displayed", "close enabled", "closed"}));
    // The next show reports from its own start.
    reports.clear();
    ASSERT_TRUE(screen.Show({"Interstitial", "inter-1", "Other", 0.01}, 0.5f, Recording()));
    Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"displayed"}));
}

TEST_F(TestAdScreenTest, ABannerIsABottomCentredPanelOfItsWidthUntilHidden) {
    screen.ShowBanner({"Banner", "banner-1", "StandInNetwork", 0}, 320, engine::Color::Black(), false);
    Step();
    engine::GameObject* banner = screen.Banner("banner-1");
    ASSERT_NE(banner, nullptr);
    // Brings the layout up to date so that the corners read below are final.
    ui::Canvas::ForceUpdateCanvases();
    const float density = app->GetPlatform().screen.density;
    // The corners run bottom left, top left, top right, bottom right, in pixels. Sizes given in
    // density-independent pixels are therefore multiplied by the density: at density 2, a width of
    // 320 is 640 pixels.
    const auto corners = Child(banner, "Strip/Panel")->GetComponent<ui::RectTransform>()->GetWorldCorners();
    const float screenWidth = static_cast<float>(app->GetPlatform().screen.width);
    EXPECT_NEAR(corners[0].y, 0, 0.5f) << "on the bottom edge";
    EXPECT_NEAR(corners[1].y - corners[0].y, TestAdScreen::kBannerHeight * density, 0.5f);
    EXPECT_NEAR(corners[2].x - corners[1].x, 320 * density, 0.5f);
    // Left plus right edge equals the screen width only when both margins are equal. On a screen
    // 1000 pixels wide, a 320 pixel panel spans 340 to 660, and the two add up to 1000.
    EXPECT_NEAR(corners[0].x + corners[3].x, screenWidth, 0.5f) << "centred";
    EXPECT_EQ(screen.Banner("other"), nullptr);

    screen.HideBanner("banner-1");
    EXPECT_EQ(screen.Banner("banner-1"), nullptr);
}

}  // namespace
}  // namespace sdks
