/*
 * Builds a progress message from a stored level record. One pass over the symbols fills the letter
 * map and the list of complete indexes; the started flag, word index and caret then come from the
 * level's own fields. Nothing is kept between calls.
 */
#include "migration/providers/ReactLevelProgressProvider.h"

#include <algorithm>
#include <string>

namespace Client::Scripts::React::Providers {

namespace {

// Absence is tested first because the later tests dereference the text.
bool HasUnknown(const Serialization::Text& text) {
    return !text || text->empty() || text->find('?') != std::string::npos;
}

}  // namespace

std::optional<com::orvanta::quintavo::ThemeLevelProgressData>
ReactLevelProgressProvider::GetEngineLevelProgress(const std::optional<Models::ReactLevelData>& level) const {
    if (!level || level->LevelCompleted || !level->Symbols || !level->TableWords)
        return std::nullopt;
    com::orvanta::quintavo::ThemeLevelProgressData progress;
    for (const auto& [id, symbol] : *level->Symbols) {
        if (!symbol.Value || symbol.Value->find('?') != std::string::npos)
            continue;
        // This check stands before both writes, so a second symbol at a filled index neither
        // replaces its letter nor lists the index twice.
        if (progress.filledletters().contains(symbol.Index) || HasUnknown(symbol.Correct))
            continue;
        if (symbol.IsCorrectState)
            progress.add_completedlettersindexes(symbol.Index);
        (*progress.mutable_filledletters())[symbol.Index] = *symbol.Value;
    }
    progress.set_wasstarted(level->ElapsedTime > 0);
    // An absent index is stored as 0, but the caret is then left unset.
    progress.set_wordindex(level->ActiveTableWordIndex.value_or(0));
    const auto& words = *level->TableWords;
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    if (level->ActiveTableWordIndex && *level->ActiveTableWordIndex >= 0 &&
        static_cast<size_t>(*level->ActiveTableWordIndex) < words.size() && level->ActiveId &&
        !level->ActiveId->empty()) {
        const auto& word = words[static_cast<size_t>(*level->ActiveTableWordIndex)];
        if (word.SymbolsList) {
            const auto at = std::find(word.SymbolsList->begin(), word.SymbolsList->end(), *level->ActiveId);
            // With ids a, b, c and active id c the caret is 2; an id the word does not list gives
            // 0.
            progress.set_caretletterindexinword(
                at == word.SymbolsList->end() ? 0
                                              : static_cast<std::int32_t>(at - word.SymbolsList->begin()));
        }
    }
    return progress;
}

}  // namespace Client::Scripts::React::Providers
