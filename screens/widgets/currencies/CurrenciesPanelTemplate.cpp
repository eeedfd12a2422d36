/*
 * Builds the currency row in code: two plates, each a horizontal layout with an icon and a value
 * label, and the lives plate also with a countdown and a plus. Each builder creates the objects,
 * adds the panel component and hands it the parts, so the panels look nothing up themselves. The
 * outer function then joins both under one CurrenciesPanel.
 */
#include "screens/widgets/currencies/CurrenciesPanelTemplate.h"

#include "engine/render/SpriteLibrary.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Widgets::Templates {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

constexpr float kIcon = 90;

ui::RectTransform& PanelRect(ui::RectTransform& parent, const char* name, float width) {
    ui::RectTransform& rect = Slot(parent, name, 110, width);
    auto& row = rect.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    row.SetPadding({20, 30, 10, 10});
    row.SetSpacing(14);
    row.SetChildAlignment(ui::TextAnchor::MiddleLeft);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    return rect;
}

ui::CanvasGroup& Icon(ui::RectTransform& parent, const char* name, const char* sprite) {
    ui::RectTransform& rect =
        Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kIcon, kIcon});
    // The icon takes no raycasts, so a tap on it lands on the plate behind, whose image carries
    // the button.
    Picture(rect, sprite).SetRaycastTarget(false);
    return rect.GetGameObject().AddComponent<ui::CanvasGroup>();
}

ui::Text& ValueLabel(ui::RectTransform& rect) {
    ui::Text& value = Label(rect, 48, kInk, ui::TextAnchor::MiddleLeft);
    value.SetWordWrapping(false);
    return value;
}

LivesCurrencyPanel& BuildLives(ui::RectTransform& parent) {
    ui::RectTransform& rect = PanelRect(parent, "LivesPanel", 330);
    auto& panel = rect.GetGameObject().AddComponent<LivesCurrencyPanel>();
    LivesCurrencyPanel::LivesParts lives;
    lives.background = &Picture(rect, "currency_bg", true);
    // Both plates are loaded up front for the panel to swap; the background starts out on the same
    // sprite as the simple look.
    lives.simplePanelBg = engine::render::SpriteLibrary::Load("currency_bg");
    lives.timerPanelBg = engine::render::SpriteLibrary::Load("currency_bg_timer");
    ui::Button& button = ImageButton(*lives.background);
    // The three icons share one place; one of them is opaque at a time.
    ui::RectTransform& icons = Slot(rect, "Icons", kIcon, kIcon);
    lives.simpleIcon = &Icon(icons, "Simple", "icon_heart");
    lives.timerIcon = &Icon(icons, "Timer", "icon_heart_timer");
    lives.unlimitedIcon = &Icon(icons, "Unlimited", "icon_infinity");
    // Only the heart starts opaque, which keeps the three stacked icons from showing through each
    // other before the first repaint.
    lives.timerIcon->SetAlpha(0);
    lives.unlimitedIcon->SetAlpha(0);
    ui::RectTransform& valueRect = ui::CreateUiObject("Value", &rect);
    // Sits on the label itself, so the panel can change the width the row gives to the value, for
    // instance when a countdown replaces a single digit.
    lives.textLayoutElement = &valueRect.GetGameObject().AddComponent<ui::LayoutElement>();
    ui::Text& value = ValueLabel(valueRect);
    ui::RectTransform& timer = Slot(rect, "RestoreTimer", 90, 150);
    ui::Text& timerText = Label(Stretch(timer, "Text"), 40, kInk, ui::TextAnchor::MiddleCenter, kRegularFont);
    timerText.SetWordWrapping(false);
    // Starts hidden, as the countdown shows only while a life is being restored.
    timer.GetGameObject().SetActive(false);
    ui::RectTransform& plus = Place(rect, "Plus", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {60, 60});
    Picture(plus, "icon_plus").SetRaycastTarget(false);
    // The plus is pinned 16 units inside the right edge, spanning 254 to 314 on a 330-wide plate.
    // Left in the layout, it would be moved to the end of the row instead.
    IgnoreLayout(plus);
    lives.plus = &plus.GetGameObject();
    // This is the group PanelRect added to the same object, so the panel can alter its padding.
    lives.layoutGroup = rect.GetGameObject().GetComponent<ui::HorizontalLayoutGroup>();
    panel.SetItemParts({&button, &value, &timer.GetGameObject(), &timerText});
    panel.SetLivesParts(lives);
    return panel;
}

CoinsPanel& BuildCoins(ui::RectTransform& parent) {
    ui::RectTransform& rect = PanelRect(parent, "CoinsPanel", 300);
    auto& panel = rect.GetGameObject().AddComponent<CoinsPanel>();
    ui::Button& button = ImageButton(Picture(rect, "currency_bg", true));
    Picture(Slot(rect, "Icon", kIcon, kIcon), "icon_coin").SetRaycastTarget(false);
    ui::Text& value = ValueLabel(ui::CreateUiObject("Value", &rect));
    // Coins have no countdown, so both timer parts stay null.
    panel.SetItemParts({&button, &value, nullptr, nullptr});
    panel.SetRect(&rect);
    return panel;
}

}  // namespace

CurrenciesPanel& BuildCurrenciesPanel(ui::RectTransform& rect) {
    auto& row = rect.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    row.SetSpacing(24);
    row.SetChildAlignment(ui::TextAnchor::MiddleLeft);
    row.SetChildControlWidth(true);
    row.SetChildControlHeight(true);
    // Lives are built first because the row places its children in creation order; SetParts takes
    // the two the other way round.
    LivesCurrencyPanel& lives = BuildLives(rect);
    CoinsPanel& coins = BuildCoins(rect);
    auto& panel = rect.GetGameObject().AddComponent<CurrenciesPanel>();
    panel.SetParts(&coins, &lives);
    return panel;
}

}  // namespace Client::Widgets::Templates
