/*
 * Turns an ordinary board window into the tutorial window. The key and clue row templates are
 * first swapped for the tutorial kinds, then the panels, the progress bar, the background and the
 * finger are built as extra objects on the board. What the steps look up is announced under an id,
 * and the rest is handed to the window in one set of parts at the end. A board without the
 * expected keyboard, hint button or templates raises an error instead of giving a half-built
 * window.
 */
#include "tutorials/views/TutorialWindowTemplate.h"

#include <string>
#include <vector>

#include "engine/errors/Errors.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "keyboard/view/KeyboardCreatorHelper.h"
#include "keyboard/view/KeyboardView.h"
#include "tutorials/module/TutorialInputHandler.h"
#include "tutorials/module/TutorialObject.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/views/ClientTutorialFinger.h"
#include "tutorials/views/TutorShadowController.h"
#include "tutorials/views/TutorialBackgroundWithVoid.h"
#include "tutorials/views/TutorialGameplayScrollElement.h"
#include "tutorials/views/TutorialHelpPanel.h"
#include "tutorials/views/TutorialLetterButton.h"
#include "tutorials/views/TutorialProgress.h"
#include "ui/templates/TemplateParts.h"

namespace Client::UI::Tutorial {

namespace {

namespace ui = engine::ui;
using namespace Orvanta::UI::Templates;
using ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardCreatorHelper;
using ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView;
using ClientMigration::Scripts::UI::Elements::Keyboard::LetterButton;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel;
using ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress;
using Scripts::Data::Tutorials::ATutorialStep;
using Scripts::Tutorials::TutorialBackgroundWithVoid;
using Scripts::Tutorials::TutorShadow;

constexpr float kFar = 10000;  // how far the dims around the cut-out reach

// The component's place on its object taken by one of the derived kind, with the same parts.
template <class TDerived, class TBase>
TDerived& Replace(TBase& original) {
    // The new component is built from the original, so the original must still exist here and is
    // destroyed afterwards. Whoever holds the original has to be given the returned one, as both
    // callers below do.
    TDerived& replacement =
        original.GetGameObject().template AddComponent<TDerived>(static_cast<const TBase&>(original));
    engine::Destroy(original);
    return replacement;
}

// Marks the object with the id under which the tutorial steps find it.
void Announce(engine::GameObject& object, const char* id) {
    object.AddComponent<Orvanta::Tutorials::TutorialObject>(id);
}

// Takes the object out of its parent's automatic layout, so it keeps the place and size given to
// it.
ui::RectTransform& Loose(ui::RectTransform& rect) {
    IgnoreLayout(rect);
    return rect;
}

void UseTutorialKeys(KeyboardView& keyboard) {
    auto* creator = keyboard.GetGameObject().GetComponent<KeyboardCreatorHelper>();
    // The path must match the names in the keyboard's object tree. A missing object, key or
    // creator is caught below before anything is changed.
    engine::Transform* keyObject = keyboard.GetGameObject().GetTransform().Find("Templates/Key");
    auto* key = keyObject ? keyObject->GetGameObject().GetComponent<LetterButton>() : nullptr;
    if (!creator || !key)
        throw engine::InvalidOperationError("The tutorial window's keyboard has no key template.");
    // Added to the template's own object, so that the tutorial key can fade itself through it.
    auto& group = key->GetGameObject().AddComponent<ui::CanvasGroup>();
    auto& tutorialKey = Replace<TutorialLetterButton>(*key);
    tutorialKey.SetCanvasGroup(group);
    // The creator has to be given the new template, as the key it was set up with has just been
    // destroyed.
    creator->SetLetterTemplate(tutorialKey);
}

void UseTutorialRows(Windows::TutorialWindow& window) {
    engine::Transform* templates = window.GetGameObject().GetTransform().Find("Templates");
    std::vector<Board::GameplayScrollElement*> rows;
    // Without a "Templates" object the loop does not run, and the empty list fails the check
    // below.
    for (int i = 0; templates && i < templates->ChildCount(); ++i)
        if (auto* row = templates->GetChild(i).GetGameObject().GetComponent<Board::GameplayScrollElement>())
            rows.push_back(row);
    // Exactly two rows are needed, because they are told apart by child order: the first becomes
    // the default row and the second the big one. Swapping the children would swap the roles.
    if (rows.size() != 2)
        throw engine::InvalidOperationError("The tutorial window has no clue row templates.");
    auto& defaultRow = Replace<TutorialGameplayScrollElement>(*rows[0]);
    auto& bigRow = Replace<TutorialGameplayScrollElement>(*rows[1]);
    window.SetRowTemplates(defaultRow, bigRow);
}

// Hides by alpha alone. The object stays active, so a later fade of the group is enough to show
// it.
ui::CanvasGroup& HiddenGroup(ui::RectTransform& rect) {
    auto& group = rect.GetGameObject().AddComponent<ui::CanvasGroup>();
    group.SetAlpha(0);
    return group;
}

// The dim in four parts around the cut-out, which they follow.
void DimAround(ui::RectTransform& cutout, engine::Color dim) {
    // The parts above and below are 10000 wide and centred, so they cover the corners too. The
    // side parts are anchored to the cut-out's full height with nothing added: a cut-out 200 high
    // gets side parts 200 high. The four therefore meet without overlapping, which would show as
    // darker bands in a translucent colour.
    Plain(Place(cutout, "Above", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {kFar, kFar}), dim);
    Plain(Place(cutout, "Below", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0}, {kFar, kFar}), dim);
    Plain(Place(cutout, "Left", {0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {kFar, 0}), dim);
    Plain(Place(cutout, "Right", {1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {kFar, 0}), dim);
}

// Gives back the plain dim's image through fillImage, since the input handler needs it later.
TutorialBackgroundWithVoid& BuildBackground(ui::RectTransform& root, const TutorialWindowTemplateSettings& s,
                                            ui::Image*& fillImage) {
    ui::RectTransform& base = Loose(Stretch(root, "TutorialBackground"));
    auto& baseGroup = base.GetGameObject().AddComponent<ui::CanvasGroup>();
    ui::RectTransform& fill = Stretch(base, "Fill");
    auto& fillGroup = fill.GetGameObject().AddComponent<ui::CanvasGroup>();
    fillImage = &Plain(fill, s.dim);
    ui::RectTransform& withVoid = Stretch(base, "WithCutout");
    auto& voidGroup = withVoid.GetGameObject().AddComponent<ui::CanvasGroup>();
    // The cut-out starts without size, so the parts above and below meet at the middle and leave
    // no hole until it is given one.
    ui::RectTransform& cutout = At(withVoid, "Cutout", {0.5f, 0.5f}, {0, 0}, {0, 0});
    DimAround(cutout, s.dim);
    auto& background = base.GetGameObject().AddComponent<TutorialBackgroundWithVoid>(
        TutorialBackgroundWithVoid::Parts{&cutout, &baseGroup, &voidGroup, &fillGroup});
    // The component's starting visibility of 0 has not reached the groups yet; this call sets the
    // plain dim to alpha 1 and the cut-out drawing to 0.
    background.SetVoidVisibility(0);
    base.GetGameObject().SetActive(false);
    return background;
}

TutorShadow& BuildHintShadow(ui::RectTransform& hint, const TutorialWindowTemplateSettings& s) {
    ui::Image& image = Plain(Stretch(hint, "TutorialShadow"), s.hintShadow);
    // The shadow lies over the hint button and must let taps through to it.
    image.SetRaycastTarget(false);
    auto& shadow = image.GetGameObject().AddComponent<TutorShadow>(std::vector<ui::Graphic*>{&image});
    // The image has its colour by now, so the call records that alpha before setting 0. With the
    // default settings it is 150 of 255, about 0.59, and showing the shadow returns to it.
    shadow.Controller().SetVisible(false, false, 0);
    return shadow;
}

void BuildHelpPanel(ui::RectTransform& parent, const char* id, engine::Vector2 anchor, engine::Vector2 pivot,
                    engine::Vector2 position, float width, const TutorialWindowTemplateSettings& s) {
    // Both anchors are the same point, so the panel keeps its given width and height whatever the
    // size of its parent.
    ui::RectTransform& rect = Loose(
        Place(parent, std::string("Help_") + id, anchor, anchor, pivot, position, {width, s.helpHeight}));
    auto& group = HiddenGroup(rect);
    Tinted(rect, "panel", s.panel, true);
    ui::Text& text = WrappedLabel(Stretch(rect, "Text", 28), s.helpTextSize, kInk);
    auto& panel = rect.GetGameObject().AddComponent<TutorialHelpPanel>(group, text);
    // The group has alpha 0 already; this call also stops it from taking touches.
    panel.SetActive(false);
    Announce(rect.GetGameObject(), id);
}

void BuildProgress(ui::RectTransform& root, float topPanelHeight, const TutorialWindowTemplateSettings& s) {
    const engine::Vector2 size{460, 64};
    // The bar is set down by half the height that the top panel has over it: a panel 164 high
    // gives (164 - 64) / 2 = 50.
    ui::RectTransform& rect =
        Loose(At(root, "TutorialProgress", {0.5f, 1}, {0, -(topPanelHeight - size.y) / 2}, size));
    auto& group = HiddenGroup(rect);
    Tinted(rect, "pill", s.progressTrack, true).SetRaycastTarget(false);
    ui::Image& fill = Tinted(Stretch(rect, "Fill", 6), "pill", s.accent);
    // The fill amount set by TutorialProgress shows as a length because the picture is of the
    // filled type, growing from the left.
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(ui::OriginHorizontal::Left));
    fill.SetRaycastTarget(false);
    ui::Text& text =
        Label(Stretch(rect, "Text"), 40, TutorialProgress::COLOR_WHITE, ui::TextAnchor::MiddleCenter);
    ui::RectTransform& check = At(rect, "Check", {0.5f, 0.5f}, {0, 0}, {56, 56});
    Picture(check, "icon_check").SetRaycastTarget(false);
    // SetCompletedProgress switches the mark on at the end of the lesson.
    check.GetGameObject().SetActive(false);
    auto& progress = rect.GetGameObject().AddComponent<TutorialProgress>(
        TutorialProgress::Parts{&fill, &text, &group, &check});
    // Brings the number and the fill into step with each other, at "0" and empty.
    progress.SetProgress(0);
    Announce(rect.GetGameObject(), ATutorialStep::PROGRESS_ID);
}

// What the window needs from the start panel once it is built: the group to show it by and the
// button that starts the lesson.
struct StartPanel {
    ui::CanvasGroup* group;
    ui::Button* button;
};

StartPanel BuildStartPanel(ui::RectTransform& root, const TutorialWindowTemplateSettings& s) {
    ui::RectTransform& rect = Loose(At(root, "TutorialStartPanel", {0.5f, 0.5f}, {0, 60}, {900, 600}));
    auto& group = HiddenGroup(rect);
    Tinted(rect, "panel", s.panel, true).SetRaycastTarget(false);
    // The title is stretched across the panel, and a negative width is taken off it: 900 - 80 =
    // 820, or 40 free on each side. The text below works alike, with 800.
    Localized(Label(Place(rect, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -48}, {-80, 80}), 58, kInk,
                    ui::TextAnchor::MiddleCenter),
              "tutorial_start_title");
    Localized(WrappedLabel(Place(rect, "Text", {0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-100, 230}), 42, kInk),
              "tutorial_start_text");
    // PlateButton makes the caption itself and hands it back through this pointer, so that it can
    // be localized.
    ui::Text* caption = nullptr;
    ui::Button& button =
        PlateButton(Place(rect, "Start", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 48}, {560, 140}), s.accent,
                    &caption, 52, engine::Color::White());
    Localized(*caption, "tutorial_start_button");
    return {&group, &button};
}

