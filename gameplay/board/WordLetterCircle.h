#pragma once

#include "engine/object/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/IScaleCorrectable.h"

namespace Client::Board {

// The number layer of a cell: a small circle with the letter's number, and the solved animation's tick and
// expanding ring.
class WordLetterCircle : public engine::Component, public IScaleCorrectable {
  public:
    struct Parts {
        engine::ui::Image* circleShadow = nullptr;
        engine::ui::Image* circleBackground = nullptr;
        engine::ui::Image* circleFrame = nullptr;
        engine::ui::Text* letterIndexText = nullptr;
        engine::GameObject* crossIcon = nullptr;
        engine::ui::Image* additionalCircleForCompleteAnimation = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetIndex(int number);
    void Highlight();
    // Only a shown circle of an unsolved letter turns white.
    void UnHighlight(bool isComplete);
    // The solved look: green circle, the tick in place of the number.
    void PrepareForAnimation();
    // Stops the solved animation; the number is back at full size.
    void Reset();
    // Grows the circle in 0.2 s, swells and fades the ring (0.5 s and 0.8 s), and after 1 s more shrinks the
    // circle to nothing in 0.5 s: 2.5 s in all. Cancelling kills it.
    engine::Task<> AnimateCompleteAsync(engine::CancellationToken token);
    void CorrectSizeIfRequired(float scaleFactor) override;

    engine::ui::Image& CircleShadow() const { return *_circleShadow; }
    engine::ui::Image& CircleBackground() const { return *_circleBackground; }
    engine::ui::Image& CircleFrame() const { return *_circleFrame; }
    engine::ui::Text& LetterIndexText() const { return *_letterIndexText; }
    engine::GameObject& CrossIcon() const { return *_crossIcon; }
    engine::ui::Image& Ring() const { return *_additionalCircleForCompleteAnimation; }

  protected:
    void OnDestroy() override { _sequence.Kill(); }

  private:
    engine::Ref<engine::ui::Image> _circleShadow;
    engine::Ref<engine::ui::Image> _circleBackground;
    engine::Ref<engine::ui::Image> _circleFrame;
    engine::Ref<engine::ui::Text> _letterIndexText;
    engine::Ref<engine::GameObject> _crossIcon;
    engine::Ref<engine::ui::Image> _additionalCircleForCompleteAnimation;
    engine::Sequence _sequence;
};

}  // namespace Client::Board
