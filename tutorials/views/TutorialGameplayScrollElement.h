#pragma once

#include "gameplay/board/GameplayScrollElement.h"

namespace Client::UI::Tutorial {

// A clue row of the tutorial window: it relays only its word view's letter selections and its filling; no
// tap sounds, and a tap on the row does not select it.
class TutorialGameplayScrollElement : public Board::GameplayScrollElement {
  public:
    TutorialGameplayScrollElement() = default;
    // Takes the parts of an ordinary row, whose place it takes.
    explicit TutorialGameplayScrollElement(const GameplayScrollElement& row) : GameplayScrollElement(row) {}

  protected:
    void AddListener() override;
};

}  // namespace Client::UI::Tutorial
