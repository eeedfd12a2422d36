#pragma once

#include "engine/ui/Image.h"
#include "gameplay/board/IScaleCorrectable.h"
#include "gameplay/board/WordContainerEvents.h"
#include "gameplay/board/WordView.h"

namespace Client::Board {

// One word of the phrase: its word view over a background shown while the word is selected. It never shows
// the wrong-word mark, and never raises the selected event: a phrase word is no clue row.
class PhraseWordViewContainer : public engine::Component,
                                public WordContainerEvents,
                                public IScaleCorrectable {
  public:
    void SetParts(engine::ui::Image* background, WordView* wordView) {
        _background = background;
        _wordView = wordView;
    }

    WordView& GetWordView() const override { return *_wordView; }
    // Starts the cells' animations and completes at once.
    engine::Task<> AnimateWordFilledAsync() override;
    void EnableRedHighlight() override {}
    void Highlight() override;
    void UnHighlight() override;
    void ResetProgress(const Scripts::Data::WordData& wordData) override {
        _wordView->ResetProgress(wordData);
    }
    void CorrectSizeIfRequired(float scaleFactor) override;

    // Builds the word view at the screen's scale factor and relays its events.
    void Init(const Scripts::Data::WordData& wordData);

    const std::vector<WordLetterView*>& AnswerLetterViews() const { return _wordView->LetterViews(); }
    engine::ui::Image& Background() const { return *_background; }

  protected:
    void OnDestroy() override { _onPlayTapSound.RemoveAll(); }

  private:
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<WordView> _wordView;
};

}  // namespace Client::Board
