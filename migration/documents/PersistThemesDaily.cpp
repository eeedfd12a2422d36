/*
 * Gives typed access to the daily document, whose state is held wholly in its Raw texts. Reads go
 * from a Raw text through the number, flag or JSON helper that fits the member, and writes go back
 * the same way, replacing that one text. Nothing is cached or cross-checked between members, so
 * calls may come in any order. The three map members share one helper that turns absence into an
 * empty map.
 */
#include "migration/documents/PersistThemesDaily.h"

#include "migration/converters/TextViews.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Models::PersistFiles {

using namespace Serialization;
using Extensions::BoolExtensions;
using ServerResponses::ServerResponseDailyData;

namespace {

// The member argument is the JSON key that goes with the text, so keep it equal to the key given
// in JsonFields. Malformed text is not turned into an empty map: the error from JsonText passes
// through.
template <class Map>
Map MapOrEmpty(const Text& text, std::string_view member) {
    return JsonText<Map>(text, {PersistThemesDaily::JsonDocument, member}).value_or(Map{});
}

}  // namespace

std::optional<ServerResponseDailyData> PersistThemesDaily::ReactDailyTheme() const {
    return JsonText<ServerResponseDailyData>(ThemeRaw, {JsonDocument, "theme"});
}
void PersistThemesDaily::SetReactDailyTheme(const std::optional<ServerResponseDailyData>& value) {
    // Absent becomes an empty object here, unlike SetAnimDayFinish, which stores "null". As "{}"
    // is not one of the texts read as absent, the getter parses it as an object.
    ThemeRaw = value ? ToJsonText(value) : "{}";
}

std::optional<std::int64_t> PersistThemesDaily::ThemeDate() const {
    // Needs the 64-bit reader: a value such as 3000000000 is beyond the 32-bit limit of 2147483647
    // that WholeNumber's result has.
    return LongNumber(ThemeDateRaw);
}
void PersistThemesDaily::SetThemeDate(std::optional<std::int64_t> value) {
    // The explicit Text gives both branches a common type; std::string and std::nullopt have none.
    ThemeDateRaw = value ? Text(std::to_string(*value)) : std::nullopt;
}

bool PersistThemesDaily::Unlocked() const {
    return Flag(UnlockedRaw);
}
void PersistThemesDaily::SetUnlocked(bool value) {
    UnlockedRaw = BoolExtensions::ToReactString(value);
}
bool PersistThemesDaily::IsNewGame() const {
    return Flag(IsNewGameRaw);
}
void PersistThemesDaily::SetIsNewGame(bool value) {
    IsNewGameRaw = BoolExtensions::ToReactString(value);
}

Dictionary<std::string, std::int32_t> PersistThemesDaily::DaysProgress() const {
    return MapOrEmpty<Dictionary<std::string, std::int32_t>>(DaysProgressRaw, "daysProgress");
}
// Replaces the whole map text. To change one day, read the map, alter the copy and set it back;
// altering the copy alone stores nothing.
void PersistThemesDaily::SetDaysProgress(const Dictionary<std::string, std::int32_t>& value) {
    DaysProgressRaw = ToJsonText(std::optional(value));
}
Dictionary<std::string, std::int32_t> PersistThemesDaily::MonthLevels() const {
    return MapOrEmpty<Dictionary<std::string, std::int32_t>>(MonthLevelsRaw, "monthLevels");
}
void PersistThemesDaily::SetMonthLevels(const Dictionary<std::string, std::int32_t>& value) {
    MonthLevelsRaw = ToJsonText(std::optional(value));
}
Dictionary<std::string, std::vector<bool>> PersistThemesDaily::MonthTrophies() const {
    return MapOrEmpty<Dictionary<std::string, std::vector<bool>>>(MonthTrophiesRaw, "monthTrophies");
}
void PersistThemesDaily::SetMonthTrophies(const Dictionary<std::string, std::vector<bool>>& value) {
    MonthTrophiesRaw = ToJsonText(std::optional(value));
}

bool PersistThemesDaily::AnimLevelFinish() const {
    return Flag(AnimLevelFinishRaw);
}
void PersistThemesDaily::SetAnimLevelFinish(bool value) {
    AnimLevelFinishRaw = BoolExtensions::ToReactString(value);
}

// The text is an object and not the RFC 3339 string of protobuf's own JSON mapping: one and a half
// seconds after the epoch is Seconds 1, Nanos 500000000.
std::optional<google::protobuf::Timestamp> PersistThemesDaily::AnimDayFinish() const {
    return JsonText<google::protobuf::Timestamp>(AnimDayFinishRaw, {JsonDocument, "animDayFinish"});
}
void PersistThemesDaily::SetAnimDayFinish(const std::optional<google::protobuf::Timestamp>& value) {
    AnimDayFinishRaw = ToJsonText(value);
}

// Missing text and a stored "0" both read as 0; look at ModeLevelsRaw to tell them apart.
std::int32_t PersistThemesDaily::ModeLevels() const {
    return WholeNumber(ModeLevelsRaw);
}
void PersistThemesDaily::SetModeLevels(std::int32_t value) {
    ModeLevelsRaw = std::to_string(value);
}
std::int32_t PersistThemesDaily::ModeWords() const {
    return WholeNumber(ModeWordsRaw);
}
void PersistThemesDaily::SetModeWords(std::int32_t value) {
    ModeWordsRaw = std::to_string(value);
}
bool PersistThemesDaily::ShowDailyBanner() const {
    return Flag(ShowDailyBannerRaw);
}
void PersistThemesDaily::SetShowDailyBanner(bool value) {
    ShowDailyBannerRaw = BoolExtensions::ToReactString(value);
}
bool PersistThemesDaily::WelcomePopupShown() const {
    return Flag(WelcomePopupShownRaw);
}
void PersistThemesDaily::SetWelcomePopupShown(bool value) {
    WelcomePopupShownRaw = BoolExtensions::ToReactString(value);
}
bool PersistThemesDaily::BannerAnimation() const {
    return Flag(BannerAnimationRaw);
}
void PersistThemesDaily::SetBannerAnimation(bool value) {
    BannerAnimationRaw = BoolExtensions::ToReactString(value);
}
bool PersistThemesDaily::BannerAnimationShown() const {
    return Flag(BannerAnimationShownRaw);
}
void PersistThemesDaily::SetBannerAnimationShown(bool value) {
    BannerAnimationShownRaw = BoolExtensions::ToReactString(value);
}

}  // namespace Client::Scripts::React::Models::PersistFiles
