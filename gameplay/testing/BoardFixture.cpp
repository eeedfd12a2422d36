/*
 * Turns plain text into the word data the board works with and puts word views on the test canvas.
 * The text-only MakeWord works out the letters' numbers and passes them to the overload that takes
 * numbers, which assembles the word.
 */
#include "gameplay/testing/BoardFixture.h"

#include "keyboard/data/KeyboardData.h"

namespace Client::Board::testing {

using Scripts::Data::LetterData;
using Scripts::Data::LockType;
using Scripts::Data::WordData;

WordData MakeWord(const std::u16string& text, const std::vector<int32_t>& numbers, int32_t wordIndex,
                  const std::map<int, LockType>& locks) {
    WordData word;
    word.WordIndex = wordIndex;
    for (size_t i = 0; i < text.size(); ++i) {
        LetterData letter;
        letter.Symbol = text[i];
        // Read by the same position as the text, so numbers needs an entry for each character.
        letter.Index = numbers[i];
        // A position without an entry keeps the default lock type of LetterData.
        if (auto lock = locks.find(static_cast<int>(i)); lock != locks.end())
            letter.LockType = lock->second;
        word.LettersData.push_back(letter);
    }
    return word;
}

WordData MakeWord(const std::u16string& text, int32_t wordIndex, const std::map<int, LockType>& locks) {
    std::map<char16_t, int32_t> numbers;
    std::vector<int32_t> list;
    for (char16_t symbol : text) {
        // Special symbols never enter the map, so they use up no number.
        if (ClientMigration::Scripts::KeyboardData::SPECIAL_SYMBOLS_DICT().contains(symbol)) {
            list.push_back(-1);
            continue;
        }
        // The new number is worked out before the insertion: for "ABA" the map sizes 0 and 1 give
        // A 1 and B 2, and the second A finds its entry and keeps 1.
        auto [entry, added] = numbers.try_emplace(symbol, static_cast<int32_t>(numbers.size()) + 1);
        list.push_back(entry->second);
    }
    return MakeWord(text, list, wordIndex, locks);
}

WordView& BoardFixture::BuildWord(const WordData& data, float scaleFactor) {
    WordView& word = BuildWordView(canvasRect, settings, settings.clueCell);
    word.Init(data, scaleFactor);
    return word;
}

}  // namespace Client::Board::testing
