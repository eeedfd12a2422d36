/*
 * Sets out how a word on the board is followed, highlighted, marked wrong and given back its
 * progress. Each subscription returns an id, and the matching unsubscribe call takes it, so a
 * listener must keep the id to detach later.
 */
#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "model/records/QuestionData.h"

namespace Client::Board {

class GameplayScrollElement;
class WordLetterView;
class WordView;

// The common face of a clue row and of a phrase word.
class IWordContainer {
  public:
    virtual ~IWordContainer() = default;

    virtual engine::HandlerId SubscribeOnLetterSelected(std::function<void(WordLetterView*)> handler) = 0;
    virtual void UnsubscribeOnLetterSelected(engine::HandlerId id) = 0;
    virtual engine::HandlerId SubscribeOnSelected(std::function<void(GameplayScrollElement*)> handler) = 0;
    virtual void UnsubscribeOnSelected(engine::HandlerId id) = 0;
    virtual engine::HandlerId SubscribeOnWordFilled(std::function<void(IWordContainer*)> handler) = 0;
    virtual void UnsubscribeOnWordFilled(engine::HandlerId id) = 0;
    virtual WordView& GetWordView() const = 0;
    // Awaiting this does not prove the cells have finished: a phrase word starts their animations
    // and completes at once.
    virtual engine::Task<> AnimateWordFilledAsync() = 0;
    virtual void EnableRedHighlight() = 0;
    virtual void Highlight() = 0;
    virtual void UnHighlight() = 0;
    virtual void ResetProgress(const Scripts::Data::WordData& wordData) = 0;
};

}  // namespace Client::Board
