/*
 * Gathers the parts of a tutorial canvas so that a tutorial can reach them from the one component
 * it spawned. The parts are handed over once, at construction, and read back through the
 * accessors. Canvas() is also what the canvas manager uses to set the sorting order on a spawned
 * copy.
 */
#pragma once

#include "engine/object/Object.h"
#include "tutorials/module/ATutorialCanvas.h"
#include "tutorials/module/TutorialBackground.h"
#include "tutorials/module/TutorialFinger.h"
#include "tutorials/module/TutorialInputHandler.h"

namespace Orvanta::Tutorials {

// The module's canvas with its background, input handler and finger; the game's canvases derive from it.
class TutorialCanvas : public ATutorialCanvas {
  public:
    // Named fields keep the four pointers from being mixed up; one left out stays null.
    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        UI::CanvasElements::TutorialBackground* background = nullptr;
        UI::CanvasElements::TutorialInputHandler* inputHandler = nullptr;
        UI::CanvasElements::TutorialFinger* finger = nullptr;
    };
    TutorialCanvas() = default;
    explicit TutorialCanvas(const Parts& parts)
        : _canvas(parts.canvas),
          _background(parts.background),
          _inputHandler(parts.inputHandler),
          _finger(parts.finger) {}

    // Null when the part was not given, so check before use; the manager skips the sorting order
    // in that case.
    engine::ui::Canvas* Canvas() const override { return _canvas.Get(); }
    UI::CanvasElements::TutorialBackground* Background() const { return _background.Get(); }
    UI::CanvasElements::TutorialInputHandler* InputHandler() const { return _inputHandler.Get(); }
    UI::CanvasElements::TutorialFinger* Finger() const { return _finger.Get(); }

  private:
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<UI::CanvasElements::TutorialBackground> _background;
    engine::Ref<UI::CanvasElements::TutorialInputHandler> _inputHandler;
    engine::Ref<UI::CanvasElements::TutorialFinger> _finger;
};

}  // namespace Orvanta::Tutorials
