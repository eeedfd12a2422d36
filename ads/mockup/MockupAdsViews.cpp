/*
 * Builds the three placeholder views in code and handles their buttons. Each builder fills a
 * template's root object, adds the view component and stores the buttons in its fields; Setup
 * later gives the instance on show its callbacks and attaches the click handlers. Each callback is
 * taken out of its field before it runs, so repeated clicks cannot run it twice.
 */
#include "ads/mockup/MockupAdsViews.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/templates/TemplateParts.h"

namespace Orvanta::Ads::Mockup {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kCurtain = engine::Color::FromBytes(0x1B, 0x26, 0x35);
const engine::Color kPanel = engine::Color::FromBytes(0xFF, 0xF4, 0xD6);
const engine::Color kAccent = engine::Color::FromBytes(0xE0, 0x8A, 0x1E);
const engine::Color kWhite = engine::Color::White();

// anchorY picks the height in the parent from which y is measured: with 0.5 it is the middle, with
// 1 the top edge, which is why the reward panel's captions use negative offsets such as -120.
void Caption(ui::RectTransform& parent, std::string name, float anchorY, float y, float height, float size,
             engine::Color color, std::string text) {
    Label(Row(parent, std::move(name), anchorY, y, height), size, color, ui::TextAnchor::MiddleCenter)
        .SetText(std::move(text));
}

// Anchored to the middle of the parent's bottom edge, so y counts upwards. The plates are 140
// high: in the reward panel they sit at 250 and 90, 160 apart, which leaves a gap of 20.
ui::Button& Plate(ui::RectTransform& parent, std::string name, engine::Vector2 position, engine::Color plate,
                  std::string text) {
    // PlateButton fills this pointer in, so the text can be set only after that call.
    ui::Text* label = nullptr;
    ui::Button& button =
        PlateButton(At(parent, std::move(name), {0.5f, 0}, position, {520, 140}), plate, &label, 48, kWhite);
    label->SetText(std::move(text));
    return button;
}

void BuildInterstitial(engine::GameObject& root) {
    ui::RectTransform& rect = OverlayRoot(root, kSortingOrder);
    Plain(Stretch(rect, "Curtain"), kCurtain);
    Caption(rect, "Title", 0.5f, 160, 120, 72, kWhite, "Test advertisement");
    Caption(rect, "Kind", 0.5f, 40, 80, 44, kAccent, "Interstitial placeholder");
    auto& view = root.AddComponent<MockupAdsInterstitial>();
    view._closeButton = &Plate(rect, "CloseButton", {0, 260}, kAccent, "Close");
}

void BuildReward(engine::GameObject& root) {
    ui::RectTransform& rect = OverlayRoot(root, kSortingOrder);
    Plain(Stretch(rect, "Curtain"), kCurtain);
    ui::RectTransform& panel =
        Place(rect, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900});
    Plain(panel, kPanel);
    Caption(panel, "Title", 1, -120, 100, 64, kInk, "Test advertisement");
    Caption(panel, "Kind", 1, -220, 70, 40, kAccent, "Rewarded placeholder");
    auto& view = root.AddComponent<MockupAdsReward>();
    // The text wraps within its row, and the reward handler later replaces it through the stored
    // reference.
    ui::Text& status = WrappedLabel(Row(panel, "Status", 0.5f, 40, 160), 40, kInk);
    status.SetText("Press the reward button to earn the reward.");
    view._statusText = &status;
    view._rewardButton = &Plate(panel, "RewardButton", {0, 250}, kAccent, "Get reward");
    view._closeButton = &Plate(panel, "CloseButton", {0, 90}, kInk, "Close");
}

void BuildBanner(engine::GameObject& root, float bannerPixels) {
    ui::RectTransform& rect = OverlayRoot(root, kSortingOrder, false);
    // The anchors span the full width of the bottom edge, so a width of 0 adds nothing to it, and
    // the height is bannerPixels. At 168 the label's size is 168 * 0.2 = 33.6.
    ui::RectTransform& strip = Place(rect, "Strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, bannerPixels});
    Plain(strip, kCurtain);
    Label(Stretch(strip, "Text"), bannerPixels * 0.2f, kWhite, ui::TextAnchor::MiddleCenter)
        .SetText("Test banner");
    root.AddComponent<MockupAdsBanner>();
}

}  // namespace

// Call it once on a new instance: each call adds another click handler. The builder must have set
// the close button before.
void MockupAdsInterstitial::Setup(std::string placement, std::function<void()> closeAction) {
    _placement = std::move(placement);
    _closeCallback = std::move(closeAction);
    _closeButton->OnClick().Add(this, &MockupAdsInterstitial::OnClose);
}

void MockupAdsInterstitial::OnClose() {
    // With an empty close action the button does nothing and the view stays, so Setup needs a
    // callable one. The exchange also makes clicks during the delay before removal harmless.
    if (auto close = std::exchange(_closeCallback, nullptr)) {
        close();
        engine::Destroy(GetGameObject(), kDestroyDelay);
    }
}

void MockupAdsReward::Setup(std::string placement, std::function<void()> closeCallback,
                            std::function<void()> rewardAction) {
    _placement = std::move(placement);
    _closeCallback = std::move(closeCallback);
    _rewardCallback = std::move(rewardAction);
    _rewardButton->OnClick().Add(this, &MockupAdsReward::OnReward);
    _closeButton->OnClick().Add(this, &MockupAdsReward::OnClose);
}

// Leaves the view open: the player still has to close it, and the close callback is untouched. The
// text and the button change even when no reward callback was given.
void MockupAdsReward::OnReward() {
    _statusText->SetText("Reward granted.");
    _rewardButton->GetGameObject().SetActive(false);
    if (auto reward = std::exchange(_rewardCallback, nullptr))
        reward();
}

void MockupAdsReward::OnClose() {
    if (auto close = std::exchange(_closeCallback, nullptr)) {
        close();
        engine::Destroy(GetGameObject(), kDestroyDelay);
    }
}

// Must run before a MockupAdsPlatform is constructed, since its constructor loads all three paths.
void RegisterMockupAdsTemplates(float bannerPixels) {
    engine::Resources::RegisterTemplate(kInterstitialTemplate, &BuildInterstitial);
    engine::Resources::RegisterTemplate(kRewardTemplate, &BuildReward);
    // The height is captured by value, so the builder can still use it after this function has
    // returned.
    engine::Resources::RegisterTemplate(
        kBannerTemplate, [bannerPixels](engine::GameObject& root) { BuildBanner(root, bannerPixels); });
}

}  // namespace Orvanta::Ads::Mockup
