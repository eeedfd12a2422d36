#pragma once

#include <cstdint>
#include <map>

#include "Levels.pb.h"
#include "User.pb.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Scripts::Data {

// Fixed tables of the font-size setting: the point size of clue texts per size, and a sample clue per
// language for the font-size preview. Built once, never changed.
class ChangeFontHelper {
  public:
    static const std::map<com::orvanta::quintavo::FontSize, int32_t>& FONT_SIZE_MAPPING();
    static const std::map<Orvanta::Localizations::SystemLanguageOrvanta,
                          com::orvanta::quintavo::ThemeLevelWord>&
    WORDS_BY_LANGUAGE();

    // The language's sample clue, or the English one for a language the table lacks (Swedish has none).
    static const com::orvanta::quintavo::ThemeLevelWord& GetWordByLanguage(
        Orvanta::Localizations::SystemLanguageOrvanta language);
};

}  // namespace Client::Scripts::Data
