#pragma once

#include "engine/ui/Image.h"
#include "gameplay/board/IScaleCorrectable.h"
#include "gameplay/board/IWordContainer.h"
#include "gameplay/board/WordView.h"

namespace Client::Board {

// One word of the phrase: its word view over a background shown while the word is selected. It never shows
// the wrong-word mark.
class PhraseWordViewContainer : public engine::Component, public IWordContainer, public IScaleCorrectable {
  public:
    void SetParts(engine::ui::Image* background, WordView* wordView) {
        _background = background;
        _wordView = wordView;
    }

    engine::Event<WordLetterView*>& OnLetterSelected() { return _onLetterSelected; }
    engine::Event<IWordContainer*>& OnWordFilled() { return _onWordFilled; }
    engine::Event<>& OnPlayTapSound() { return _onPlayTapSound; }

    engine::HandlerId SubscribeOnLetterSelected(std::function<void(WordLetterView*)> handler) override {
        return _onLetterSelected.Add(std::move(handler));
    }
    void UnsubscribeOnLetterSelected(engine::HandlerId id) override { _onLetterSelected.Remove(id); }
    // Never raised: a phrase word is no clue row.
    engine::HandlerId SubscribeOnSelected(std::function<void(GameplayScrollElement*)> handler) override {
        return _onSelected.Add(std::move(handler));
    }
    void UnsubscribeOnSelected(engine::HandlerId id) override { _onSelected.Remove(id); }
    engine::HandlerId SubscribeOnWordFilled(std::function<void(IWordContainer*)> handler) override {
        return _onWordFilled.Add(std::move(handler));
    }
    void UnsubscribeOnWordFilled(engine::HandlerId id) override { _onWordFilled.Remove(id); }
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

    engine::Event<WordLetterView*> _onLetterSelected;
    engine::Event<GameplayScrollElement*> _onSelected;
    engine::Event<IWordContainer*> _onWordFilled;
    engine::Event<> _onPlayTapSound;
};

}  // namespace Client::Board