Tutor::ClientTutorialFinger& BuildFinger(ui::RectTransform& root) {
    // Its tip, near the picture's upper left, is the point it is placed at.
    ui::RectTransform& rect =
        Loose(Place(root, "TutorialFinger", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.22f, 0.92f}, {0, 0}, {150, 150}));
    auto& group = HiddenGroup(rect);
    // The finger lies over the key it points at and must not catch the press meant for that key.
    group.SetBlocksRaycasts(false);
    Picture(rect, "tutorial_finger").SetRaycastTarget(false);
    return rect.GetGameObject().AddComponent<Tutor::ClientTutorialFinger>(group);
}

}  // namespace

// The parts are built in an order their uses require: templates first, then the objects on the
// board, and the set of parts last, when every pointer in it is known.
std::shared_ptr<Windows::TutorialWindow> BuildTutorialWindow(const Windows::GameWindowTemplateSettings& board,
                                                             const TutorialWindowTemplateSettings& settings) {
    std::shared_ptr<Windows::TutorialWindow> window = Windows::BuildTutorialWindowTemplate(board);
    ui::RectTransform& root = ui::RequireRectTransform(*window);
    KeyboardView* keyboard = window->KeyboardView();
    auto* hint = window->BoosterButton();
    if (!keyboard || !hint)
        throw engine::InvalidOperationError("The tutorial window's board has no keyboard or hint button.");
    // The templates are swapped before the window is opened and its keyboard initialized, so the
    // keys and rows made from them are of the tutorial kinds.
    UseTutorialKeys(*keyboard);
    UseTutorialRows(*window);

    ui::RectTransform& keyboardRect = ui::RequireRectTransform(*keyboard);
    // The help panels need the area around the phrase, not the phrase itself. The cast relies on
    // the phrase having a parent with a rectangle.
    auto& phraseArea = *static_cast<ui::RectTransform*>(window->Phrase().GetTransform().Parent());
    Announce(keyboard->GetGameObject(), ATutorialStep::KEYBOARD_ID);
    Announce(phraseArea.GetGameObject(), ATutorialStep::PHRASE_ID);
    Announce(hint->GetGameObject(), ATutorialStep::HINT_ID);

    TutorShadow& shadow = BuildHintShadow(ui::RequireRectTransform(*hint), settings);
    const float margin = 24;
    // Anchored to the keyboard's top edge with its pivot at its own bottom, the panel stands 24
    // above the keys.
    BuildHelpPanel(keyboardRect, ATutorialStep::HELP_KEYBOARD, {0.5f, 1}, {0.5f, 0}, {0, margin},
                   settings.helpWidth, settings);
    // The narrower panel starts 24 in from the keyboard's left edge; the default width of 860
    // gives 645.
    BuildHelpPanel(keyboardRect, ATutorialStep::HELP_KEYBOARD_LEFT, {0, 1}, {0, 0}, {margin, margin},
                   settings.helpWidth * 0.75f, settings);
    BuildHelpPanel(phraseArea, ATutorialStep::HELP_PHRASE, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                   settings.helpWidth, settings);
    // Here the pivot is at the top, so the panel hangs 24 below the phrase area.
    BuildHelpPanel(phraseArea, ATutorialStep::HELP_PHRASE_UNDER, {0.5f, 0}, {0.5f, 1}, {0, -margin},
                   settings.helpWidth, settings);
    BuildProgress(root, board.topPanelHeight, settings);
    const StartPanel start = BuildStartPanel(root, settings);
    // Set by BuildBackground, which must therefore run before the input handler takes the image by
    // reference.
    ui::Image* fillImage = nullptr;
    TutorialBackgroundWithVoid& background = BuildBackground(root, settings, fillImage);
    Tutor::ClientTutorialFinger& finger = BuildFinger(root);
    auto& input =
        window->GetGameObject().AddComponent<Orvanta::Tutorials::UI::CanvasElements::TutorialInputHandler>(
            start.button, *fillImage);

    Windows::TutorialWindow::TutorialParts parts;
    parts.backgroundWithVoid = &background;
    parts.hintShadow = &shadow;
    parts.inputHandler = &input;
    parts.finger = &finger;
    parts.startPopupCg = start.group;
    parts.phraseRectTransform = &phraseArea;
    parts.startTutorialButton = start.button;
    window->SetTutorialParts(parts);
    return window;
}

}  // namespace Client::UI::Tutorial
