#pragma once

#include <optional>

#include "migration/records/ThemesData.h"
#include "model/records/ReactThemeLevel.h"
#include "model/records/ServerResponseThemeData.h"

namespace Client::Scripts::React::Extensions {

// A decrypted theme file of the previous edition in the content server's theme form, so that it follows the
// path of a freshly downloaded theme. Each gives absent for an absent source.
struct JsonExtensions {
    // The levels ordered by prior, levels of equal prior keeping their order in the file; no levels list
    // gives none. The theme has a large icon when large_icon is present and not empty; it is never looped.
    static std::optional<ServerResponses::ServerResponseThemeData> ConvertToServerResponseThemeData(
        const std::optional<Data::Themes::ThemesData>& theme);
    // Absent texts become empty, an absent lastupdate 0 and absent fact-image flags false; wordstype,
    // fact_img, fact_tab_img, headertext and publish are not carried.
    static std::optional<::Client::Scripts::Data::Levels::ReactThemeLevel> ConvertToReactThemeLevel(
        const std::optional<Data::Themes::ThemesLevel>& level);
    static std::optional<::Client::Scripts::Data::Levels::ReactThemeWord> ConvertToReactThemeWord(
        const std::optional<Data::Themes::ThemesWord>& word);
};

}  // namespace Client::Scripts::React::Extensions
