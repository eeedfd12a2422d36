/*
 * Declares the daily document as a set of optional texts, with typed getters and setters laid over
 * them and a field table that ties the texts to their JSON keys. Data enters and leaves through
 * the table as text; parsing happens only when a getter is called, so a malformed member goes
 * unnoticed until it is read and does not stop the others from being used. The Raw members are
 * public and are the single state behind the accessors, so either route may be used to change a
 * value.
 */
#pragma once

#include <google/protobuf/timestamp.pb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"
#include "model/records/ServerResponseDailyData.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::Dictionary;
using Serialization::LegacyField;
using Serialization::Text;

// The previous edition's daily document ("persist-themesDaily"), built as PersistThemes is: texts in the
// ...Raw members, typed accessors over them.
class PersistThemesDaily : public SpecialClass::PersistData {
  public:
    // Also passed with the member's key whenever a JSON text is parsed, so it serves the accessors
    // as well as naming the document.
    static constexpr std::string_view JsonDocument = "persist-themesDaily";

    // Read through ReactDailyTheme, the one accessor here not named after its Raw member.
    Text ThemeRaw;
    // Left absent, not "null", when SetThemeDate is given no value.
    Text ThemeDateRaw;
    Text UnlockedRaw;
    Text IsNewGameRaw;
    // JSON object text from string keys to whole numbers; the form of the keys is not checked by
    // the accessors.
    Text DaysProgressRaw;
    Text MonthLevelsRaw;
    // JSON object text whose values are lists of flags. The length of a list is not checked, so
    // test it before indexing.
    Text MonthTrophiesRaw;
    Text AnimLevelFinishRaw;
    // Independent of AnimLevelFinishRaw: this one holds a moment as JSON text, that one a flag.
    Text AnimDayFinishRaw;
    Text ModeLevelsRaw;
    Text ModeWordsRaw;
    Text ShowDailyBannerRaw;
    Text WelcomePopupShownRaw;
    Text BannerAnimationRaw;
    Text BannerAnimationShownRaw;

    // The current daily puzzle; absent for absent or empty text or "null". Writing absent stores "{}".
    std::optional<ServerResponses::ServerResponseDailyData> ReactDailyTheme() const;
    void SetReactDailyTheme(const std::optional<ServerResponses::ServerResponseDailyData>& value);
    // A 64-bit number, absent when the text holds none; writing absent removes the text.
    std::optional<std::int64_t> ThemeDate() const;
    void SetThemeDate(std::optional<std::int64_t> value);
    // The flag getters here give false for absent text, so a false result does not show that
    // anything was stored.
    bool Unlocked() const;
    void SetUnlocked(bool value);
    bool IsNewGame() const;
    void SetIsNewGame(bool value);
    // Empty maps, never absent, for absent or empty text or "null".
    Dictionary<std::string, std::int32_t> DaysProgress() const;
    void SetDaysProgress(const Dictionary<std::string, std::int32_t>& value);
    // Returned by value, as the other maps are: changes to the result do not reach MonthLevelsRaw
    // until it is set again.
    Dictionary<std::string, std::int32_t> MonthLevels() const;
    void SetMonthLevels(const Dictionary<std::string, std::int32_t>& value);
    Dictionary<std::string, std::vector<bool>> MonthTrophies() const;
    void SetMonthTrophies(const Dictionary<std::string, std::vector<bool>>& value);
    bool AnimLevelFinish() const;
    void SetAnimLevelFinish(bool value);
    // An object with Seconds and Nanos; absent for absent or empty text or "null", written as "null".
    std::optional<google::protobuf::Timestamp> AnimDayFinish() const;
    void SetAnimDayFinish(const std::optional<google::protobuf::Timestamp>& value);
    // Whole numbers, 0 where the text holds none.
    std::int32_t ModeLevels() const;
    void SetModeLevels(std::int32_t value);
    std::int32_t ModeWords() const;
    void SetModeWords(std::int32_t value);
    bool ShowDailyBanner() const;
    void SetShowDailyBanner(bool value);
    bool WelcomePopupShown() const;
    void SetWelcomePopupShown(bool value);
    bool BannerAnimation() const;
    void SetBannerAnimation(bool value);
    bool BannerAnimationShown() const;
    void SetBannerAnimationShown(bool value);

    // Binds each Raw text to its key. A new member needs a LegacyField entry here or its text is
    // tied to no key; an Ignored entry claims an accessor's name so that such a key fills nothing.
    static constexpr auto JsonFields() {
        using engine::json::Ignored;
        using D = PersistThemesDaily;
        // This function hides the base class's JsonFields, so the base entries must be joined in
        // by name; without that they would drop out of the document.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  Ignored{"ThemeDate"},
                                  Ignored{"Unlocked"},
                                  Ignored{"IsNewGame"},
                                  Ignored{"DaysProgress"},
                                  Ignored{"MonthLevels"},
                                  Ignored{"MonthTrophies"},
                                  Ignored{"AnimLevelFinish"},
                                  Ignored{"AnimDayFinish"},
                                  Ignored{"ModeLevels"},
                                  Ignored{"ModeWords"},
                                  Ignored{"ShowDailyBanner"},
                                  Ignored{"WelcomePopupShown"},
                                  Ignored{"BannerAnimation"},
                                  Ignored{"BannerAnimationShown"},
                                  LegacyField("theme", &D::ThemeRaw),
                                  LegacyField("themeDate", &D::ThemeDateRaw),
                                  LegacyField("unlocked", &D::UnlockedRaw),
                                  LegacyField("isNewGame", &D::IsNewGameRaw),
                                  LegacyField("daysProgress", &D::DaysProgressRaw),
                                  LegacyField("monthLevels", &D::MonthLevelsRaw),
                                  LegacyField("monthTrophies", &D::MonthTrophiesRaw),
                                  LegacyField("animLevelFinish", &D::AnimLevelFinishRaw),
                                  LegacyField("animDayFinish", &D::AnimDayFinishRaw),
                                  LegacyField("modeLevels", &D::ModeLevelsRaw),
                                  LegacyField("modeWords", &D::ModeWordsRaw),
                                  LegacyField("showDailyBanner", &D::ShowDailyBannerRaw),
                                  LegacyField("welcomePopupShown", &D::WelcomePopupShownRaw),
                                  LegacyField("bannerAnimation", &D::BannerAnimationRaw),
                                  LegacyField("bannerAnimationShown", &D::BannerAnimationShownRaw),
                              });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
