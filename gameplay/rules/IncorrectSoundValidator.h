#pragma once

#include <cstdint>
#include <unordered_map>

namespace Client::Gameplay {

// The wrong-word sound plays once per word until a letter of that word is deleted.
class IncorrectSoundValidator {
  public:
    // A new, empty tracker for a level of that many words.
    void Init(int countOfWords);
    // False when the word has sounded already; otherwise marks it and gives true.
    bool ShouldPlayIncorrectSound(int32_t wordIndex);
    // Lets a word that sounded sound again; a word that never did gets no entry.
    void DeletedLetterInWord(int32_t wordIndex);

  private:
    std::unordered_map<int32_t, bool> _incorrectSoundTracker;
};

}  // namespace Client::Gameplay
