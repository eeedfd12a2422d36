/*
 * Holds the four events and implements the subscribe and unsubscribe half of IWordContainer on top
 * of them. A subscriber's handler is moved into the event, and the id handed back is what the
 * matching Unsubscribe call needs later. The events are protected members, so a derived class can
 * raise them directly.
 */
#pragma once

#include <functional>

#include "engine/event/Event.h"
#include "gameplay/board/IWordContainer.h"

namespace Client::Board {

// The events a clue row and a phrase word share, and the container face's subscriptions to them.
class WordContainerEvents : public IWordContainer {
  public:
    engine::Event<WordLetterView*>& OnLetterSelected() { return _onLetterSelected; }
    engine::Event<IWordContainer*>& OnWordFilled() { return _onWordFilled; }
    engine::Event<>& OnPlayTapSound() { return _onPlayTapSound; }

    engine::HandlerId SubscribeOnLetterSelected(std::function<void(WordLetterView*)> handler) override {
        return _onLetterSelected.Add(std::move(handler));
    }
    void UnsubscribeOnLetterSelected(engine::HandlerId id) override { _onLetterSelected.Remove(id); }
    engine::HandlerId SubscribeOnSelected(std::function<void(GameplayScrollElement*)> handler) override {
        return _onSelected.Add(std::move(handler));
    }
    void UnsubscribeOnSelected(engine::HandlerId id) override { _onSelected.Remove(id); }
    engine::HandlerId SubscribeOnWordFilled(std::function<void(IWordContainer*)> handler) override {
        return _onWordFilled.Add(std::move(handler));
    }
    void UnsubscribeOnWordFilled(engine::HandlerId id) override { _onWordFilled.Remove(id); }

  protected:
    engine::Event<WordLetterView*> _onLetterSelected;
    // Unlike the other three events, this one has no accessor above, so outside code reaches it
    // through SubscribeOnSelected and UnsubscribeOnSelected.
    engine::Event<GameplayScrollElement*> _onSelected;
    engine::Event<IWordContainer*> _onWordFilled;
    engine::Event<> _onPlayTapSound;
};

}  // namespace Client::Board
