/*
 * Builds the object trees of the two gift windows in code and returns each as a window template to
 * be registered with the windows' configuration. Each builder creates the window, lays out its
 * rects from the root down, adds the components that animate or take touches, and at the end hands
 * pointers to those pieces to the window or widget that drives them. The pop-over's builder calls
 * the tile's builder for its body. Nothing here shows, hides or animates anything: states that
 * exclude each other are built side by side, and the widget that receives the parts chooses
 * between them.
 */
#include "screens/windows/GiftTemplates.h"

#include "engine/anim/SkeletonView.h"
#include "engine/ui/Image.h"
#include "ui/templates/PopupLayout.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

namespace {

// The gift's skeleton: its opening by name and length (the stand-in runtime draws nothing of it).
constexpr const char* kGiftSkeleton = R"({"bones": [{"name": "root"}],
    "animations": [{"name": "open", "duration": 1.0}]})";

// Both anchors and the pivot sit at the middle, so the position is an offset from the parent's
// centre and the size stays fixed whatever the parent's size.
ui::RectTransform& Centred(ui::RectTransform& parent, std::string name, engine::Vector2 position,
                           engine::Vector2 size) {
    return Place(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The picture takes no raycasts, so a touch on decoration goes to whatever lies behind it, such as
// the tile's button.
ui::Image& Drawn(ui::RectTransform& rect, const char* sprite) {
    ui::Image& image = Picture(rect, sprite);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

std::shared_ptr<GiveShopsGiftSplash> BuildGiveShopsGiftSplashTemplate() {
    auto splash = Orvanta::UI::CreateWindowTemplate<GiveShopsGiftSplash>(
        "GiveShopsGiftSplash", Orvanta::UI::WindowLayersEnum::Splash);
    // The splash ends in its own close after the celebration, so it is built without a back button
    // and without a close button.
    splash->BackButtonEnabled = false;
    splash->IsShowBanner = false;
    ui::RectTransform& root = *splash->GetGameObject().GetComponent<ui::RectTransform>();
    Plain(Stretch(root, "Dim"), engine::Color::FromBytes(0x1B, 0x26, 0x38, 0xC8));

    ui::RectTransform& shine = Centred(root, "Shine", {0, 40}, {980, 980});
    Drawn(shine, "gift_shine").SetColor(engine::Color::FromBytes(0xFF, 0xD8, 0x7A));
    auto& rotator = shine.GetGameObject().AddComponent<Widgets::ShineRotator>();
    rotator._transform = &shine;

    // The canvas group sits on the parent of the box and the lid, so a single fade takes both away
    // together.
    ui::RectTransform& gift = Centred(root, "Gift", {0, 0}, {380, 330});
    auto& giftCanvas = gift.GetGameObject().AddComponent<ui::CanvasGroup>();
    auto& skeleton = gift.GetGameObject().AddComponent<engine::SkeletonView>();
    // The order matters: the data goes into the skeleton and the skeleton into the animator before
    // the preparation, which can then find the "open" animation that the splash plays.
    skeleton.SetData(std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(kGiftSkeleton)));
    auto& animator = gift.GetGameObject().AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
    animator.SetSkeletonObject(&skeleton);
    animator.PrepareSkeletonObjectInfo();
    Drawn(Centred(gift, "Box", {0, -48}, {320, 260}), "gift_box");
    // The lid has its own rect beside the box because the splash lifts and tilts it alone.
    ui::RectTransform& lid = Centred(gift, "Lid", {0, 96}, {350, 150});
    Drawn(lid, "gift_lid");

    // One object carries both the canvas group and the rect handed over below: the splash fades
    // the label through the first and moves and scales it through the second, and the text follows
    // as a child.
    ui::RectTransform& label = Centred(root, "HintContainer", {0, 0}, {900, 170});
    auto& hintContainer = label.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Text& hintText =
        Label(Stretch(label, "HintText"), 110, engine::Color::White(), ui::TextAnchor::MiddleCenter);

    // The parts are matched by position with the fields of the splash's Parts. The two canvas
    // groups have the same type, so swapping them would compile and fade the wrong object.
    splash->SetParts({&animator, &giftCanvas, &hintContainer, &label, &hintText, &rotator, &lid});
    return splash;
}

Widgets::FreeGiftButton& BuildFreeGiftTile(ui::RectTransform& parent, engine::Vector2 size) {
    const engine::Color ink = PopupLayout::kInk;
    ui::RectTransform& tile = Centred(parent, "FreeGiftButton", {0, 0}, size);
    // The background is the button's target graphic and fills the tile, while the ring, the icons
    // and the pills refuse raycasts, so a press on them still counts as a press on the tile.
    ui::Image& background = Picture(tile, "plate", true);
    auto& button = tile.GetGameObject().AddComponent<ui::Button>();
    button.SetTargetGraphic(&background);
    button.SetTransition(ui::Transition::None);

    // The ring is 24 larger than the icon and starts 12 further left: it spans 28 to 262 and the
    // icon 40 to 250, which leaves an even rim of 12.
    const float iconSize = 210;
    // A soft ring sets the tinted round plate of the icon off the tinted tile.
    ui::RectTransform& ring =
        Place(tile, "IconRing", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {28, 0}, {iconSize + 24, iconSize + 24});
    Tinted(ring, "board_circle", engine::Color::FromBytes(0xFF, 0xFF, 0xFF, 0x8C)).SetRaycastTarget(false);
    ui::RectTransform& iconRect =
        Place(tile, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {iconSize, iconSize});
    ui::Image& icon = Picture(iconRect, "board_circle");
    icon.SetRaycastTarget(false);
    // The kinds' marks stay white on the tinted plate.
    ui::RectTransform& freeIcon = Stretch(iconRect, "FreeIcon", 40);
    Drawn(freeIcon, "icon_gift");
    ui::RectTransform& rewardIcon = Stretch(iconRect, "RewardIcon", 40);
    Drawn(rewardIcon, "icon_video");

    // The title and the description stack at their wrapped heights; a hidden description leaves no gap.
    const float textLeft = 40 + iconSize + 44;
    // The text starts at 40 + 210 + 44 = 294. The rect stretches with the tile, so its width is
    // given as a difference: in a tile 800 wide it is 800 - 294 - 36 = 470, with 36 free at the
    // right.
    ui::RectTransform& texts =
        Place(tile, "Texts", {0, 1}, {1, 1}, {0, 1}, {textLeft, -34}, {-textLeft - 36, 220});
    Controlling(Column(texts, 0, 8), ui::TextAnchor::UpperLeft, true);
    ui::Text& title = Label(ui::CreateUiObject("Title", &texts), 48, ink, ui::TextAnchor::UpperLeft);
    title.SetWordWrapping(true);
    ui::Text& description = Label(ui::CreateUiObject("Description", &texts), 32, PopupLayout::kSoftInk,
                                  ui::TextAnchor::UpperLeft, kRegularFont);
    description.SetWordWrapping(true);

    // The ready captions and the countdown share the foot of the tile.
    auto caption = [&](std::string name, std::string key) -> engine::GameObject& {
        // Both pills get the same place, so they must not be shown together. Their tops lie 36 +
        // 90 = 126 above the tile's foot.
        ui::RectTransform& pill =
            Place(tile, std::move(name), {0, 0}, {0, 0}, {0, 0}, {textLeft, 36}, {300, 90});
        Tinted(pill, "pill", engine::Color::White(), true).SetRaycastTarget(false);
        Localized(Label(Stretch(pill, "Caption"), 42, ink, ui::TextAnchor::MiddleCenter), std::move(key));
        return pill.GetGameObject();
    };
    engine::GameObject& freeReady = caption("ReadyFree", "free_gift_get");
    engine::GameObject& bonusReady = caption("ReadyBonus", "free_gift_watch");

    ui::RectTransform& timerRect =
        Place(tile, "Timer", {0, 0}, {1, 0}, {0, 0}, {textLeft, 36}, {-textLeft - 40, 70});
    ui::Text& timer = Label(timerRect, 56, ink, ui::TextAnchor::MiddleLeft);
    // Its anchors lie on the countdown's upper edge and its pivot at its own foot, so the line
    // stands directly above the digits. As a child of the timer it is hidden along with it.
    ui::RectTransform& nextRect = Place(timerRect, "Next", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 44});
    Localized(Label(nextRect, 32, ink, ui::TextAnchor::LowerLeft, kRegularFont), "free_gift_next");

    // The widget comes last because it takes pointers to the pieces built above. It lives on the
    // tile's own object, next to the button.
    auto& gift = tile.GetGameObject().AddComponent<Widgets::FreeGiftButton>();
    gift.SetParts({&freeIcon.GetGameObject(), &rewardIcon.GetGameObject(), &freeReady, &bonusReady, nullptr,
                   &icon, &background, &title, &description, &button, &timer});
    return gift;
}

std::shared_ptr<FreeGiftPopover> BuildFreeGiftPopoverTemplate() {
    auto popover = Orvanta::UI::CreateWindowTemplate<FreeGiftPopover>("FreeGiftPopover",
                                                                      Orvanta::UI::WindowLayersEnum::Popup);
    ui::RectTransform& root = *popover->GetGameObject().GetComponent<ui::RectTransform>();
    ui::RectTransform& panel = Centred(root, "Panel", {0, 0}, {920, 760});
    Tinted(panel, "panel", PopupLayout::kPanelColor, true);
    PopupLayout::TranslatedLabel(panel, "Title", 70, 100, 64, PopupLayout::kInk, "free_gift_title");
    popover->SetCloseButton(&PopupLayout::CloseButton(panel));

    // The body stretches with the panel, 200 shorter and 60 lower: in the panel of 760 it is 560
    // high, with 160 free above for the title and 40 below. The tile of 400 is centred in that, 80
    // from either edge.
    ui::RectTransform& body = Place(panel, "Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {0, -200});
    popover->SetTile(&BuildFreeGiftTile(body, {800, 400}));
    return popover;
}

}  // namespace Client::Windows
