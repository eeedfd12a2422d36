#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/SystemLanguageOrvanta.h"

namespace Quintavo::Content {

// The limits of the game board that content must keep to.
struct BoardRules {
    // Cells of a phrase row on a phone, the narrower board: a longer phrase word cannot be wrapped.
    static constexpr int PhraseRowCells = 16;
    // Cells of the longest clue row the board lays out.
    static constexpr int ClueCells = 12;

    // Characters the board shows as fixed cells and never numbers: U+0020 to U+003F and the em dash.
    static bool IsSkipped(char32_t character);
    // Mask characters that lock a cell.
    static bool IsLock(char16_t character);
    // The text upper-cased as the board of its language shows it (Turkish keeps the dot of i and its absence
    // on ı; no language is the invariant rule), in UTF-16 (one cell per unit for the letters content uses).
    static std::u16string Cells(std::string_view utf8,
                                std::optional<Orvanta::Localizations::SystemLanguageOrvanta> language);
};

}  // namespace Quintavo::Content
