#pragma once

#include <string>
#include <vector>

#include "Saves.pb.h"
#include "gameplay/rules/LettersMapping.h"

namespace Client::Scripts::Data::Tutorials {

// The five steps of the first level's lesson, in their order.
enum class TutorialStepKind { First = 1, Second, Third, Fourth, Fifth };

// How many clue words, counted from the first and stopping at the first that is not, are complete on the
// board: every letter's number is among the completed numbers. An empty word counts as complete.
int CountCompletedTutorialWords(const std::vector<std::string>& words,
                                const com::orvanta::quintavo::ThemeLevelProgressData& progress,
                                const Gameplay::LettersMapping& mapping);

// The steps a load of the level runs: the first only while the level has no progress at all, then from the
// step after the completed words on (none once four are complete).
std::vector<TutorialStepKind> TutorialStepsFor(const com::orvanta::quintavo::ThemeLevelProgressData& progress,
                                               int completedWords);

}  // namespace Client::Scripts::Data::Tutorials
