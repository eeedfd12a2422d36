/*
 * Builds one small fixed level in two forms, a protobuf message and the game's board data. The
 * constructor fills both from the same three clues, so a changed clue must be changed in each.
 * Word turns text into numbered letters for the clues and for the phrase rows alike.
 */
#include "screens/windows/testing/BoardLevel.h"

#include <map>
#include <string>

namespace Client::Windows::testing {

using Scripts::Data::LetterData;
using Scripts::Data::LockType;
using Scripts::Data::QuestionData;
using Scripts::Data::WordData;

namespace {

// Equal letters share a number across words: CAT gives 1, 2, 3 and SEA gives 4, 6, 2. A letter
// missing from the table makes at() throw.
WordData Word(const std::u16string& text, int32_t index, std::map<int, LockType> locks = {}) {
    static const std::map<char16_t, int32_t> numbers{{u'C', 1}, {u'A', 2}, {u'T', 3},
                                                     {u'S', 4}, {u'Y', 5}, {u'E', 6}};
    WordData word;
    word.WordIndex = index;
    for (size_t i = 0; i < text.size(); ++i) {
        LetterData letter;
        letter.Symbol = text[i];
        letter.Index = numbers.at(text[i]);
        if (auto lock = locks.find(static_cast<int>(i)); lock != locks.end())
            letter.LockType = lock->second;
        word.LettersData.push_back(letter);
    }
    return word;
}

}  // namespace

BoardLevel::BoardLevel() {
    const std::pair<const char*, const char*> clues[] = {
        {"Pet that purrs", "cat"}, {"Opposite of no", "yes"}, {"Salty water", "sea"}};
    for (const auto& [question, answer] : clues) {
        auto* word = level.add_words();
        word->set_question(question);
        word->set_word(answer);
    }
    level.set_phrase("Cats say yes");
    data.QuestionDataList.push_back({"Pet that purrs", 3, 0});
    data.QuestionDataList.back().WordData = Word(u"CAT", 0);
    data.QuestionDataList.push_back({"Opposite of no", 3, 1});
    // Lock keys are zero-based letter positions, so 1 locks the E.
    data.QuestionDataList.back().WordData = Word(u"YES", 1, {{1, LockType::OneLetter}});
    data.QuestionDataList.push_back({"Salty water", 3, 2});
    data.QuestionDataList.back().WordData = Word(u"SEA", 2);
    // Word indexes run on from the clues' 0 to 2.
    data.Solution = {{Word(u"CATS", 3)}, {Word(u"SAY", 4), Word(u"YES", 5)}};
}

}  // namespace Client::Windows::testing
