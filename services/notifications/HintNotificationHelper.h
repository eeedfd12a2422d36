#pragma once

#include <optional>
#include <string>

namespace Client::Scripts::DataManger::Services {

// The letter and the clue of the level the player left, quoted by the letter reminder.
class HintNotificationHelper {
  public:
    void SetLetter(char32_t letter) { _letter = letter; }
    void SetQuestion(std::string question) { _question = std::move(question); }
    void Clear() {
        _letter = 0;
        _question.reset();
    }
    // No letter, or no clue to quote.
    bool HasEmptyFields() const { return _letter == 0 || !_question || _question->empty(); }

    char32_t Letter() const { return _letter; }
    const std::optional<std::string>& Question() const { return _question; }

  private:
    char32_t _letter = 0;
    std::optional<std::string> _question;
};

}  // namespace Client::Scripts::DataManger::Services
