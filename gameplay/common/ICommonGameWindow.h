#pragma once

#include <cstdint>
#include <string>

#include "User.pb.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/board/GameplayScrollElement.h"
#include "gameplay/board/IWordContainer.h"
#include "gameplay/board/IWordsContainer.h"
#include "gameplay/board/WordLetterView.h"
#include "gameplay/common/IGameWindow.h"

namespace Client::GameLifecycle::Data {

// The game screen as the play of a level uses it: the events of the board and the operations that change it.
// The screens implement it.
class ICommonGameWindow : public IGameWindow {
  public:
    using FontSize = com::orvanta::quintavo::FontSize;

    // A word has a letter in every cell and no lock; the second argument is the group that holds it (the
    // clue list or the phrase).
    virtual engine::Event<Board::IWordContainer*, Board::IWordsContainer*>& OnWordFilled() = 0;
    virtual engine::Event<Board::WordLetterView*>& OnLetterSelected() = 0;
    virtual engine::Event<Board::IWordContainer*>& OnWordSelected() = 0;
    virtual engine::Event<FontSize>& OnFontChanged() = 0;
    virtual engine::Event<Board::GameplayScrollElement*>& OnScrollSelected() = 0;
    virtual engine::Event<>& OnPlaySoundLetterClicked() = 0;
    virtual engine::Event<>& OnPlaySoundForWordSelected() = 0;

    // True, changing nothing, when no cell carries the number; false when its letter is solved.
    virtual bool SetLetterSymbol(int32_t number, const std::string& letter) = 0;
    // False when no cell carries the number or none held a letter; true, changing nothing, when it is solved.
    virtual bool RemoveLetterSymbol(int32_t number) = 0;
    virtual void SetLetterViewsComplete(int32_t number) = 0;
    virtual void HighlightAllLetterWithIndex(int32_t number) = 0;
    virtual void UnHighlightAllLetterWithIndex(int32_t number) = 0;
    virtual void CorrectCaretPosition(const engine::ui::RectTransform& rect, bool isLetterEmpty) = 0;
    // Clears the wrong-word mark of every clue row that is solved or no longer filled.
    virtual void DisableRedHighlightIfRequired() = 0;
    virtual void ResetProgress(const Scripts::Data::DefaultLevelData& levelData) = 0;
    virtual void ChangeFontOnScrollElements(FontSize size) = 0;
    virtual void ScrollToTopInstantly() = 0;
    virtual void UnHighlightAfterWin(int32_t number) = 0;
    virtual void SetGraphicsRaycasterEnabled(bool enabled) = 0;

    virtual engine::ui::Button* SettingsButton() const = 0;
    virtual engine::ui::Button* HintButton() const = 0;
    // The hint button's background and badge frame (only while it is interactable), also kept as the colours
    // its pulse ends with.
    virtual void SetHintButtonColors(engine::Color background, engine::Color badgeFrame) = 0;
    // The hint button's cooldown pulse in the given colours; it ends in the colours last set.
    virtual engine::Task<> PulseHintButtonAsync(engine::Color background, engine::Color badgeFrame) = 0;
    // The free-hint offer's badge text.
    virtual void SetFreeHintBadgeText(const std::string& text) = 0;
    // Completes when the hint animation over the anchor has ended.
    virtual engine::Task<> PlayHintAnimationAsync(engine::ui::RectTransform& anchor) = 0;
};

}  // namespace Client::GameLifecycle::Data
