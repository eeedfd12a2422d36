/*
 * Passes the word view's events on as the container's own, naming itself as the filled word, and
 * shows selection through the background.
 */
#include "gameplay/board/PhraseWordViewContainer.h"

#include "gametools/ElementSizeHelper.h"

namespace Client::Board {

// Adds handlers on each call, so call it once per container.
void PhraseWordViewContainer::Init(const Scripts::Data::WordData& wordData) {
    _wordView->Init(wordData, Windows::ElementSizeHelper::ScaleFactor());
    _wordView->OnLetterSelected().Add([this](WordLetterView* cell) { _onLetterSelected(cell); });
    _wordView->OnPlayTapSound().Add([this] { _onPlayTapSound(); });
    _wordView->OnWordFilled().Add([this] { _onWordFilled(this); });
}

engine::Task<> PhraseWordViewContainer::AnimateWordFilledAsync() {
    _wordView->AnimateWordFilledAsync().Forget();
    co_return;
}

void PhraseWordViewContainer::Highlight() {
    SetShown(*_background, true);
}

void PhraseWordViewContainer::UnHighlight() {
    SetShown(*_background, false);
}

// Works from the current height, so repeated calls compound: 80 at 1.25 becomes 100, then 125.
// LevelPhraseView applies it to the template, before Init runs on the words.
void PhraseWordViewContainer::CorrectSizeIfRequired(float scaleFactor) {
    if (scaleFactor <= 1)
        return;
    engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(*this);
    rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, rect.GetRect().height * scaleFactor);
    Windows::ElementSizeHelper::ScaleOffsets(_background->GetRectTransform(), scaleFactor);
}

}  // namespace Client::Board
