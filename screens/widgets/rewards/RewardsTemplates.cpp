/*
 * Assembles the reward widgets in code: objects are created under a parent, given their
 * components, and then joined by handing each controller pointers to its parts. The flights'
 * controller gets a pool, and the pool gets an inactive coin-sized template that it copies on
 * demand. The panel is reset as its last step, so it enters the scene hidden.
 */
#include "screens/widgets/rewards/RewardsTemplates.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Widgets::Templates {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

constexpr float kCoin = 110;

std::shared_ptr<MovableAdditionalItem> BuildItemTemplate() {
    auto root = engine::GameObject::CreateTemplate("MovableAdditionalItem");
    auto& rect = root->AddComponent<ui::RectTransform>();
    rect.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCoin, kCoin});
    auto& group = root->AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    // Flying items lie over other widgets, so they must let touches through to what is beneath.
    group.SetBlocksRaycasts(false);
    auto& item = root->AddComponent<MovableAdditionalItem>();
    item.SetParts(&rect, &group);
    root->SetActive(false);
    // This constructor shares ownership of the root object while pointing at its component, so the
    // whole template lives as long as the controller holds the item.
    return std::shared_ptr<MovableAdditionalItem>(root, &item);
}

}  // namespace

AdditionalViewController& BuildAdditionalViewController(ui::RectTransform& parent) {
    ui::RectTransform& rect = Stretch(parent, "AdditionalViewController");
    // The pool's container is a child of the controller's own rectangle, so destroying the
    // controller's object takes the container with it.
    ui::RectTransform& container = Stretch(rect, "MovableItems");
    auto& items = container.GetGameObject().AddComponent<MovableAdditionalItemController>();
    items.SetParts(&container, BuildItemTemplate());
    auto& controller = rect.GetGameObject().AddComponent<AdditionalViewController>();
    controller.SetParts(&items, {});
    return controller;
}

RewardsPanel& BuildRewardsPanel(ui::RectTransform& parent) {
    ui::RectTransform& rect =
        Place(parent, "RewardsPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 150});
    auto& group = rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Picture(rect, "currency_bg", true).SetRaycastTarget(false);
    ui::RectTransform& coins = Stretch(rect, "Coins");
    ui::RectTransform& coinsIcon =
        Place(coins, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {kCoin, kCoin});
    Picture(coinsIcon, "icon_coin").SetRaycastTarget(false);
    // The icon starts at 40 and is 110 wide, so it ends at 150; the text begins at 170, which
    // leaves a gap of 20.
    ui::Text& text = Label(Stretch(coins, "Text", {170, 0}, {-30, 0}), 72, kInk, ui::TextAnchor::MiddleLeft);
    // A long amount stays on one line instead of breaking beneath the coin.
    text.SetWordWrapping(false);
    auto& panel = rect.GetGameObject().AddComponent<RewardsPanel>();
    panel.SetParts({.rewardRectTransform = &rect,
                    .rewardCanvasGroup = &group,
                    .rewardCoinsRectTransform = &coins,
                    .rewardCoins = &coins.GetGameObject(),
                    .rewardCoinsText = &text});
    // Must follow SetParts, because the reset writes to the rectangle and the canvas group without
    // checking them.
    panel.ResetView(0);
    return panel;
}

}  // namespace Client::Widgets::Templates
