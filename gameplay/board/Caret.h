#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Client::Board {

class WordLetterView;

// The blinking bar inside the current cell: left of centre in an empty cell, right of the letter in a
// filled one.
class Caret : public engine::Component {
  public:
    void SetImage(engine::ui::Image* image) { _image = image; }

    // A complete cell only hides the bar. Otherwise the caret moves into the cell, to the side its symbol
    // calls for, and shows.
    void SetToLetter(WordLetterView& letterView);
    // Places the caret inside the rectangle without changing its parent.
    void CorrectCaretPosition(const engine::ui::RectTransform& rect, bool isLetterEmpty);
    // The endless blink: the bar's alpha to 0 in 0.75 s, each loop from the start.
    void StartAnimation();
    void KillTween();

    engine::ui::Image& Image() const { return *_image; }
    bool IsBlinking() const { return _caretTween.IsActive(); }

  protected:
    void OnDestroy() override { KillTween(); }

  private:
    void PlaceIn(const engine::ui::RectTransform& rect, bool isLetterEmpty);

    engine::Ref<engine::ui::Image> _image;
    engine::Tween _caretTween;
};

}  // namespace Client::Board
