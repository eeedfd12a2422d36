#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/statemachine/AStateMachine.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/modes/QuizStartArgs.h"
#include "services/quiz/IQuizGameRouting.h"
#include "services/user/UserDataService.h"

namespace Client::Routing {

using GameLifecycle::Args::QuizStartArgs;

// Starts a level of one of the four kinds (main, daily, quiz, tutorial) on its mode's state machine and
// counts the games begun anew. A start answers whether its machine took it: a machine that throws is
// logged and the start answers false.
class GameplayRouting : public Scripts::DataManger::Services::IQuizGameRouting {
  public:
    using StartArgs = GameLifecycle::Data::StartArgs;
    using Machine = Orvanta::Core::StateMachine::AStateMachine<StartArgs>;
    using QuizMachine = Orvanta::Core::StateMachine::AStateMachine<QuizStartArgs>;
    using UserDataService = Scripts::DataManger::Services::UserDataService;

    GameplayRouting(std::shared_ptr<Machine> gameStateMachine, std::shared_ptr<QuizMachine> quizStateMachine,
                    std::shared_ptr<Machine> dailyStateMachine, std::shared_ptr<Machine> tutorialStateMachine,
                    std::shared_ptr<UserDataService> userDataService);

    bool StartGame(bool isNewGame, std::optional<std::string> openFrom);
    bool StartDailyGame(bool isNewGame, std::optional<std::string> openFrom);
    // Selects the quiz's ad-analytics mode first; the quiz number becomes the level index.
    bool StartQuizGame(std::int32_t quizNumber, bool isNewGame) override;
    bool StartTutorialGame(bool isNewGame);
    // Adds 1 to the stored count of levels begun ("slc"), visibly.
    void IncreasingCounterForNewGame();

  private:
    template <class TArgs>
    bool Start(const char* mode, Orvanta::Core::StateMachine::AStateMachine<TArgs>& machine, bool isNewGame,
               TArgs args);

    std::shared_ptr<Machine> _gameStateMachine;
    std::shared_ptr<QuizMachine> _quizStateMachine;
    std::shared_ptr<Machine> _dailyStateMachine;
    std::shared_ptr<Machine> _tutorialStateMachine;
    std::shared_ptr<UserDataService> _userDataService;
};

}  // namespace Client::Routing
