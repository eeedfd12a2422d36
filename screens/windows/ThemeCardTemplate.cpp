/*
 * Builds the theme card and its shared parts in code as trees of child rectangles with components
 * on them. BuildThemeCard calls the flower, counter and progress bar builders on rectangles it has
 * placed, gathers the results in one Parts struct and hands that to the view last; the progress
 * bar builder in turn makes the check box template, which has a root of its own. The flower and
 * the counter take their proportions from SizeDelta, which equals the real size only while the
 * rectangle's anchors coincide, as they do for the rectangles the card passes.
 */
#include "screens/windows/ThemeCardTemplate.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "gametools/GameConstants.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

const engine::Color kCardInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);
constexpr float kBoxSize = 80;
constexpr int kPetals = 8;
// The marks' share of a box.
constexpr float kMarkShare = 0.6f;

}  // namespace

// The returned pointer shares ownership of the root object but points at the component on it, so
// holding the box keeps the plate and the marks alive too.
std::shared_ptr<Widgets::ThemeCheckBox> BuildThemeCheckBoxTemplate(float size) {
    auto root = engine::GameObject::CreateTemplate("ThemeCheckBox");
    auto& rect = root->AddComponent<ui::RectTransform>();
    rect.SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto& box = root->AddComponent<Widgets::ThemeCheckBox>();
    box._background = &Picture(rect, "plate", true);
    // A box of 80 gets marks of 80 * 0.6 = 48, centred on the plate.
    const float markSize = size * kMarkShare;
    auto mark = [&rect, markSize](const char* name, const char* sprite, engine::Color color) {
        ui::RectTransform& place =
            Place(rect, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {markSize, markSize});
        Tinted(place, sprite, color);
        return &place.GetGameObject();
    };
    box._completedObject = mark("Completed", "mark_check", engine::Color::White());
    box._playObject = mark("Play", "icon_play", GameConstants::Colors::BLUE_COLOR);
    box._lockedObject = mark("Locked", "icon_lock", engine::Color::FromBytes(0xB4, 0xC2, 0xD3));
    root->SetActive(false);
    return {root, &box};
}

// In the card's 280-wide picture the radius is 280 / 4 = 70 and a petal is 70 * 4 / 7 = 40 across.
Animations::FlowerAnimation& BuildThemeFlower(ui::RectTransform& place) {
    ui::RectTransform& flower = Stretch(place, "Flower");
    // The petals' ring fills a quarter of the place's width on each side.
    const float radius = place.SizeDelta().x / 4;
    const float petalSize = radius * 4 / 7;
    auto& animation = flower.GetGameObject().AddComponent<Animations::FlowerAnimation>();
    for (int i = 0; i < kPetals; ++i) {
        // Sine gives x and cosine gives y, so petal 0 sits at the top (0, 70), petal 2 at the
        // right (70, 0), and the order in Petals runs clockwise around the ring.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPetals;
        ui::RectTransform& petal = Place(flower, "Petal" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {0.5f, 0.5f}, {radius * std::sin(angle), radius * std::cos(angle)},
                                         {petalSize, petalSize});
        Tinted(petal, "plate", GameConstants::Colors::BLUE_COLOR, true);
        animation.Petals.emplace_back(&petal.GetGameObject().AddComponent<ui::CanvasGroup>());
    }
    flower.GetGameObject().SetActive(false);
    return animation;
}

// The number takes the left half, aligned right, and the total the right half, aligned left, so
// the two meet in the middle whatever their lengths. The mask hides whatever lies outside the
// rectangle, such as the "Next" label waiting one full height up.
Widgets::CounterAnimation& BuildLevelCounter(ui::RectTransform& rect, float numberSize, float totalSize) {
    rect.GetGameObject().AddComponent<ui::RectMask2D>();
    auto& counter = rect.GetGameObject().AddComponent<Widgets::CounterAnimation>();
    const float height = rect.SizeDelta().y;
    auto number = [&rect, numberSize](const char* name, float y) {
        return &Label(Place(rect, name, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {0, 0}), numberSize, kCardInk,
                      ui::TextAnchor::MiddleRight);
    };
    counter._currentCounterText = number("Current", 0);
    counter._fakeTextForSize = number("Size", 0);
    counter._fakeTextForSize->SetAlpha(0);
    counter._topTextForAnimation = number("Next", height);  // rests above the current number
    counter._topTextForAnimation->SetAlpha(0);
    counter._rightCounterText = &Label(Place(rect, "Total", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
                                       totalSize, kCardInk.WithAlpha(0.7f), ui::TextAnchor::MiddleLeft);
    return counter;
}

// Both rectangles may be the same one, as in the card. Child control and forced expansion are off,
// so the layout group positions the boxes without resizing them: boxes of 80 with spacing 16 start
// 96 apart.
Widgets::ThemeProgressBar& BuildThemeProgressBar(ui::RectTransform& bar, ui::RectTransform& boxes, float boxSize,
                                                 float spacing) {
    auto& layout = boxes.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(ui::TextAnchor::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& progress = bar.GetGameObject().AddComponent<Widgets::ThemeProgressBar>();
    progress._checkBoxTemplate = BuildThemeCheckBoxTemplate(boxSize);
    progress._checkBoxesParent = &boxes;
    return progress;
}

Widgets::ThemeEntryPointView& BuildThemeCard(ui::RectTransform& slot) {
    ui::RectTransform& card = Stretch(slot, "ThemeEntryPoint");
    card.GetGameObject().AddComponent<ui::CanvasGroup>();
    Widgets::ThemeEntryPointView::Parts parts;
    parts.background = &Picture(card, "panel", true);
    parts.button = &ImageButton(*parts.background);

    ui::RectTransform& picture = Place(card, "Picture", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {280, 280});
    // The icon is created before the flower, so the flower is the later sibling and draws over it.
    parts.icon = &Picture(Stretch(picture, "Icon"), "theme_default");
    parts.flowerAnimation = &BuildThemeFlower(picture);

    // Starts 360 from the left, 40 past the picture's right edge (40 + 280). Being 640 narrower
    // than the card, it ends 280 from the right, which leaves 16 before the counter's left edge at
    // 44 + 220 = 264.
    ui::RectTransform& title = Place(card, "Title", {0, 1}, {1, 1}, {0, 1}, {360, -40}, {-640, 100});
    parts.titleContainer = &title.GetGameObject();
    parts.titleText = &Label(Stretch(title, "Text"), 56, kCardInk, ui::TextAnchor::MiddleLeft);
    parts.counter =
        &BuildLevelCounter(Place(card, "Counter", {1, 1}, {1, 1}, {1, 1}, {-44, -36}, {220, 100}), 64, 52);

    // The row is 80 + 20 = 100 high, so the boxes, centred vertically, have 10 spare above and
    // below.
    ui::RectTransform& row = Place(card, "Levels", {0, 0}, {1, 0}, {0, 0}, {360, 56}, {-400, kBoxSize + 20});
    parts.progressBar = &BuildThemeProgressBar(row, row, kBoxSize, 16);

    auto& view = card.GetGameObject().AddComponent<Widgets::ThemeEntryPointView>();
    view.SetParts(parts);
    return view;
}

}  // namespace Client::Windows
