#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "gameplay/board/DefaultLevelData.h"
#include "gameplay/rules/LettersMapping.h"
#include "model/records/LockType.h"

namespace Client::GameLifecycle::Data {

// A level whose content cannot become a board; the message names the level key and the reason.
class LevelPreparationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The board of one level, made from its content in the current language.
struct PreparedLevel {
    Gameplay::LettersMapping LettersMapping;
    // The upper-cased clue answers in clue order, then the phrase's words in reading order; word k of the
    // board is entry k.
    std::vector<std::u16string> Words;
    // The next free letter number: the number of distinct letters plus 1.
    int32_t CountOfLetters = 1;
    Scripts::Data::DefaultLevelData LevelData;
};

// Turns a level's content into its board: letter numbers over the upper-cased phrase in order of first
// appearance (punctuation, digits and spaces skipped, variants of a letter sharing one number), the clue
// rows with their locks, and the phrase wrapped into rows whose words are numbered after the clues.
class LevelPreparation {
  public:
    // Every lock type met in the masks is added to cachedLockTypes. A mask shorter than its answer leaves
    // the rest of the answer unlocked; extra mask characters are ignored. LevelPreparationError for an
    // empty phrase or a phrase word longer than a row.
    static PreparedLevel Prepare(const com::orvanta::quintavo::ThemeLevel& level, int countOfSymbolsInRow,
                                 float solutionSpaceWidth,
                                 std::set<Scripts::Data::LockType>& cachedLockTypes);
};

}  // namespace Client::GameLifecycle::Data
