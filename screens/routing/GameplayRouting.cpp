/*
 * Starts levels by mode. The four public starts differ in the arguments they build and the machine
 * they pick, then share the private Start, which counts a new game, runs the machine and turns an
 * exception into a logged false. The caller thus has to read the answer, as a failure does not
 * throw.
 */
#include "screens/routing/GameplayRouting.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "services/analytics/AdditionalParamsProvider.h"

namespace Client::Routing {

GameplayRouting::GameplayRouting(std::shared_ptr<Machine> gameStateMachine,
                                 std::shared_ptr<QuizMachine> quizStateMachine,
                                 std::shared_ptr<Machine> dailyStateMachine,
                                 std::shared_ptr<Machine> tutorialStateMachine,
                                 std::shared_ptr<UserDataService> userDataService)
    : _gameStateMachine(std::move(gameStateMachine)),
      _quizStateMachine(std::move(quizStateMachine)),
      _dailyStateMachine(std::move(dailyStateMachine)),
      _tutorialStateMachine(std::move(tutorialStateMachine)),
      _userDataService(std::move(userDataService)) {}

bool GameplayRouting::StartGame(bool isNewGame, std::optional<std::string> openFrom) {
    StartArgs args;
    args.OpenFrom = std::move(openFrom);
    return Start("main", *_gameStateMachine, isNewGame, std::move(args));
}

bool GameplayRouting::StartDailyGame(bool isNewGame, std::optional<std::string> openFrom) {
    StartArgs args;
    args.OpenFrom = std::move(openFrom);
    return Start("daily", *_dailyStateMachine, isNewGame, std::move(args));
}

bool GameplayRouting::StartQuizGame(std::int32_t quizNumber, bool isNewGame) {
    // Selected before the machine starts, so that whatever runs during the start already sees the
    // quiz mode. The other three starts leave the mode as it was.
    Scripts::Analytics::AdditionalParamsProvider::SetData(Scripts::Analytics::ModeType::Quiz);
    QuizStartArgs args;
    args.LevelIndex = quizNumber;
    return Start("quiz", *_quizStateMachine, isNewGame, std::move(args));
}

bool GameplayRouting::StartTutorialGame(bool isNewGame) {
    return Start("tutorial", *_tutorialStateMachine, isNewGame, StartArgs{});
}

void GameplayRouting::IncreasingCounterForNewGame() {
    _userDataService->StartedLevelsCount.Add(1, true);
}

template <class TArgs>
bool GameplayRouting::Start(const char* mode, Orvanta::Core::StateMachine::AStateMachine<TArgs>& machine,
                            bool isNewGame, TArgs args) {
    // Counted before the try block, so a new game whose machine then throws stays in the count
    // although the answer is false.
    if (isNewGame)
        IncreasingCounterForNewGame();
    try {
        machine.Start(std::move(args));
        return true;
    } catch (...) {
        // The mode goes into the message because the four starts share this one handler.
        engine::Log::Exception(std::current_exception(),
                               std::string("[GameplayRouting] The ") + mode + " level did not start: ");
        return false;
    }
}

}  // namespace Client::Routing
