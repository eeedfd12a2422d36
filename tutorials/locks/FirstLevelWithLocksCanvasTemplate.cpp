/*
 * Builds the lock pop-up in code: a transparent dimming layer, four panels that each draw a small
 * three-cell board, and one continue button. Panel and Cell turn a PanelArt description into the
 * drawing, and BuildCanvas joins the parts and hands them to the canvas component. Registration
 * stores the builder under the resource path, so it has to happen before the pop-up is spawned
 * from that path.
 */
#include "tutorials/locks/FirstLevelWithLocksCanvasTemplate.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "gametools/GameConstants.h"
#include "tutorials/locks/FirstLevelWithLocksCanvas.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Scripts::Tutorials::LockTypes {
namespace {

namespace ui = engine::ui;
namespace Colors = GameConstants::Colors;
using namespace Orvanta::UI::Templates;
using Orvanta::Tutorials::UI::CanvasElements::TutorialBackground;
using Orvanta::Tutorials::UI::CanvasElements::TutorialInputHandler;
using LockType = Scripts::Data::LockType;

// Sizes are in units of the 1080 by 1920 reference set in BuildCanvas. Neighbouring cells are 150
// + 18 = 168 apart from centre to centre.
constexpr float kCell = 150;
constexpr float kCellGap = 18;
const engine::Color kLockedCell = engine::Color::FromBytes(0xE7, 0xEF, 0xF9);
const engine::Color kOpenCell = engine::Color::White();
const engine::Color kLockMark = engine::Color::FromBytes(0x8F, 0xA4, 0xC0);

// The two flags choose the drawing of the locked cell: twoNeighbours gives two dots instead of one
// and fills the right cell, question adds the mark in the corner.
struct PanelArt {
    const char* name;
    const char* textKey;
    bool twoNeighbours;
    bool question;
};

// One cell of the drawing: a white cell with its letter (none when empty), or a locked cell with its padlock,
// the dots of the neighbours it waits for and, for the question kinds, the covered letter number.
void Cell(ui::RectTransform& row, const std::string& name, float x, const char* letter,
          const PanelArt* lock) {
    ui::RectTransform& cell = At(row, name, {0.5f, 0.5f}, {x, 0}, {kCell, kCell});
    Tinted(Stretch(cell, "Shadow", {0, -5}, {0, -5}), "board_cell", Colors::GAMEPLAY_GRAY_SHADOW, true);
    Tinted(cell, "board_cell", lock ? kLockedCell : kOpenCell, true);
    // A null lock means an open cell. Its letter may be empty but not null, since the first
    // character is read; a locked cell never reads the letter.
    if (!lock) {
        if (*letter)
            Label(Stretch(cell, "Letter"), 84, Colors::GAMEPLAY_WORD_LETTER_VIEW_BLACK,
                  ui::TextAnchor::MiddleCenter)
                .SetText(letter);
        return;
    }
    Tinted(At(cell, "Padlock", {0.5f, 0.5f}, {0, 12}, {60, 70}), "board_lock", kLockMark);
    const float dot = 18;
    // With a cell of 150 this is -75 + 26 = -49, below the padlock. Two dots sit at -18 and 18,
    // and being 18 wide they leave a gap of one dot between them.
    const float dotY = -kCell / 2 + 26;
    if (lock->twoNeighbours) {
        Tinted(At(cell, "LeftDot", {0.5f, 0.5f}, {-dot, dotY}, {dot, dot}), "board_circle", kLockMark);
        Tinted(At(cell, "RightDot", {0.5f, 0.5f}, {dot, dotY}, {dot, dot}), "board_circle", kLockMark);
    } else {
        Tinted(At(cell, "Dot", {0.5f, 0.5f}, {0, dotY}, {dot, dot}), "board_circle", kLockMark);
    }
    if (lock->question) {
        ui::RectTransform& mark = At(cell, "Question", {1, 1}, {-6, -6}, {54, 54});
        Tinted(mark, "board_circle", kLockMark);
        Tinted(Stretch(mark, "Mark", 12), "board_question", engine::Color::White());
    }
}

// A panel of one kind: the title, three cells whose middle one is locked (waiting for its left neighbour, or
// for both), and the explanation.
engine::GameObject& Panel(ui::RectTransform& parent, const PanelArt& art) {
    ui::RectTransform& panel = At(parent, art.name, {0.5f, 0.5f}, {0, 40}, {920, 980});
    Picture(panel, "panel", true);
    ui::Text& title = Label(Place(panel, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 90}), 60, kInk,
                            ui::TextAnchor::MiddleCenter);
    title.SetBestFit(ui::Text::kBestFitShare);
    Localized(title, "lock_tutor_title");
    ui::RectTransform& row =
        Place(panel, "Board", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -190}, {3 * kCell, kCell});
    // Cells are placed from the middle of the row, at -168, 0 and 168.
    Cell(row, "Left", -(kCell + kCellGap), "Q", nullptr);
    Cell(row, "Locked", 0, "", &art);
    // With one neighbour to wait for, the right cell stays blank, so the drawing shows that the
    // left letter alone matters.
    Cell(row, "Right", kCell + kCellGap, art.twoNeighbours ? "Z" : "", nullptr);
    ui::Text& text =
        WrappedLabel(Place(panel, "Text", {0, 1}, {1, 1}, {0.5f, 1}, {0, -400}, {-120, 330}), 46, kInk);
    text.SetBestFit(ui::Text::kBestFitShare);
    Localized(text, art.textKey);
    return panel.GetGameObject();
}

