#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "gameplay/lifecycle/states/StateArgs.h"

namespace Client::GameLifecycle::Args {

// The start payload of a quiz: the routing sets only the quiz's number; the preparation fills the context's
// copy. The replay payload of the lose state has only IsReplay set.
struct QuizStartArgs {
    std::int64_t LevelId = 0;
    std::int32_t LevelIndex = 0;
    std::int32_t LevelTotalMode = 0;
    std::optional<std::string> ThemeName;
    bool IsReplay = false;
};

// The game loop's payload: the questions in play order. CountBoosters is carried but not read.
struct QuizGameLoopArgs {
    std::vector<com::orvanta::quintavo::QuizQuestion> Questions;
    std::int32_t CountBoosters = 0;
};

// The win: the quiz's key and the position of the last question.
struct QuizWinArgs {
    std::int64_t ThemeId = 0;
    std::int32_t LevelIndex = 0;
};

// The mistake: the wrongly chosen answer, the question's position and the number of questions.
struct QuizLooseArgs {
    std::int32_t WrongAnswerId = 0;
    std::int32_t WrongStep = 0;
    std::int32_t MaxSteps = 0;
};

struct QuizDisposeArgs : Orvanta::Core::GameLifecycle::Gameplay::States::IDisposeArgs {};

}  // namespace Client::GameLifecycle::Args
