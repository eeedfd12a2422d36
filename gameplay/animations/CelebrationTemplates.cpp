/*
 * Builds the celebration widgets in code: each function makes a centred root carrying the
 * animation component, adds the drawn children, hands them to the component and returns a
 * reference to it. Small helpers cover placing, pictures that take no touches, and skeletons
 * parsed from embedded JSON. Parts are placed before they are handed over, and those of the hat
 * and the gift are switched off last.
 */
#include "gameplay/animations/CelebrationTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/skeletal/SkeletalAnimator.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Animations {

namespace {

using engine::ui::RectTransform;
using namespace Orvanta::UI::Templates;

// The skeletons' animations by name and length; their poses are not ours to draw.
constexpr const char* kHatSkeleton = R"({"bones": [{"name": "root"}],
    "animations": [{"name": "animation", "duration": 1.3}]})";
// The name has to match the one GiftAnimation plays; the length does not set the opening's, which
// ends on its own 0.3 s.
constexpr const char* kGiftSkeleton = R"({"bones": [{"name": "root"}],
    "animations": [{"name": "small_box_tutor", "duration": 1.0}]})";

// The same midpoint goes in for all three ratio pairs, so position counts from the parent's centre
// and {0, 0} is dead centre.
RectTransform& Centred(RectTransform& parent, std::string name, engine::Vector2 position,
                       engine::Vector2 size) {
    return Place(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// Drawn only: the animations take no touches.
engine::ui::Image& Drawn(RectTransform& rect, const char* sprite) {
    engine::ui::Image& image = Picture(rect, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// Parses the JSON anew on each call, so views built here do not share skeleton data.
engine::SkeletonView& Skeleton(RectTransform& rect, const char* json) {
    auto& view = rect.GetGameObject().AddComponent<engine::SkeletonView>();
    view.SetData(std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(json)));
    return view;
}

// 16 sparks lie 22.5 degrees apart and use each of the four colours four times.
constexpr int kSparks = 16;

}  // namespace

ConfettiAnimation& BuildConfettiAnimation(RectTransform& parent) {
    RectTransform& root = Centred(parent, "Confetti", {0, 0}, {0, 0});
    auto& confetti = root.GetGameObject().AddComponent<ConfettiAnimation>();
    const engine::Color colours[] = {
        engine::Color::FromBytes(0xF5, 0xC5, 0x42), engine::Color::FromBytes(0xE0, 0x52, 0x5B),
        engine::Color::FromBytes(0x5C, 0xC3, 0x4A), engine::Color::FromBytes(0x4B, 0x66, 0xA3)};
    std::vector<engine::ui::Image*> sparks;
    for (int i = 0; i < kSparks; ++i) {
        // Distance cycles through 300, 390 and 480 and size through 34 and 46, which keeps the
        // ring uneven. Spark 4, for example, sits at 90 degrees and distance 390, so at about {0,
        // 390}, with size 34 and the first colour.
        const float angle = 6.2831853f * static_cast<float>(i) / kSparks;
        const float distance = 300 + 90 * static_cast<float>(i % 3);
        const float size = 34 + 12 * static_cast<float>(i % 2);
        RectTransform& spark =
            Centred(root, "Spark", {distance * std::cos(angle), distance * std::sin(angle)}, {size, size});
        engine::ui::Image& image = Drawn(spark, "confetti_spark");
        image.SetColor(colours[i % 4]);
        sparks.push_back(&image);
    }
    // Comes after the placing, because SetSparks takes each spark's current position as the end of
    // its flight.
    confetti.SetSparks(sparks);
    return confetti;
}

HatAnimation& BuildHatAnimation(RectTransform& parent, engine::Vector2 size) {
    RectTransform& root = Centred(parent, "HatAnimation", {0, 0}, size);
    auto& hat = root.GetGameObject().AddComponent<HatAnimation>();
    RectTransform& spine = Centred(root, "Hat", {0, 0}, size);
    auto& animator = spine.GetGameObject().AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
    animator.SetSkeletonObject(&Skeleton(spine, kHatSkeleton));
    // The picture shares the skeleton's object, so switching that one object off hides both and
    // leaves the root active.
    hat.SetParts(&animator, &Drawn(spine, "hat"));
    spine.GetGameObject().SetActive(false);
    return hat;
}

GiftAnimation& BuildGiftAnimation(RectTransform& parent, engine::Vector2 size) {
    RectTransform& root = Centred(parent, "GiftAnimation", {0, 0}, size);
    // Half size is also where the gift's hide ends; AppearAsync grows the root from here to 1.
    root.SetLocalScale({0.5f, 0.5f, 1});
    auto& gift = root.GetGameObject().AddComponent<GiftAnimation>();
    RectTransform& box = Centred(root, "Box", {0, 0}, size);
    auto& group = box.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    engine::SkeletonView& spine = Skeleton(box, kGiftSkeleton);
    // The box's lower part, and the lid resting on it.
    Drawn(Centred(box, "Base", {0, -size.y * 0.12f}, {size.x * 0.84f, size.y * 0.7f}), "gift_box");
    // For a 200 x 200 gift the base reaches up to y 46 (-24 + 70) and the lid down to y 10 (56 -
    // 46), so the two overlap by 36.
    RectTransform& lid = Centred(box, "Lid", {0, size.y * 0.28f}, {size.x * 0.92f, size.y * 0.46f});
    Drawn(lid, "gift_lid");
    gift.SetParts({&spine, &group, &lid});
    // The root stays active; AppearAsync switches the box on through its group.
    box.GetGameObject().SetActive(false);
    return gift;
}

}  // namespace Client::Animations