void BuildCanvas(engine::GameObject& root) {
    // Added first, because the background, the panels and the button are all laid out under this
    // rectangle.
    auto& rect = root.AddComponent<ui::RectTransform>();
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    auto& scaler = root.AddComponent<ui::CanvasScaler>();
    scaler.SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    // At this reference width the 920 wide panels leave 80 on each side.
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetScreenMatchMode(ui::ScreenMatchMode::Expand);
    root.AddComponent<ui::GraphicRaycaster>();

    // Starts fully transparent, so the fade to the dimmed alpha begins from the plain game view.
    // The same image goes to the background, which fades it, and to the input handler below.
    ui::Image& dim = Plain(Stretch(rect, "Background"), engine::Color::Black().WithAlpha(0));
    dim.SetRaycastTarget(false);
    auto& background = dim.GetGameObject().AddComponent<TutorialBackground>(dim);

    FirstLevelWithLocksCanvas::Panels panels;
    // All four panels are built for each pop-up; Initialize then leaves one of them active. The
    // flags are twoNeighbours, then question.
    panels.oneLockGroup = &Panel(rect, {"OneLock", "lock_tutor_one_letter", false, false});
    panels.oneLockAndQuestionGroup =
        &Panel(rect, {"OneLockAndQuestion", "lock_tutor_one_letter_question", false, true});
    panels.twoLockGroup = &Panel(rect, {"TwoLocks", "lock_tutor_two_letters", true, false});
    panels.twoLockAndQuestionGroup =
        &Panel(rect, {"TwoLocksAndQuestion", "lock_tutor_two_letters_question", true, true});

    // One button serves all the panels. It hangs on the root and not in a panel, so hiding a panel
    // does not hide it and HideAll switches it off separately.
    ui::Text* label = nullptr;
    panels.buttonContinue =
        &PlateButton(At(rect, "Continue", {0.5f, 0.5f}, {0, -335}, {560, 150}),
                     Colors::GAMEPLAY_GREEN_CIRCLE_COMPLETED, &label, 60, engine::Color::White());
    Localized(*label, "continue_but");
    // Not pressable at first, because a press before the dimming has ended must not continue.
    panels.buttonContinue->SetInteractable(false);

    FirstLevelWithLocksCanvas::Parts parts;
    parts.canvas = &canvas;
    parts.background = &background;
    // The handler needs both the button and the dimming image, so it is added after them. The
    // canvas component comes last, as it takes pointers to everything built above; those objects
    // belong to the tree under root.
    parts.inputHandler = &root.AddComponent<TutorialInputHandler>(panels.buttonContinue, dim);
    root.AddComponent<FirstLevelWithLocksCanvas>(parts, panels);
}

}  // namespace

void RegisterFirstLevelWithLocksCanvasTemplate() {
    engine::Resources::RegisterTemplate(kFirstLevelWithLocksCanvasPath, &BuildCanvas);
}

}  // namespace Client::Scripts::Tutorials::LockTypes
