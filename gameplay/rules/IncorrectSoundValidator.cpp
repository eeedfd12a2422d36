/*
 * Keeps one flag per word, where no entry counts as not sounded; asking and marking are one step,
 * so only the first of two asks in a row gives true.
 */
#include "gameplay/rules/IncorrectSoundValidator.h"

namespace Client::Gameplay {

void IncorrectSoundValidator::Init(int countOfWords) {
    _incorrectSoundTracker = {};
    if (countOfWords > 0)
        _incorrectSoundTracker.reserve(static_cast<std::size_t>(countOfWords));
}

bool IncorrectSoundValidator::ShouldPlayIncorrectSound(int32_t wordIndex) {
    // The index operator creates a missing entry as false.
    bool& sounded = _incorrectSoundTracker[wordIndex];
    if (sounded)
        return false;
    sounded = true;
    return true;
}

void IncorrectSoundValidator::DeletedLetterInWord(int32_t wordIndex) {
    const auto found = _incorrectSoundTracker.find(wordIndex);
    if (found != _incorrectSoundTracker.end())
        found->second = false;
}

}  // namespace Client::Gameplay
