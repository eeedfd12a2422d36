#pragma once

#include <vector>

#include "gameplay/common/GameLoopArgs.h"
#include "model/records/QuestionData.h"

namespace Client::GameLifecycle::Data {

// What the game loop asks of a word level's gameplay beyond the machine's face (IGameplay, reached through
// the scope): the level to play, and the changes of its content while it is played.
class IWordGameplay {
  public:
    virtual ~IWordGameplay() = default;

    // Level start: the letter numbering, the expected words and the prepared board.
    virtual void Init(const GameLoopArgs& args) = 0;
    // The clue texts changed while playing: clue row i shows entry i's question.
    virtual void UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words) = 0;
    // Restart: the board and the record back to the start.
    virtual void ResetProgress(bool isProgressUpdated) = 0;
};

}  // namespace Client::GameLifecycle::Data
