#include "tutorials/steps/ATutorialStep.h"

#include <algorithm>

#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"

namespace Client::Scripts::Data::Tutorials {

bool ATutorialStep::TryParseSimpleId(int id, int& row, int& col) {
    if (id < 0) {
        row = 0;
        col = 0;
        return false;
    }
    row = id / 100;
    col = id % 100;
    return col < 12 && row < 4;
}

bool ATutorialStep::IsInsertedLetter(const std::string& letter, int& index) const {
    index = 0;
    const std::u16string letters = engine::ToUtf16(letter);
    if (letters.size() != 1 || !_context.lettersMapping)
        return false;
    const int32_t number = _context.lettersMapping->GetValueByKey(engine::ToUpperInvariant(letters[0]));
    const auto* progress = _context.themeLevelProgressData;
    if (number < 0 || !progress)
        return false;
    const auto& completed = progress->completedlettersindexes();
    if (std::find(completed.begin(), completed.end(), number) != completed.end())
        return false;
    if (progress->filledletters().count(number) > 0)
        return false;
    index = _context.tutorialDataService ? _context.tutorialDataService->GetIdForChar(letter) : -1;
    return true;
}

}  // namespace Client::Scripts::Data::Tutorials
