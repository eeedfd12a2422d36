/*
 * Builds one key and rejects a malformed long-press list at construction.
 */
#include "keyboard/data/KeyboardLetterData.h"

#include <utility>

#include "engine/errors/Errors.h"

namespace ClientMigration::Scripts {

KeyboardLetterData::KeyboardLetterData(char16_t letter, std::shared_ptr<SymbolList> symbols)
    : Letter(letter), Symbols(std::move(symbols)) {
    // Tests the member, since the parameter has been moved from. A null list passes, and checking
    // the size first keeps front() off an empty list.
    if (Symbols && (Symbols->size() < 2 || Symbols->front() != letter))
        throw engine::ArgumentError(
            "A key's long-press list holds its own letter first and at least one variant.");
}

}  // namespace ClientMigration::Scripts
