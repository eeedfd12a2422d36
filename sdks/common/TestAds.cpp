/*
 * Draws the test ads with the engine's own UI: one full-screen ad at a time, and banners kept by
 * ad unit. Show builds the full-screen view, stores the handlers and starts Run, which reports the
 * display, counts down and then enables the close button. Close, from the button or from TapClose,
 * removes the view before it reports the closing. Banners share the layout helpers but none of
 * this state.
 */
#include "sdks/common/TestAds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/tasks/Await.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdks {
namespace {

namespace ui = engine::ui;

const engine::Color kCurtain = engine::Color::FromBytes(0x1E, 0x22, 0x2A);
const engine::Color kCard = engine::Color::FromBytes(0xF7, 0xF7, 0xF2);
const engine::Color kInk = engine::Color::FromBytes(0x22, 0x22, 0x22);
const engine::Color kMuted = engine::Color::FromBytes(0x6B, 0x6F, 0x78);
const engine::Color kBadge = engine::Color::FromBytes(0xF2, 0xC1, 0x2E);
const engine::Color kWhite = engine::Color::White();
constexpr const char* kBold = "DejaVu Sans Bold";
constexpr const char* kRegular = "DejaVu Sans";

ui::RectTransform& Place(ui::RectTransform& parent, std::string name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                         engine::Vector2 size) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name), &parent);
    rect.SetLayout(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

ui::RectTransform& Stretch(ui::RectTransform& parent, std::string name, float margin = 0) {
    // With the anchors in opposite corners the size is relative to the parent: a margin of 4 in
    // the 84 x 32 badge leaves 76 x 24.
    return Place(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
}

// Across the parent, `height` tall, its top `top` below the parent's top.
ui::RectTransform& Line(ui::RectTransform& parent, std::string name, float top, float height) {
    // The width of -32 leaves 16 units free on each side, so a line on the 320-wide card is 288
    // wide.
    return Place(parent, std::move(name), {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-32, height});
}

ui::Image& Fill(ui::RectTransform& rect, engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<ui::Image>();
    image.SetColor(color);
    return image;
}

ui::Text& Write(ui::RectTransform& rect, const char* font, float size, engine::Color color, std::string text,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
    auto& label = rect.GetGameObject().AddComponent<ui::Text>();
    label.SetFont(std::make_shared<ui::Font>(font));
    label.SetFontSize(size);
    label.SetBestFit(ui::Text::kBestFitShare);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Labels take no part in hit testing, so a tap on the text reaches the button image beneath
    // it.
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

ui::Button& MakeButton(ui::Image& image) {
    auto& button = image.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// Density-independent pixels, but never so large that the full-screen layout (360 x 640) would not fit.
float FittingScale() {
    // On a 1080 x 1920 screen with density 3.5 the limits are 3.5, 3 and 3, so the scale is 3.
    const engine::ScreenInfo& screen = engine::App::Current().GetPlatform().screen;
    return std::min({screen.density, static_cast<float>(screen.width) / 360.0f,
                     static_cast<float>(screen.height) / 640.0f});
}

// A root canvas above every window, at that many screen pixels a unit, kept across scene loads.
ui::RectTransform& Overlay(std::string name, float scale) {
    ui::RectTransform& rect = ui::CreateUiObject(std::move(name));
    engine::GameObject& root = rect.GetGameObject();
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(TestAdScreen::kSortingOrder);
    auto& scaler = root.AddComponent<ui::CanvasScaler>();
    scaler.SetUiScaleMode(ui::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(scale);
    root.AddComponent<ui::GraphicRaycaster>();
    // No scene change clears the overlay away, so Remove and HideBanner have to destroy it.
    engine::DontDestroyOnLoad(root);
    return rect;
}

std::string Dollars(double revenue) {
    char text[32];
    // Six decimals, because a single impression can earn far less than a cent.
    std::snprintf(text, sizeof text, "$%.6f", revenue);
    return text;
}

std::string Countdown(float seconds) {
    // Rounded up, so 4.2 seconds left reads as 5; a negative delay reads as 0.
    return "Close in " + std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + " s";
}

}  // namespace

TestAdScreen& TestAdScreen::Current() {
    return engine::App::Current().Local<TestAdScreen>();
}

TestAdScreen::~TestAdScreen() = default;

bool TestAdScreen::Show(TestAdContent content, float closeDelay, TestAdHandlers handlers) {
    // A second ad is refused while one is up, and its handlers are never called.
    if (_shown)
        return false;
    ui::RectTransform& root = Overlay("TestAd", FittingScale());
    Fill(Stretch(root, "Curtain"), kCurtain);
    ui::RectTransform& badge = Place(root, "Badge", {0, 1}, {0, 1}, {0, 1}, {16, -16}, {84, 32});
    Fill(badge, kBadge);
    Write(Stretch(badge, "Text", 4), kBold, 16, kInk, "Test Ad");
    ui::RectTransform& countdown = Place(root, "Countdown", {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {120, 40});
    _countdown = &Write(countdown, kRegular, 16, kWhite, Countdown(closeDelay), ui::TextAnchor::MiddleRight);
    ui::RectTransform& close = Place(root, "CloseButton", {1, 1}, {1, 1}, {1, 1}, {-12, -12}, {44, 44});
    _closeButton = &MakeButton(Fill(close, kWhite));
    Write(Stretch(close, "Text"), kBold, 28, kInk, "\xC3\x97");
    // The button shares its corner with the countdown, so it stays hidden until Run swaps the two.
    close.GetGameObject().SetActive(false);

    // The card is the ad itself: a tap on it is a click.
    ui::RectTransform& card =
        Place(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 300});
    ui::Button& ad = MakeButton(Fill(card, kCard));
    // Changes only the wording on the card; the course of the ad is the same for every format.
    const bool rewarded = content.Format == "Rewarded";
    Write(Line(card, "Title", 24, 40), kBold, 26, kInk, "Test " + content.Format + " ad");
    Write(Line(card, "Kind", 72, 24), kRegular, 15, kMuted,
          rewarded ? "Watch to the end for the reward" : "Full-screen advertisement");
    Write(Line(card, "AdUnit", 128, 28), kRegular, 17, kInk, "Ad unit: " + content.AdUnit);
    Write(Line(card, "Network", 164, 28), kRegular, 17, kInk, "Network: " + content.Network);
    Write(Line(card, "Revenue", 200, 28), kRegular, 17, kInk, "Revenue: " + Dollars(content.Revenue));
    Write(Line(card, "Footer", 252, 24), kRegular, 13, kMuted, "Drawn by the desktop ad stand-in");

    _view = &root.GetGameObject();
    // The content is moved only now, after the labels above have read it.
    _shown = std::move(content);
    _handlers = std::move(handlers);
    _closeEnabled = false;
    _closeButton->OnClick().Add([this] { Close(); });
    ad.OnClick().Add([this] { TapAd(); });
    // Each showing gets its own number, by which Run can tell whether the ad it was started for is
    // still the current one.
    Run(++_showCount, closeDelay).Forget();
    return true;
}

engine::Task<> TestAdScreen::Run(int show, float closeDelay) {
    // Waiting a frame lets Show return true to its caller before Displayed is called.
    co_await engine::NextFrame();
    // During a wait the ad may have been removed and another shown. The number and the flag are
    // checked again after each wait, so an old run cannot touch the new ad.
    if (_showCount != show || !_shown)
        co_return;
    if (_handlers.Displayed)
        _handlers.Displayed();
    // The countdown counts whole seconds down to the close button.
    float left = closeDelay;
    // A delay of 2.5 s waits 1, 1 and 0.5 s, and the label goes from 3 to 2, 1 and 0. A delay of
    // zero or less skips the loop, so the ad can be closed right after Displayed.
    while (left > 0) {
        const float step = std::min(left, 1.0f);
        // Unscaled time keeps the countdown going when the game has set its time scale to zero.
        co_await engine::DelaySeconds(step, engine::DelayType::UnscaledDeltaTime);
        if (_showCount != show || !_shown)
            co_return;
        left -= step;
        if (_countdown)
            _countdown->SetText(Countdown(left));
    }
    // Set before CloseEnabled is called, so that handler may already call TapClose.
    _closeEnabled = true;
    if (_countdown)
        _countdown->GetGameObject().SetActive(false);
    if (_closeButton)
        _closeButton->GetGameObject().SetActive(true);
    if (_handlers.CloseEnabled)
        _handlers.CloseEnabled();
}

engine::GameObject* TestAdScreen::View() const {
    return _view.Get();
}

bool TestAdScreen::TapClose() {
    // Gives the same result as pressing the button, and tells the caller whether there was an ad
    // to close.
    if (!_shown || !_closeEnabled)
        return false;
    Close();
    return true;
}

void TestAdScreen::TapAd() {
    // A click leaves the ad open, so several taps report several clicks.
    if (_shown && _handlers.Clicked)
        _handlers.Clicked();
}

void TestAdScreen::Close() {
    if (!_shown || !_closeEnabled)
        return;
    // Remove clears the handlers, so this one is taken out first. It is called last, when the
    // screen is free again, so it can show the next ad.
    auto closed = std::move(_handlers.Closed);
    Remove();
    if (closed)
        closed();
}

void TestAdScreen::Remove() {
    _shown.reset();
    _handlers = {};
    _closeEnabled = false;
    // The view may already have been destroyed elsewhere; then only the references are cleared.
    if (auto* view = _view.Get())
        engine::Destroy(*view);
    _view = nullptr;
    _closeButton = nullptr;
    _countdown = nullptr;
}

void TestAdScreen::ShowBanner(const TestAdContent& content, float width, engine::Color background,
                              bool tablet) {
    // An ad unit has at most one banner, so showing it again replaces the old one.
    HideBanner(content.AdUnit);
    const float height = tablet ? kTabletBannerHeight : kBannerHeight;
    // The banner is as large as the SDK's (density-independent pixels); what it says is laid out like the
    // full-screen ad, so that it stays legible on a small screen.
    const engine::ScreenInfo& screen = engine::App::Current().GetPlatform().screen;
    const float scale = FittingScale();
    // Canvas units for one density-independent pixel. With density 3.5 and scale 3 it is about
    // 1.167, and the canvas scale turns that back into 3.5 screen pixels.
    const float unitsPerDp = screen.density / scale;
    ui::RectTransform& root = Overlay("TestBanner", scale);
    ui::RectTransform& strip =
        Place(root, "Strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, height * unitsPerDp});
    Fill(strip, background);
    // A banner wider than the screen takes its width.
    const bool fits = width > 0 && width * screen.density <= static_cast<float>(screen.width);
    ui::RectTransform& panel =
        fits ? Place(strip, "Panel", {0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {width * unitsPerDp, 0})
             : Stretch(strip, "Panel");
    Fill(panel, kCard);
    ui::RectTransform& badge = Place(panel, "Badge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {64, 22});
    Fill(badge, kBadge);
    Write(Stretch(badge, "Text", 2), kBold, 12, kInk, "Test Ad");
    // The offset and size leave 88 units free on the left, clear of the badge that ends at 72, and
    // 8 on the right.
    ui::RectTransform& text = Place(panel, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-96, 0});
    Write(text, kRegular, 14, kInk, content.Network + " \xC2\xB7 " + content.AdUnit);
    _banners[content.AdUnit] = &root.GetGameObject();
}

void TestAdScreen::HideBanner(const std::string& adUnit) {
    auto found = _banners.find(adUnit);
    // Hiding a banner that is not up does nothing, which lets ShowBanner call this every time.
    if (found == _banners.end())
        return;
    if (auto* view = found->second.Get())
        engine::Destroy(*view);
    _banners.erase(found);
}

engine::GameObject* TestAdScreen::Banner(const std::string& adUnit) const {
    auto found = _banners.find(adUnit);
    // Null both for an unknown ad unit and for a banner whose object has been destroyed.
    return found == _banners.end() ? nullptr : found->second.Get();
}

}  // namespace sdks
