/*
 * Turns a locale name into the engine's language number. ICU first brings the name to its
 * canonical form, then its language code is looked up in a table. Chinese is handled apart,
 * because script and region decide between its variants. Names that cannot be read or are not in
 * the table give Unknown.
 */
#include "engine/platform/SystemLanguage.h"

#include <unicode/uloc.h>

#include <array>
#include <string>
#include <utility>

namespace engine {
namespace {

using L = SystemLanguage;

// ISO 639 codes of the languages the numbering has, with the old codes some systems still report ("in",
// "iw").
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> Languages = {{
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"cs", L::Czech},         {"da", L::Danish},
    {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
    {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},        {"el", L::Greek},
    {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},
    {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},       {"ja", L::Japanese},
    {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},    {"no", L::Norwegian},
    {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"pl", L::Polish},        {"pt", L::Portuguese},
    {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian},
    {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},        {"sl", L::Slovenian},
    {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},          {"tr", L::Turkish},
    {"uk", L::Ukrainian},     {"vi", L::Vietnamese},    {"hi", L::Hindi},
}};

// Runs one of ICU's getters, which share this signature, and returns its text, or an empty string
// on failure. The string is built from the returned length, so it does not depend on a terminating
// zero.
std::string Part(int32_t (*read)(const char*, char*, int32_t, UErrorCode*), const char* locale) {
    char buffer[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = read(locale, buffer, sizeof buffer, &status);
    return U_SUCCESS(status) ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

// Script or region may be empty. "zh_TW" has no script and is Traditional by its region, "zh_CN"
// is Simplified, and plain "zh" matches neither test and stays the general Chinese.
SystemLanguage Chinese(const std::string& script, const std::string& region) {
    if (script == "Hans" || region == "CN" || region == "SG")
        return L::ChineseSimplified;
    if (script == "Hant" || region == "TW" || region == "HK" || region == "MO")
        return L::ChineseTraditional;
    return L::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    char canonical[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    // A string_view need not end in a zero, which ICU's C interface expects, hence the copy.
    const std::string input(locale);
    // Brings different spellings to one form, so that "pt-BR" and "pt_BR" both give the language
    // "pt".
    uloc_canonicalize(input.c_str(), canonical, sizeof canonical, &status);
    if (U_FAILURE(status))
        return L::Unknown;
    const std::string language = Part(uloc_getLanguage, canonical);
    // Must be tested before the table, which has no entry for "zh" and would lead to Unknown.
    if (language == "zh")
        return Chinese(Part(uloc_getScript, canonical), Part(uloc_getCountry, canonical));
    // A plain scan over 47 entries; several codes may share a value, as "no", "nb" and "nn" do.
    for (const auto& [code, value] : Languages) {
        if (code == language)
            return value;
    }
    return L::Unknown;
}

}  // namespace engine
