/*
 * Fills two maps, base letter to number and number to base letter, so either can be looked up
 * directly. The base form follows the current language, so letters must be added and looked up
 * under the same one.
 */
#include "gameplay/rules/LettersMapping.h"

#include "keyboard/data/KeyboardData.h"

namespace Client::Gameplay {

using ClientMigration::Scripts::KeyboardData;

LettersMapping::LettersMapping(int countOfLetters) {
    if (countOfLetters > 0) {
        _lettersMapping.reserve(static_cast<std::size_t>(countOfLetters));
        _lettersByNumber.reserve(static_cast<std::size_t>(countOfLetters));
    }
}

bool LettersMapping::TryAdd(char16_t symbol, int32_t number) {
    const char16_t key = KeyboardData::GetBaseSymbol(symbol);
    // With E stored as 1, adding E as 4 returns false and leaves both maps unchanged.
    if (!_lettersMapping.emplace(key, number).second)
        return false;
    // Preparation gives each letter its own number; should one come twice, the first letter keeps it.
    _lettersByNumber.emplace(number, key);
    return true;
}

int32_t LettersMapping::GetValueByKey(char16_t symbol) const {
    const auto found = _lettersMapping.find(KeyboardData::GetBaseSymbol(symbol));
    return found == _lettersMapping.end() ? -1 : found->second;
}

char16_t LettersMapping::GetKeyByValue(int32_t number) const {
    const auto found = _lettersByNumber.find(number);
    return found == _lettersByNumber.end() ? EMPTY_SYMBOL : found->second;
}

}  // namespace Client::Gameplay
