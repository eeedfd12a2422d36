/*
 * Builds the knowledge-classes window and its two pop-ups as object trees in code. Each public
 * builder creates a window template, places the children, collects pointers to them in the
 * window's Parts and hands these over with SetParts before returning the window. Private helpers
 * make the pieces that repeat: cards, class emblems, the sliding panel and the continue button.
 * Positions depend on each other across these helpers, so a changed size usually means checking
 * its neighbours.
 */
#include "screens/windows/ClassesWindowTemplates.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "gameplay/animations/CelebrationTemplates.h"
#include "ui/templates/ScrollParts.h"
#include "ui/templates/TemplateParts.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::Windows {

namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;

constexpr float kCardHeight = 186;
// The progress card is 36 taller than the others to make room for the bar and the next-class line.
constexpr float kProgressCardHeight = 222;
const engine::Color kMuted = engine::Color::FromBytes(0x8A, 0x99, 0xAD);
const engine::Color kLine = engine::Color::FromBytes(0xD9, 0xE3, 0xEF);
const engine::Color kBarBack = engine::Color::FromBytes(0xD6, 0xE2, 0xF0);
const engine::Color kBarFill = engine::Color::FromBytes(0x5B, 0xC2, 0x4A);

// Decides the height, the icon, the name colour and which optional parts a card gets.
enum class CardKind { Achieved, Progress, Locked };

// One card template, inactive beside the content; the window copies it under the content per class.
template <class TCard>
TCard& BuildCard(ui::RectTransform& root, const char* name, CardKind kind) {
    const float height = kind == CardKind::Progress ? kProgressCardHeight : kCardHeight;
    ui::RectTransform& rect = Place(root, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height});
    // A layout group takes a card's height from here once the card is copied into the list, so it
    // must match the height of the rect.
    rect.GetGameObject().AddComponent<ui::LayoutElement>().SetPreferredHeight(height);
    Widgets::AClassesBaseCard::Parts parts;
    ui::RectTransform& emblem = Place(rect, "Emblem", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {150, 150});
    // The ring is created before the icon, so the icon is drawn over it; the inset of 14 keeps the
    // icon inside the ring.
    parts.iconBorder = &Picture(Stretch(emblem, "Ring"), "class_ring");
    parts.iconClasses =
        &Picture(Stretch(emblem, "Icon", 14), kind == CardKind::Locked ? "class_locked" : "class_letter");
    const engine::Color nameColor = kind == CardKind::Locked ? kMuted : kInk;
    // The smaller top fits the progress card's extra rows: its progress text ends at 36 + 62 + 48
    // = 146 from the top, just where the bar begins (222 - 50 - 26 = 146). With 50 the two would
    // overlap by 14.
    const float top = kind == CardKind::Progress ? 36 : 50;
    // With anchors stretched across the card, a negative width is taken off the card's width. On a
    // card 900 wide the name runs from 200 to 870, leaving 30 free after the emblem, which ends at
    // 170, and 30 at the right edge.
    parts.infoText = &Label(Place(rect, "Name", {0, 1}, {1, 1}, {0, 1}, {200, -top}, {-230, 60}), 48,
                            nameColor, ui::TextAnchor::MiddleLeft);
    // A locked card shows no progress, so its parts.progressText is not assigned.
    if (kind != CardKind::Locked) {
        parts.progressText =
            &Label(Place(rect, "Progress", {0, 1}, {1, 1}, {0, 1}, {200, -top - 62}, {-230, 48}), 38, kMuted,
                   ui::TextAnchor::MiddleLeft, kRegularFont);
        parts.progressText->SetRichText(true);
    }
    if (kind == CardKind::Progress) {
        ui::RectTransform& bar = Place(rect, "Bar", {0, 0}, {1, 0}, {0, 0}, {200, 50}, {-240, 26});
        Tinted(bar, "pill", kBarBack, true);
        auto& slider = bar.GetGameObject().AddComponent<Widgets::CustomSlider>();
        ui::Image& fill = Tinted(Stretch(bar, "Fill"), "pill", kBarFill);
        // A filled image keeps its full rect and shows just a share of it, so the slider can move
        // the bar by changing the fill amount from 0 to 1.
        fill.SetType(ui::ImageType::Filled);
        fill.SetFillMethod(ui::FillMethod::Horizontal);
        fill.SetFillAmount(0);
        slider.fill = &fill;
        parts.slider = &slider;
        parts.nextClassText = &Label(Place(rect, "Next", {0, 0}, {1, 0}, {0, 0}, {200, 6}, {-230, 40}), 30,
                                     kMuted, ui::TextAnchor::MiddleLeft, kRegularFont);
    }
    parts.line = &Plain(Place(rect, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 3}), kLine);
    // The card component comes last because SetParts needs the children built above.
    auto& card = rect.GetGameObject().AddComponent<TCard>();
    card.SetParts(parts);
    rect.GetGameObject().SetActive(false);
    return card;
}

