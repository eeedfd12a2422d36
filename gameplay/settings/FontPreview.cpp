/*
 * Turns a word into numbered letter cells, using a map from each character seen so far to its
 * number.
 */
#include "gameplay/settings/FontPreview.h"

#include <map>

namespace Client::Scripts::Game {

Data::WordData BuildFontPreviewWord(std::u16string_view word) {
    Data::WordData data;
    std::map<char16_t, int32_t> numbers;
    for (const char16_t symbol : word) {
        // The size is read before the insertion, so the first character gets 1; emplace() leaves a
        // repeated character's number alone.
        const auto [found, added] = numbers.emplace(symbol, static_cast<int32_t>(numbers.size()) + 1);
        data.LettersData.push_back({found->second, symbol, Data::LockType::None});
    }
    return data;
}

}  // namespace Client::Scripts::Game
