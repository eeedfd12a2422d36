#pragma once

#include <optional>
#include <string>

namespace Client::Scripts::Services {

// The clue and the letter that the reminder about an unfinished level quotes; the gameplay fills it and
// clears it when the level is won or left. One shared instance.
class HintNotificationHelper {
  public:
    void SetQuestion(std::string question) { _question = std::move(question); }
    void SetLetter(char16_t letter) { _letter = letter; }
    void Clear() {
        _question.reset();
        _letter = 0;
    }
    // True while there is no question, an empty one, or no letter.
    bool HasEmptyFields() const { return !_question || _question->empty() || _letter == 0; }

    const std::optional<std::string>& Question() const { return _question; }
    char16_t Letter() const { return _letter; }

  private:
    std::optional<std::string> _question;
    char16_t _letter = 0;
};

}  // namespace Client::Scripts::Services
