#pragma once

#include <memory>
#include <vector>

namespace ClientMigration::Scripts {

// A key's long-press list: the key's own letter first, then its variants in display order.
using SymbolList = std::vector<char16_t>;

// One key of a layout: its letter as stored (mostly lower case) and its long-press list, or none. A list is
// shared: the keyboard upper-cases it in place and the accent tooltip shows that same list.
struct KeyboardLetterData {
    // Throws ArgumentError for a list that is empty, has one entry or does not start with the letter: a key
    // without variants has no list.
    KeyboardLetterData(char16_t letter, std::shared_ptr<SymbolList> symbols);

    char16_t Letter;
    std::shared_ptr<SymbolList> Symbols;
};

// A row of keys, left to right.
using KeyboardRowData = std::vector<KeyboardLetterData>;
// The rows of a keyboard, top row first.
using KeyboardLayout = std::vector<KeyboardRowData>;

}  // namespace ClientMigration::Scripts
