/*
 * Upper-cases words for the game; the overload without a language asks AppLocalization on each
 * call, so a changed language counts from the next word on.
 */
#include "gametools/LetterCase.h"

#include "engine/text/CaseMapping.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Tools {

std::u16string ToGameUpperCase(std::u16string_view word, Orvanta::Localizations::SystemLanguageOrvanta language) {
    std::u16string text(word);
    // Must come before the invariant pass, which takes no language: iyi becomes İyİ here and İYİ
    // there.
    if (language == Orvanta::Localizations::SystemLanguageOrvanta::Turkish) {
        for (char16_t& letter : text) {
            if (letter == u'i')
                letter = u'\u0130';        // İ
            else if (letter == u'\u0131')  // ı
                letter = u'I';
        }
    }
    return engine::ToUpperInvariant(text);
}

std::u16string ToGameUpperCase(std::u16string_view word) {
    return ToGameUpperCase(word, Orvanta::Localizations::AppLocalization::CurrentLanguage());
}

}  // namespace Client::Tools
