/*
 * Sorts out the characters the board fixes and the marks that lock a cell, and turns UTF-8 text
 * into upper-case UTF-16 cells.
 */
#include "tools/content/BoardRules.h"

#include "engine/text/CaseMapping.h"
#include "engine/text/Utf.h"
#include "gametools/LetterCase.h"

namespace Quintavo::Content {

bool BoardRules::IsSkipped(char32_t character) {
    // The four marks of IsLock lie inside this range too, so a lock mark passes both tests.
    return (character >= 0x20 && character <= 0x3F) || character == 0x2014;
}

bool BoardRules::IsLock(char16_t character) {
    return character == u'*' || character == u'=' || character == u'<' || character == u'#';
}

std::u16string BoardRules::Cells(std::string_view utf8,
                                 std::optional<Orvanta::Localizations::SystemLanguageOrvanta> language) {
    if (!language)
        return engine::ToUpperInvariant(engine::ToUtf16(utf8));
    return Client::Tools::ToGameUpperCase(engine::ToUtf16(utf8), *language);
}

}  // namespace Quintavo::Content
