#include "tutorials/data/TutorialLevelQueries.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"
#include "keyboard/data/KeyboardData.h"

namespace Client::Tutorials {

namespace pb = com::orvanta::quintavo;

std::string CorrectWordForStep(const pb::ThemeLevel& level, int step) {
    const auto& words = level.words();
    const int count = words.size();
    if (step < 1 || step > count)
        return {};
    if (step != count)
        return words[step - 1].word();
    // Letters are compared as the board shows them: the answers are stored in capitals, the phrase as
    // written.
    std::u16string taught;
    for (int i = 0; i < count - 1; ++i)
        taught += engine::ToUpperInvariant(engine::ToUtf16(words[i].word()));
    std::optional<char16_t> untaught;
    for (char16_t letter : engine::ToUpperInvariant(engine::ToUtf16(words[count - 1].word())))
        if (taught.find(letter) == std::u16string::npos) {
            untaught = letter;
            break;
        }
    if (!untaught)
        return {};
    const std::u16string phrase = engine::ToUtf16(level.solution());
    size_t start = 0;
    while (start <= phrase.size()) {
        size_t end = phrase.find(u' ', start);
        if (end == std::u16string::npos)
            end = phrase.size();
        const std::u16string_view part(phrase.data() + start, end - start);
        if (engine::ToUpperInvariant(part).find(*untaught) != std::u16string::npos)
            return engine::ToUtf8(part);
        start = end + 1;
    }
    return {};
}

namespace {

// row × 100 + column of the first key, in the layout's order, that matches; -1 when none does.
template <class Matches>
int FirstKeyId(const ClientMigration::Scripts::KeyboardLayout& keyboard, Matches matches) {
    for (size_t row = 0; row < keyboard.size(); ++row)
        for (size_t col = 0; col < keyboard[row].size(); ++col)
            if (matches(keyboard[row][col]))
                return static_cast<int>(row * 100 + col);
    return -1;
}

}  // namespace

int KeyIdForChar(const ClientMigration::Scripts::KeyboardLayout& keyboard, const std::string& inputChar) {
    using ClientMigration::Scripts::KeyboardData;
    using ClientMigration::Scripts::KeyboardLetterData;
    const std::u16string wanted = engine::ToUtf16(inputChar);
    if (wanted.size() != 1)
        return -1;
    auto listedAmong = [](const KeyboardLetterData& key, auto matches) {
        return key.Symbols && std::any_of(key.Symbols->begin(), key.Symbols->end(), matches);
    };
    auto same = [&](char16_t symbol) { return symbol == wanted[0]; };
    int id = FirstKeyId(keyboard, [&](const KeyboardLetterData& key) { return same(key.Letter); });
    if (id < 0)
        id = FirstKeyId(keyboard, [&](const KeyboardLetterData& key) { return listedAmong(key, same); });
    if (id >= 0)
        return id;
    // The answers are stored in capitals and the keys mostly in small letters: a letter no key spells exactly
    // is looked up as the board shows both, upper-cased.
    const std::u16string upper = KeyboardData::ToUpperCase(wanted);
    auto sameUpper = [&](char16_t symbol) {
        return KeyboardData::ToUpperCase(std::u16string(1, symbol)) == upper;
    };
    id = FirstKeyId(keyboard, [&](const KeyboardLetterData& key) { return sameUpper(key.Letter); });
    if (id < 0)
        id = FirstKeyId(keyboard, [&](const KeyboardLetterData& key) { return listedAmong(key, sameUpper); });
    return id;
}

}  // namespace Client::Tutorials
