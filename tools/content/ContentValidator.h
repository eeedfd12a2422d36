#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "model/SystemLanguageOrvanta.h"
#include "tools/content/ContentError.h"
#include "tools/content/ContentSources.h"

namespace Quintavo::Content {

// Checks parsed sources against the board rules and each other: every level playable, keys unique, every
// day of the daily window covered, pictures present, the goals configuration applicable. Gives every fault
// found, in source order; an empty list means the content compiles.
class ContentValidator {
  public:
    // The picture of the tutorial level, packaged with the game.
    static const char* const TutorialPicture;

    static std::vector<ContentError> Validate(const ContentSources& sources, std::chrono::sys_days today);

    // The faults of one level alone: the board rules of its language (none: the invariant upper-casing), and
    // with a language, letters no keyboard of that language types.
    static std::vector<ContentError> ValidateLevel(
        const LevelSource& level, std::optional<Orvanta::Localizations::SystemLanguageOrvanta> language);
};

}  // namespace Quintavo::Content
