#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace sdks {

// What a drawn test ad says about itself.
struct TestAdContent {
    std::string Format;  // "Interstitial", "Rewarded", "Banner"
    std::string AdUnit;
    std::string Network;
    double Revenue = 0;  // per impression, in dollars
};

// What a full-screen test ad reports, each on the main thread.
struct TestAdHandlers {
    // At the next frame after the show.
    std::function<void()> Displayed;
    // When the close button starts to work (a rewarded ad grants its reward then).
    std::function<void()> CloseEnabled;
    // A tap on the ad itself.
    std::function<void()> Clicked;
    // A tap on the working close button; the ad is gone by then.
    std::function<void()> Closed;
};

// The test ads an ad SDK's stand-in draws, one screen per App: at most one full-screen ad, on a canvas above
// every window ("TestAd", its close button "TestAd/**/CloseButton"), and one bottom-centred banner panel per
// ad unit ("TestBanner"). Both are drawn in density-independent pixels, as a real SDK draws its views, and
// are kept across scene loads. The stand-in decides what the reports mean for its own callbacks.
class TestAdScreen {
  public:
    static constexpr int kSortingOrder = 30000;
    static constexpr float kBannerHeight = 50;
    static constexpr float kTabletBannerHeight = 90;

    static TestAdScreen& Current();
    ~TestAdScreen();

    // Draws the ad; its close button works closeDelay seconds (unscaled) after it is displayed. False, and
    // nothing drawn, while another shows.
    bool Show(TestAdContent content, float closeDelay, TestAdHandlers handlers);
    // The ad on screen, if any.
    const std::optional<TestAdContent>& Shown() const { return _shown; }
    // Its drawn root object "TestAd", if shown.
    engine::GameObject* View() const;
    bool CloseEnabled() const { return _closeEnabled; }
    // A tap on the close button: closes the ad when the button works; false otherwise.
    bool TapClose();
    // A tap on the ad itself: reported as a click.
    void TapAd();

    // Draws the banner of the ad unit along the bottom of the screen, `width` density-independent pixels wide
    // (the screen's width when 0) on a strip of the background colour; again replaces it.
    void ShowBanner(const TestAdContent& content, float width, engine::Color background, bool tablet);
    void HideBanner(const std::string& adUnit);
    // The drawn banner of the ad unit, if shown.
    engine::GameObject* Banner(const std::string& adUnit) const;

  private:
    engine::Task<> Run(int show, float closeDelay);
    void Close();
    void Remove();

    std::optional<TestAdContent> _shown;
    TestAdHandlers _handlers;
    bool _closeEnabled = false;
    int _showCount = 0;
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _countdown;
    std::map<std::string, engine::Ref<engine::GameObject>> _banners;
};

}  // namespace sdks
