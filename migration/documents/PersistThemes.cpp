/*
 * Converts the main-theme document's member texts to typed values and back. A getter parses its
 * Raw text afresh on each call and keeps no cache, so a change to the text shows on the next read,
 * and a caller that needs a list several times saves work by holding the result. A setter replaces
 * its own Raw text and no other: SetTodayThemes, for one, leaves the completed count as it was. No
 * order of calls is needed between them.
 */
#include "migration/documents/PersistThemes.h"

#include <string>

#include "migration/converters/TextViews.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Models::PersistFiles {

using namespace Serialization;
using Extensions::BoolExtensions;
using Extensions::IntExtensions;
using Extensions::StringExtensions;
using Themes::ThemeData;
using Themes::ThemesMappingItem;

std::optional<ThemeData> PersistThemes::Theme() const {
    return JsonText<ThemeData>(ThemeRaw, {JsonDocument, "theme"});
}
// An absent value is stored as the text "null", not as absent text. Theme reads both as absent, so
// the difference shows only in ThemeRaw.
void PersistThemes::SetTheme(const std::optional<ThemeData>& value) {
    ThemeRaw = ToJsonText(value);
}

std::int32_t PersistThemes::ThemeIndex() const {
    return WholeNumber(ThemeIndexRaw);
}
void PersistThemes::SetThemeIndex(std::int32_t value) {
    ThemeIndexRaw = std::to_string(value);
}
std::int32_t PersistThemes::ExpectedIndex() const {
    return WholeNumber(ExpectedIndexRaw);
}
void PersistThemes::SetExpectedIndex(std::int32_t value) {
    ExpectedIndexRaw = std::to_string(value);
}
// The fallback of -1 keeps "no index yet" apart from index 0: absent text gives -1 here, while
// ThemeIndex would give 0 for it.
std::int32_t PersistThemes::LoopedIndex() const {
    return WholeNumber(LoopedIndexRaw, -1);
}
void PersistThemes::SetLoopedIndex(std::int32_t value) {
    LoopedIndexRaw = std::to_string(value);
}

std::vector<ThemeData> PersistThemes::TodayThemes() const {
    return JsonText<std::vector<ThemeData>>(TodayThemesRaw, {JsonDocument, "todayThemes"})
        .value_or(std::vector<ThemeData>{});
}
void PersistThemes::SetTodayThemes(const std::vector<ThemeData>& value) {
    // ToJsonText is given an optional that always holds a value, so an empty list is stored as a
    // list and not as "null".
    TodayThemesRaw = ToJsonText(std::optional(value));
}

std::int32_t PersistThemes::TodayCompletedThemesCount() const {
    return WholeNumber(TodayCompletedThemesCountRaw);
}
void PersistThemes::SetTodayCompletedThemesCount(std::int32_t value) {
    TodayCompletedThemesCountRaw = std::to_string(value);
}

std::optional<std::int32_t> PersistThemes::ActiveTodayThemeIndex() const {
    return OptionalWholeNumber(ActiveTodayThemeIndexRaw);
}
void PersistThemes::SetActiveTodayThemeIndex(std::optional<std::int32_t> value) {
    ActiveTodayThemeIndexRaw = IntExtensions::ToReactString(value);
}

bool PersistThemes::IsThemesLoading() const {
    return Flag(IsThemesLoadingRaw);
}
void PersistThemes::SetIsThemesLoading(bool value) {
    // std::to_string would not do here: it turns true into "1", which Flag reads as false.
    IsThemesLoadingRaw = BoolExtensions::ToReactString(value);
}
std::int32_t PersistThemes::ModeLevels() const {
    return WholeNumber(ModeLevelsRaw);
}
void PersistThemes::SetModeLevels(std::int32_t value) {
    ModeLevelsRaw = std::to_string(value);
}
std::int32_t PersistThemes::ModeWords() const {
    return WholeNumber(ModeWordsRaw);
}
void PersistThemes::SetModeWords(std::int32_t value) {
    ModeWordsRaw = std::to_string(value);
}
bool PersistThemes::IsNewGame() const {
    return Flag(IsNewGameRaw);
}
void PersistThemes::SetIsNewGame(bool value) {
    IsNewGameRaw = BoolExtensions::ToReactString(value);
}

std::vector<ThemesMappingItem> PersistThemes::ThemesMapping() const {
    return JsonText<std::vector<ThemesMappingItem>>(ThemesMappingRaw, {JsonDocument, "themesMapping"})
        .value_or(std::vector<ThemesMappingItem>{});
}
void PersistThemes::SetThemesMapping(const std::vector<ThemesMappingItem>& value) {
    ThemesMappingRaw = ToJsonText(std::optional(value));
}

// TodayDateRaw keeps the wrapped form that SetTodayDate writes, so compare dates through this
// accessor and not through the raw text.
Text PersistThemes::TodayDate() const {
    return StringExtensions::Unwrap(TodayDateRaw);
}
void PersistThemes::SetTodayDate(const Text& value) {
    TodayDateRaw = StringExtensions::ToReactString(value);
}

}  // namespace Client::Scripts::React::Models::PersistFiles
