#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/board/IScaleCorrectable.h"

namespace Client::Board {

// The letter layer of a cell: background, shadow, the normal and the highlighted border, the question mark
// and the letter.
class WordLetterCell : public engine::Component, public IScaleCorrectable {
  public:
    struct Parts {
        engine::ui::Image* background = nullptr;
        engine::ui::Image* shadow = nullptr;
        engine::ui::Image* lineFrame = nullptr;
        engine::ui::Image* breakLineFrame = nullptr;
        engine::ui::Image* questionIcon = nullptr;
        engine::ui::Text* letter = nullptr;
    };
    void SetParts(const Parts& parts);

    // The text shows the symbol upper-cased; the question mark goes.
    void SetSymbolText(char16_t symbol);
    // The text only.
    void FillSymbolAfterComplete(char16_t symbol);
    // The text is cleared and the question mark shown.
    void RemoveSymbol();
    void SetComplete();
    void Highlight(bool isComplete);
    void UnHighlight(bool isEmpty, bool isComplete);
    void DisableQuestionIcon();
    // Only the character remains.
    void DisableElementsForSpecialSymbol();
    void SetTextToLeftAlignment();
    void SetLetterColor(engine::Color color);
    void CorrectSizeIfRequired(float scaleFactor) override;

    engine::ui::Image& Background() const { return *_background; }
    engine::ui::Image& Shadow() const { return *_shadow; }
    engine::ui::Image& LineFrame() const { return *_lineFrame; }
    engine::ui::Image& BreakLineFrame() const { return *_breakLineFrame; }
    engine::ui::Image& QuestionIcon() const { return *_questionIcon; }
    engine::ui::Text& Letter() const { return *_letter; }

  private:
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _shadow;
    engine::Ref<engine::ui::Image> _lineFrame;
    engine::Ref<engine::ui::Image> _breakLineFrame;
    engine::Ref<engine::ui::Image> _questionIcon;
    engine::Ref<engine::ui::Text> _letter;
};

// Shows or hides the object a component sits on.
void SetShown(const engine::Component& component, bool shown);
bool IsShown(const engine::Component& component);

}  // namespace Client::Board
