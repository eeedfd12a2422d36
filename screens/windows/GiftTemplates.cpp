#include "screens/windows/GiftTemplates.h"

#include "engine/anim/SkeletonView.h"
#include "engine/ui/Image.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

namespace {

// The gift's skeleton: its opening by name and length (the stand-in runtime draws nothing of it).
constexpr const char* kGiftSkeleton = R"({"bones": [{"name": "root"}],
    "animations": [{"name": "open", "duration": 1.0}]})";

ui::RectTransform& Centred(ui::RectTransform& parent, std::string name, engine::Vector2 position,
                           engine::Vector2 size) {
    return Place(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

ui::Image& Drawn(ui::RectTransform& rect, const char* sprite) {
    ui::Image& image = Picture(rect, sprite);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

std::shared_ptr<GiveShopsGiftSplash> BuildGiveShopsGiftSplashTemplate() {
    auto splash = Orvanta::UI::CreateWindowTemplate<GiveShopsGiftSplash>("GiveShopsGiftSplash",
                                                                         Orvanta::UI::WindowLayersEnum::Splash);
    splash->BackButtonEnabled = false;
    splash->IsShowBanner = false;
    ui::RectTransform& root = *splash->GetGameObject().GetComponent<ui::RectTransform>();
    Plain(Stretch(root, "Dim"), engine::Color::FromBytes(0x1B, 0x26, 0x38, 0xC8));

    ui::RectTransform& shine = Centred(root, "Shine", {0, 40}, {980, 980});
    Drawn(shine, "gift_shine").SetColor(engine::Color::FromBytes(0xFF, 0xD8, 0x7A));
    auto& rotator = shine.GetGameObject().AddComponent<Widgets::ShineRotator>();
    rotator._transform = &shine;

    ui::RectTransform& gift = Centred(root, "Gift", {0, 0}, {380, 330});
    auto& giftCanvas = gift.GetGameObject().AddComponent<ui::CanvasGroup>();
    auto& skeleton = gift.GetGameObject().AddComponent<engine::SkeletonView>();
    skeleton.SetData(std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(kGiftSkeleton)));
    auto& animator = gift.GetGameObject().AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
    animator.SetSkeletonObject(&skeleton);
    animator.PrepareSkeletonObjectInfo();
    Drawn(Centred(gift, "Box", {0, -48}, {320, 260}), "gift_box");
    ui::RectTransform& lid = Centred(gift, "Lid", {0, 96}, {350, 150});
    Drawn(lid, "gift_lid");

    ui::RectTransform& label = Centred(root, "HintContainer", {0, 0}, {900, 170});
    auto& hintContainer = label.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::Text& hintText = Label(Stretch(label, "HintText"), 110, engine::Color::White(), ui::TextAnchor::MiddleCenter);

    splash->SetParts({&animator, &giftCanvas, &hintContainer, &label, &hintText, &rotator, &lid});
    return splash;
}

}  // namespace Client::Windows
