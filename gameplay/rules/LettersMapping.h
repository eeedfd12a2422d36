#pragma once

#include <cstdint>
#include <unordered_map>

namespace Client::Gameplay {

// Which letter number each letter of a level carries. Letters are kept in their base form in the current
// language, so every variant of a letter shares its number; each number belongs to one letter.
class LettersMapping {
  public:
    static constexpr char16_t EMPTY_SYMBOL = 0;

    LettersMapping() = default;
    explicit LettersMapping(int countOfLetters);

    // Adds the letter's base form under the number unless the base form is there already; true when added.
    bool TryAdd(char16_t symbol, int32_t number);
    // The number of the letter's base form; -1 when absent.
    int32_t GetValueByKey(char16_t symbol) const;
    // The letter that carries the number; EMPTY_SYMBOL when none does.
    char16_t GetKeyByValue(int32_t number) const;

  private:
    std::unordered_map<char16_t, int32_t> _lettersMapping;
    std::unordered_map<int32_t, char16_t> _lettersByNumber;
};

}  // namespace Client::Gameplay