// A class emblem: the picture in a ring of the class colour.
Widgets::ClassViewItem& BuildClassView(ui::RectTransform& parent, std::string name, engine::Vector2 position,
                                       float size) {
    // The anchor is the parent's top centre and the pivot the emblem's own centre, so position
    // gives the centre: {0, -230} with size 300 covers 80 to 380 below the top.
    ui::RectTransform& rect =
        Place(parent, std::move(name), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, {size, size});
    // The inset grows with the emblem, 20 for size 200 and 30 for size 300. Unlike on the cards,
    // the ring is created second and lies over the icon.
    ui::Image& icon = Picture(Stretch(rect, "Icon", size / 10), "class_letter");
    ui::Image& ring = Picture(Stretch(rect, "Ring"), "class_ring");
    auto& view = rect.GetGameObject().AddComponent<Widgets::ClassViewItem>();
    view.SetParts(&icon, &ring);
    return view;
}

// A centred panel of the popup's size, which the window slides.
template <class TPopup>
std::shared_ptr<TPopup> PopupWithPanel(const char* name, engine::Vector2 size, ui::RectTransform*& panel) {
    auto window = Orvanta::UI::CreateWindowTemplate<TPopup>(name, Orvanta::UI::WindowLayersEnum::Popup);
    // The panel is handed back through the reference, since the return value is the window. It
    // belongs to the window's tree, so the pointer is good just as long as the window lives.
    panel = &Place(ui::RequireRectTransform(*window), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                   {0, 0}, size);
    Picture(*panel, "panel", true);
    // Naming the panel here makes the slide move it and not the window's full-size root.
    window->SetWindowTransform(panel);
    return window;
}

// The green continue button along the panel's foot.
ui::Button& ContinueButton(ui::RectTransform& panel) {
    // The button takes up 60 to 210 above the panel's foot; content placed from the top has to end
    // before that.
    ui::RectTransform& rect = Place(panel, "Continue", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {520, 150});
    ui::Button& button = ImageButton(Picture(rect, "button", true));
    Localized(Label(Place(rect, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {0, 0}), 60,
                    engine::Color::White(), ui::TextAnchor::MiddleCenter),
              "continue_but");
    return button;
}

}  // namespace

std::shared_ptr<Widgets::ProgressClassesPopup> BuildProgressClassesPopupTemplate() {
    ui::RectTransform* panel = nullptr;
    auto window = PopupWithPanel<Widgets::ProgressClassesPopup>("ProgressClassesPopup", {900, 860}, panel);
    Widgets::ProgressClassesPopup::Parts parts;
    // Centred 10 above the panel's top edge and 200 high, the hat sticks out by 110 and covers the
    // upper 90 of the panel.
    parts.hatAnimation = &Animations::BuildHatAnimation(
        Place(*panel, "Hat", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 10}, {240, 200}), {240, 200});
    parts.targetClass = &BuildClassView(*panel, "CurrentClass", {-200, -220}, 200);
    parts.nextClass = &BuildClassView(*panel, "NextClass", {200, -220}, 200);
    Picture(Place(*panel, "Arrow", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -220}, {64, 64}), "icon_chevron");
    ui::RectTransform& bar = Place(*panel, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -400}, {-160, 34});
    Tinted(bar, "pill", kBarBack, true);
    auto& slider = bar.GetGameObject().AddComponent<Widgets::CustomSlider>();
    ui::Image& fill = Tinted(Stretch(bar, "Fill"), "pill", kBarFill);
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    slider.fill = &fill;
    parts.progressSlider = &slider;
    // This text ends 550 below the top, and the continue button starts at 860 - 210 = 650.
    parts.progressText = &Label(Place(*panel, "Progress", {0, 1}, {1, 1}, {0.5f, 1}, {0, -470}, {-100, 80}),
                                52, kInk, ui::TextAnchor::MiddleCenter);
    parts.progressText->SetRichText(true);
    // Built before the continue button, so the button is the later child and is drawn over the
    // confetti.
    parts.confettiAnimation = &Animations::BuildConfettiAnimation(*panel);
    parts.continueButton = &ContinueButton(*panel);
    window->SetParts(parts);
    return window;
}

