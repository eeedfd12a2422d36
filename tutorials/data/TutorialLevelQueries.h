#pragma once

#include <string>

#include "Levels.pb.h"
#include "keyboard/data/KeyboardLetterData.h"

namespace Client::Tutorials {

// The word tutorial step number `step` (from 1, over the clue words) is about: its clue's answer, except for
// the last step, which is about the phrase word (as written) holding the first letter of the last answer that
// the earlier answers lack, letters compared upper-cased by the invariant rule. Empty when there is no such
// word or no such step.
std::string CorrectWordForStep(const com::orvanta::quintavo::ThemeLevel& level, int step);

// The key of the layout that types the one-character text, as row × 100 + column: the first key with that
// letter, else the first key listing it among its long-press variants; failing both, the same two searches
// with the letters upper-cased as the board shows them (the answers are stored in capitals); -1 when none
// matches.
int KeyIdForChar(const ClientMigration::Scripts::KeyboardLayout& keyboard, const std::string& inputChar);

}  // namespace Client::Tutorials
