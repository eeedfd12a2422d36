#pragma once

#include "core/tools/OrderedDictionary.h"

namespace ClientMigration::Scripts {

// Per language, the accented capitals that count as their plain capital (in insertion order). Lower-case
// letters are never mapped. Built once, never changed.
class SymbolsConstants {
  public:
    using SymbolMap = Orvanta::Core::Tools::OrderedDictionary<char16_t, char16_t>;

    static const SymbolMap& INTERCHANGEABLE_SYMBOL_PT();
    static const SymbolMap& INTERCHANGEABLE_SYMBOL_ES();
    static const SymbolMap& INTERCHANGEABLE_SYMBOL_RU();
    static const SymbolMap& INTERCHANGEABLE_SYMBOL_TR();
};

}  // namespace ClientMigration::Scripts
