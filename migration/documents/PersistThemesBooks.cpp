/*
 * Builds a books record straight from member texts, one conversion per member, without going
 * through JsonFields.
 */
#include "migration/documents/PersistThemesBooks.h"

#include "migration/converters/TextViews.h"

namespace Client::Scripts::React::Models::PersistFiles {

using namespace Serialization;

// Theme stays absent when its text gives none, but BooksProgress becomes a present, empty map; the
// default constructor leaves it absent. Members initialise in declaration order, so a malformed
// theme throws first.
PersistThemesBooks::PersistThemesBooks(const engine::json::TextArguments& texts)
    : Theme(ParseArgument<std::optional<ThemeBooks>>(texts["theme"], "theme")),
      ThemeId(LongNumber(texts["themeId"])),
      Unlocked(Flag(texts["unlocked"])),
      IsNewGame(Flag(texts["isNewGame"])),
      BooksProgress(ParseArgument<std::optional<Dictionary<std::int64_t, BookProgress>>>(
                        texts["booksProgress"], "booksProgress")
                        .value_or(Dictionary<std::int64_t, BookProgress>{})),
      ModeLevels(WholeNumber(texts["modeLevels"])),
      ModeWords(WholeNumber(texts["modeWords"])),
      ShowBlockedTooltip(Flag(texts["showBlockedTooltip"])) {}

}  // namespace Client::Scripts::React::Models::PersistFiles
