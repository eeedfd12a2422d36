/*
 * Turns the saved progress of the level into the list of lesson steps still to play. The number of
 * completed clue words from the first function is what the second expects as completedWords.
 */
#include "tutorials/steps/TutorialStepKind.h"

#include <algorithm>

#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"
#include "model/progress/ThemeLevelProgress.h"

namespace Client::Scripts::Data::Tutorials {

int CountCompletedTutorialWords(const std::vector<std::string>& words,
                                const com::orvanta::quintavo::ThemeLevelProgressData& progress,
                                const Gameplay::LettersMapping& mapping) {
    const auto& completed = progress.completedlettersindexes();
    auto isCompleted = [&](char16_t letter) {
        // Upper-casing first makes "n" and "N" find the same number.
        const int32_t number = mapping.GetValueByKey(engine::ToUpperInvariant(letter));
        return std::find(completed.begin(), completed.end(), number) != completed.end();
    };
    int count = 0;
    for (const std::string& word : words) {
        const std::u16string letters = engine::ToUtf16(word);
        // The first incomplete word ends the count, even if later words are complete.
        if (!letters.empty() &&
            (completed.empty() || !std::all_of(letters.begin(), letters.end(), isCompleted)))
            break;
        ++count;
    }
    return count;
}

std::vector<TutorialStepKind> TutorialStepsFor(const com::orvanta::quintavo::ThemeLevelProgressData& progress,
                                               int completedWords) {
    std::vector<TutorialStepKind> steps;
    if (!com::orvanta::quintavo::HasProgress(progress))
        steps.push_back(TutorialStepKind::First);
    // Word one belongs to the second step, hence the offset of 2: no words start at 2, one word at
    // 3, and four words at 6, past the last step, so nothing is added. A negative count is treated
    // as zero.
    for (int step = std::max(completedWords, 0) + 2; step <= static_cast<int>(TutorialStepKind::Fifth);
         ++step)
        steps.push_back(static_cast<TutorialStepKind>(step));
    return steps;
}

}  // namespace Client::Scripts::Data::Tutorials