std::shared_ptr<Widgets::CongratulationClassesPopup> BuildCongratulationClassesPopupTemplate() {
    ui::RectTransform* panel = nullptr;
    auto window =
        PopupWithPanel<Widgets::CongratulationClassesPopup>("CongratulationClassesPopup", {900, 960}, panel);
    Widgets::CongratulationClassesPopup::Parts parts;
    // The emblem and the texts sit under one object so that its CanvasGroup can fade them
    // together; the confetti and the button are built on the panel and are not affected.
    ui::RectTransform& content = Stretch(*panel, "Content");
    parts.canvasGroup = &content.GetGameObject().AddComponent<ui::CanvasGroup>();
    parts.itemClass = &BuildClassView(content, "Class", {0, -230}, 300);
    parts.classesText = &Label(Place(content, "ClassName", {0, 1}, {1, 1}, {0.5f, 1}, {0, -420}, {-100, 90}),
                               64, kInk, ui::TextAnchor::MiddleCenter);
    // The description may wrap within its 200 of height: it ends 720 below the top, 30 above the
    // button at 960 - 210 = 750.
    parts.descriptionText =
        &Label(Place(content, "Description", {0, 1}, {1, 1}, {0.5f, 1}, {0, -520}, {-120, 200}), 44, kMuted,
               ui::TextAnchor::UpperCenter, kRegularFont);
    parts.descriptionText->SetRichText(true);
    parts.descriptionText->SetWordWrapping(true);
    parts.confettiAnimation = &Animations::BuildConfettiAnimation(*panel);
    parts.continueButton = &ContinueButton(*panel);
    window->SetParts(parts);
    return window;
}

std::shared_ptr<KnowledgeClassesWindow> BuildKnowledgeClassesWindowTemplate() {
    auto window = Orvanta::UI::CreateWindowTemplate<KnowledgeClassesWindow>(
        "KnowledgeClassesWindow", Orvanta::UI::WindowLayersEnum::Fullscreen);
    auto& root = ui::RequireRectTransform(*window);
    Plain(root, kBackground);
    KnowledgeClassesWindow::Parts parts;
    ui::RectTransform& header = Place(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    parts.closeButton = &IconButton(
        Place(header, "Close", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {150, 150}), "icon_back");
    // Taking 360 off the width leaves 180 free on each side, exactly where the close button ends
    // (30 + 150), so the title stays centred without running under it.
    Localized(Label(Place(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-360, 0}), 60, kInk,
                    ui::TextAnchor::MiddleCenter),
              "classes_title");
    // The height is 240 less than the area above the banner and the centre is moved down by 100,
    // so the gaps are 120 + 100 = 220 at the top and 120 - 100 = 20 at the bottom. The top gap
    // leaves room for the header, which is 200 high.
    ui::RectTransform& area = Place(AboveBanner(root), "Ladder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -100}, {-120, -240});
    Picture(area, "panel", true);
    VerticalScroll scroll = BuildVerticalScroll(area, 10, 0);
    parts.scrollRect = scroll.scroll;
    parts.content = scroll.content;
    // The cards hang on the root and not on scroll.content, so the templates take no place in the
    // list themselves.
    parts.achievedCard = &BuildCard<Widgets::ClassesAchievedCard>(root, "AchievedCard", CardKind::Achieved);
    parts.progressCard = &BuildCard<Widgets::ClassesProgressCard>(root, "ProgressCard", CardKind::Progress);
    parts.lockedCard = &BuildCard<Widgets::ClassesLockedCard>(root, "LockedCard", CardKind::Locked);
    window->SetParts(parts);
    return window;
}

}  // namespace Client::Windows
