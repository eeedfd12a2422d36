#include "screens/windows/GiftDeliveryWindowTemplate.h"

#include "gameplay/animations/CelebrationTemplates.h"
#include "screens/windows/DailyGoalsCardTemplate.h"
#include "screens/windows/ResultWindowTemplates.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kGreen = engine::Color::FromBytes(0x43, 0xC5, 0x6B);
const engine::Color kSoftInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);
constexpr const char* kGoalsId = "goals_gift";
constexpr float kGoalsHeight = 300;
constexpr float kStageRise = 200;

// A group across the root at the given height from its top, holding one translated line.
ui::CanvasGroup& TextLine(ui::RectTransform& root, const char* name, float top, float height, float size,
                          engine::Color color, const char* key, const char* font = kFont) {
    ui::RectTransform& rect = Place(root, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-120, height});
    Localized(Label(rect, size, color, ui::TextAnchor::MiddleCenter, font), key);
    return rect.GetGameObject().AddComponent<ui::CanvasGroup>();
}

}  // namespace

std::shared_ptr<GiftDeliveryWindow> BuildGiftDeliveryWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<GiftDeliveryWindow>(
        "GiftDeliveryWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
    auto& root = *window->GetGameObject().GetComponent<ui::RectTransform>();
    GiftDeliveryWindow::Parts parts;
    Plain(Stretch(root, "Background"), kBackground);
    parts.titleGroup = &TextLine(root, "Title", 330, 120, 84, kInk, "gift_title");
    parts.subtitleGroup = &TextLine(root, "Subtitle", 460, 90, 48, kSoftInk, "gift_subtitle", kRegularFont);

    // The box stands above the middle, leaving room for the goals card over the button.
    ui::RectTransform& stage =
        Place(root, "Stage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kStageRise}, {800, 800});
    parts.giftAnimator = &Animations::BuildGiftAnimation(stage, {560, 560});
    // The hint comes out of the opened box: it and its glow fade in as it jumps; the count fades in as it
    // settles.
    ui::RectTransform& gift =
        Place(stage, "Gift", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {300, 300});
    parts.fadeGroup = &gift.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::RectTransform& target =
        Place(gift, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 260});
    Picture(Place(target, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 520}), "hint_halo")
        .SetRaycastTarget(false);
    Picture(Stretch(target, "Icon"), "icon_hint").SetRaycastTarget(false);
    parts.target = &target;
    ui::RectTransform& count = Place(stage, "Count", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 140}, {800, 130});
    parts.hintsCountText = &Label(count, 96, kInk, ui::TextAnchor::MiddleCenter);
    parts.textGroup = &count.GetGameObject().AddComponent<ui::CanvasGroup>();

    // The goals card and the buttons rest on the banner; the goals card in a group of its own: the window
    // fades the group, the card its content.
    ui::RectTransform& aboveBanner = AboveBanner(root);
    ui::RectTransform& goalsPanel =
        Place(aboveBanner, "GoalsPanel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 460}, {-150, kGoalsHeight});
    parts.dailyGoalsCanvasGroup = &goalsPanel.GetGameObject().AddComponent<ui::CanvasGroup>();
    Widgets::DailyGoalsView& goals = BuildDailyGoalsCard(Stretch(goalsPanel, "GoalsSlot"));
    goals._identifierView = kGoalsId;
    parts.dailyGoalsView = &goals;

    ui::RectTransform& bottom =
        Place(aboveBanner, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {-150, 330});
    parts.buttonGroup = &bottom.GetGameObject().AddComponent<ui::CanvasGroup>();
    parts.nextLevelText = &Label(Place(bottom, "NextLevel", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 90}), 50,
                                 kSoftInk, ui::TextAnchor::MiddleCenter, kRegularFont);
    ui::Text* caption = nullptr;
    parts.continueButton =
        &PlateButton(Place(bottom, "Continue", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 194}), kGreen, &caption,
                     62, engine::Color::White());
    Localized(*caption, "continue_but");
    bottom.GetGameObject().SetActive(false);

    parts.flagsAnimator = &BuildBunting(root);
    parts.tooltipTemplate = BuildMenuTooltipTemplate();
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
