/*
 * Turns a language value into fixed text through one switch, and into its decimal number when no
 * case matches.
 */
#include "services/providers/LanguageName.h"

namespace Client::DataManger::AppDataProvider {

using Language = Orvanta::Localizations::SystemLanguageOrvanta;

// The texts are written out by hand, so renaming an enumerator does not change what is returned.
// They name cache folders: after a changed text, what was stored under the old name is no longer
// found under the new one.
std::string LanguageName(Language language) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a language is added; until it has a case, it gets its digits.
    switch (language) {
        case Language::Afrikaans:
            return "Afrikaans";
        case Language::Arabic:
            return "Arabic";
        case Language::Basque:
            return "Basque";
        case Language::Belarusian:
            return "Belarusian";
        case Language::Bulgarian:
            return "Bulgarian";
        case Language::Catalan:
            return "Catalan";
        // Separate from the simplified and traditional values further down: three values, three
        // texts, so their folders never mix.
        case Language::Chinese:
            return "Chinese";
        case Language::Czech:
            return "Czech";
        case Language::Danish:
            return "Danish";
        case Language::Dutch:
            return "Dutch";
        case Language::English:
            return "English";
        case Language::Estonian:
            return "Estonian";
        case Language::Faroese:
            return "Faroese";
        case Language::Finnish:
            return "Finnish";
        case Language::French:
            return "French";
        case Language::German:
            return "German";
        case Language::Greek:
            return "Greek";
        case Language::Hebrew:
            return "Hebrew";
        case Language::Hungarian:
            return "Hungarian";
        case Language::Icelandic:
            return "Icelandic";
        case Language::Indonesian:
            return "Indonesian";
        case Language::Italian:
            return "Italian";
        case Language::Japanese:
            return "Japanese";
        case Language::Korean:
            return "Korean";
        case Language::Latvian:
            return "Latvian";
        case Language::Lithuanian:
            return "Lithuanian";
        case Language::Norwegian:
            return "Norwegian";
        case Language::Polish:
            return "Polish";
        case Language::Portuguese:
            return "Portuguese";
        case Language::Romanian:
            return "Romanian";
        case Language::Russian:
            return "Russian";
        case Language::SerboCroatian:
            return "SerboCroatian";
        case Language::Slovak:
            return "Slovak";
        case Language::Slovenian:
            return "Slovenian";
        case Language::Spanish:
            return "Spanish";
        case Language::Swedish:
            return "Swedish";
        case Language::Thai:
            return "Thai";
        case Language::Turkish:
            return "Turkish";
        case Language::Ukrainian:
            return "Ukrainian";
        case Language::Vietnamese:
            return "Vietnamese";
        case Language::ChineseSimplified:
            return "ChineseSimplified";
        case Language::ChineseTraditional:
            return "ChineseTraditional";
        case Language::Hindi:
            return "Hindi";
        // Unknown is a member like the others and gives its name, not a number.
        case Language::Unknown:
            return "Unknown";
        case Language::Malay:
            return "Malay";
    }
    // Reached by a value without a case, such as one cast from a stored integer: -1 gives "-1". No
    // text above consists of digits, so the fallback cannot collide with a language's name.
    return std::to_string(static_cast<int>(language));
}

}  // namespace Client::DataManger::AppDataProvider
