/*
 * Ties together a row's word list, the transform the words sit in and the layout element that sets
 * the row's height. LevelPhraseView corrects one template, clones it for each row and fills the
 * clone's list.
 */
#pragma once

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/IScaleCorrectable.h"

namespace Client::Board {

class PhraseWordViewContainer;

// One row of the phrase: its words side by side.
class LevelPhraseRow : public engine::Component, public IScaleCorrectable {
  public:
    void SetParts(engine::ui::RectTransform* content, engine::ui::LayoutElement* layoutElement) {
        _content = content;
        _layoutElement = layoutElement;
    }

    std::vector<PhraseWordViewContainer*>& WordsContainers() { return _wordsContainers; }
    engine::ui::RectTransform& Content() const { return *_content; }
    engine::ui::LayoutElement& RowLayoutElement() const { return *_layoutElement; }
    // Scales the current height in place, so repeated calls compound: 100 at 1.2 becomes 120, then
    // 144.
    void CorrectSizeIfRequired(float scaleFactor) override {
        if (scaleFactor > 1)
            _layoutElement->SetMinHeight(_layoutElement->MinHeight() * scaleFactor);
    }

  private:
    // The row's own children.
    std::vector<PhraseWordViewContainer*> _wordsContainers;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
};

}  // namespace Client::Board
