/*
 * Rebuilds a stored theme as the server's theme type, working downwards from theme to levels to
 * words. Each step accepts an optional source and gives absent only when that source is absent,
 * which is why the loops can dereference the result for an element they hold.
 */
#include "migration/extensions/JsonExtensions.h"

#include <algorithm>
#include <vector>

namespace Client::Scripts::React::Extensions {

using ::Client::Scripts::Data::Levels::ReactThemeLevel;
using ::Client::Scripts::Data::Levels::ReactThemeWord;
using Data::Themes::ThemesData;
using Data::Themes::ThemesLevel;
using Data::Themes::ThemesWord;
using ServerResponses::ServerResponseThemeData;

std::optional<ServerResponseThemeData> JsonExtensions::ConvertToServerResponseThemeData(
    const std::optional<ThemesData>& theme) {
    if (!theme)
        return std::nullopt;
    ServerResponseThemeData converted;
    converted.Key = theme->key;
    // The name is copied as it is, so a missing one stays absent.
    converted.Name = theme->name;
    converted.Prior = theme->prior;
    converted.LastUpdate = theme->lastupdate;
    converted.Lang = theme->lang;
    converted.HasLargeIcon = theme->large_icon && !theme->large_icon->empty();
    converted.IsLooped = false;
    if (theme->levels) {
        // The source is const, so a copy is sorted and the caller's order is left alone.
        std::vector<ThemesLevel> levels = *theme->levels;
        // The comparison must stay strict: with <= instead of <, equal priors would break what
        // std::stable_sort requires.
        std::stable_sort(levels.begin(), levels.end(),
                         [](const ThemesLevel& a, const ThemesLevel& b) { return a.prior < b.prior; });
        for (const ThemesLevel& level : levels)
            converted.Levels.push_back(*ConvertToReactThemeLevel(level));
    }
    return converted;
}

std::optional<ReactThemeLevel> JsonExtensions::ConvertToReactThemeLevel(
    const std::optional<ThemesLevel>& level) {
    if (!level)
        return std::nullopt;
    ReactThemeLevel converted;
    converted.Key = level->key;
    converted.Prior = level->prior;
    converted.Phrase = level->phrase.value_or("");
    converted.Solution = level->solution.value_or("");
    // A missing words list leaves Words empty, just as an empty list does.
    if (level->words)
        for (const ThemesWord& word : *level->words)
            converted.Words.push_back(*ConvertToReactThemeWord(word));
    converted.LastUpdate = level->lastupdate.value_or(0);
    converted.HasFactImg = level->hasFact_img.value_or(false);
    converted.HasFactTabImg = level->hasFact_tab_img.value_or(false);
    return converted;
}

std::optional<ReactThemeWord> JsonExtensions::ConvertToReactThemeWord(const std::optional<ThemesWord>& word) {
    if (!word)
        return std::nullopt;
    // The mask is passed on without a default, so that no mask remains distinct from an empty one.
    return ReactThemeWord{word->question.value_or(""), word->word.value_or(""), word->mask};
}

}  // namespace Client::Scripts::React::Extensions
