/*
 * Drives the static facade and checks what arrives at the plug-in's control object, which counts
 * calls and reports the values last set. Focus tests step the app before changing focus, because
 * the component must have started to be notified. The last test calls the bars of the other
 * targets directly, with screen values it sets itself.
 */
#include "core/tools/StatusBarWrapper.h"

#include <gtest/gtest.h>

#include "core/tools/StatusBarEditor.h"
#include "core/tools/StatusBarIOS.h"
#include "core/tools/testing/DeviceFixture.h"
#include "engine/object/Scene.h"
#include "sdks/plugins/Activity.h"
#include "sdks/plugins/statusbar/StatusBarControl.h"

namespace Orvanta::Core::Tools {
namespace {

class StatusBarWrapperTest : public testing::DeviceFixture {
  protected:
    sdks::plugins::StatusBarControl& Plugin() { return sdks::plugins::StatusBarControl::Current(); }
};

TEST_F(StatusBarWrapperTest, BeforeInitializeThereIsNoBarButRequestsAreKept) {
    StatusBarWrapper::SetActive(false, StatusBarTheme::Black);
    StatusBarWrapper::SetTheme(StatusBarTheme::Light);
    EXPECT_EQ(StatusBarWrapper::BarHeight(), 0);
    EXPECT_EQ(Plugin().Initializations(), 0);
    EXPECT_EQ(Plugin().SetActiveCalls(), 0);

    StatusBarWrapper::Initialize();
    Step();  // the wrapper's component hears application notifications once it has started
    // Initialize sent nothing, so this notification is what carries the remembered request to the
    // bar.
    app->SetFocus(true);
    EXPECT_FALSE(Plugin().Active());
    // 1 is the number of Black, the theme given to SetActive.
    EXPECT_EQ(Plugin().Theme(), 1);
}

TEST_F(StatusBarWrapperTest, FirstUseMakesThePersistentObject) {
    // Even a height query goes through State(), which makes the object.
    StatusBarWrapper::BarHeight();
    auto* wrapper = app->Scenes().FindObjectOfType<StatusBarWrapper>();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetGameObject().Name(), "StatusBarWrapper");
    EXPECT_EQ(wrapper->GetGameObject().GetScene(), &app->Scenes().DontDestroyOnLoadScene());
}

TEST_F(StatusBarWrapperTest, InitializeMakesOneNativeBarWithTheCurrentActivity) {
    StatusBarWrapper::Initialize();
    // The second call finds the bar in the state and must not initialise the plug-in again.
    StatusBarWrapper::Initialize();
    EXPECT_EQ(Plugin().Initializations(), 1);
    EXPECT_EQ(Plugin().InitializedActivity(), sdks::plugins::CurrentActivity());

    Plugin().SetHeight(63);
    EXPECT_EQ(StatusBarWrapper::BarHeight(), 63);
    StatusBarWrapper::SetTheme(StatusBarTheme::Black);
    EXPECT_EQ(Plugin().Theme(), 1);
}

TEST_F(StatusBarWrapperTest, LosingFocusHidesTheBarAndRegainingItShowsItAsAsked) {
    StatusBarWrapper::Initialize();
    StatusBarWrapper::SetActive(true, StatusBarTheme::Black);
    EXPECT_TRUE(Plugin().Active());
    Step();

    app->SetFocus(false);
    EXPECT_FALSE(Plugin().Active());
    // Hiding for lost focus still passes the stored theme.
    EXPECT_EQ(Plugin().Theme(), 1);
    app->SetFocus(true);
    EXPECT_TRUE(Plugin().Active());
    EXPECT_EQ(Plugin().Theme(), 1);
    // One call for the request, one for the lost focus and one for its return.
    EXPECT_EQ(Plugin().SetActiveCalls(), 3);
}

TEST_F(StatusBarWrapperTest, OtherTargetsComputeTheHeightFromTheScreen) {
    StatusBarIOS ios;
    // 2.125 × 20 = 42.5 goes down to 42 and 1.875 × 20 = 37.5 goes up to 38, so both halves land
    // on the even number.
    for (auto [density, height] : {std::pair{2.125f, 42}, {1.875f, 38}, {3.0f, 60}}) {
        app->GetPlatform().screen.density = density;
        EXPECT_EQ(ios.BarHeight(), height) << density;
    }

    engine::ScreenInfo& screen = app->GetPlatform().screen;
    screen.height = 1920;
    // 1920 - (1820.5 + 20) = 79.5, which is cut to 79; rounding to even would give 80.
    screen.safeArea = {0, 20, 1080, 1820.5f};
    EXPECT_EQ(StatusBarEditor().BarHeight(), 79);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
