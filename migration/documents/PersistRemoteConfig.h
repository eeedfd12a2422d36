/*
 * Holds a set of remote values as unparsed JSON texts, one Text member per value, with a
 * JsonFields table that ties each member to its key. Nothing is converted or checked here: code
 * that uses a member has to handle absence first, then parse the text as the kind of value it
 * expects. The key strings in the table, not the member names, decide what is matched in the
 * document, and the two differ in places by more than letter case.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "migration/records/PersistData.h"

// The previous edition's last remote values ("persist-remoteConfig"): every member the JSON text of the value
// as it was received (a text keeps its double quotes, a flag is true or false, a number its digits). Members
// keep the previous edition's mixed-case names.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// The members share one type, so the compiler cannot tell a flag from a number or a text; which
// kind a value is must be known where it is used.
struct PersistRemoteConfig : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-remoteConfig";

    // For a flag, the text false is still a present value. Testing whether the member is set tells
    // that a value was stored, not that the flag is on.
    Text EnableChristmas;
    // A number needs converting before it is compared: as texts, "10" sorts before "9".
    Text FreeHints;
    Text IgnorePlacement;
    Text InterDelay;
    Text ShowBanner;
    Text GamesWithoutInters;
    // A group named b is held as three characters, the quotes included, so comparing the member
    // with a bare b fails. The key is ab_group_name, which ignoring letter case alone would not
    // match to the member name.
    Text AbGroupName;
    Text AbTestName;
    Text WinDelay;
    Text EnableLocalNotifications;
    Text HintNotificationDelay;
    Text QuizNotificationDelay;
    Text AdsRevenueThreshold;
    Text RevenueThresholdSteps;
    Text ThresholdEventsPeriod;
    // The surrounding quotes have to come off before this is joined with other text into an
    // address.
    Text ServerHost;
    // The one without a language suffix. In those that follow, the suffix's letter case varies
    // between members, while the keys end in two capitals: ThemesSuburlEn goes with
    // themesSuburlEN, and ThemesSuburlES with themesSuburlES.
    Text ThemesSuburl;
    Text ThemesSuburlEn;
    Text ThemesSuburlES;
    Text ThemesSuburlFr;
    Text ThemesSuburlPt;
    Text ThemesSuburlRu;
    Text ThemesSuburlTR;
    Text ThemesSuburlIt;
    Text ThemesSuburlDe;
    Text ThemesSuburlPl;
    Text ThemesSuburlMS;
    Text ThemesSuburlID;
    Text ThemesSuburlSv;
    Text UrlsConfig;
    Text ServerRequestTimeout;
    // This member and the next two have keys written with underscores, such as
    // games_count_for_rate_us, so look them up in the table rather than deriving them from the
    // names.
    Text GamesCountForRateUs;
    Text GamesCountForRepeatRateUs;
    Text NewSessionDelay;
    Text FreeHintInterval;
    Text TrophyLevels;
    Text LeaderboardBotsProgressPercents;
    Text ExpandKeyboard;
    Text FontSize;
    Text AdsForBooks;
    Text IncreaseYourReward;
    Text MoreGameAndroidUrl;
    Text MoreGameIosUrl;
    Text HomeMoreGamesButtonPeriod;
    Text FreeFiftyFifty;
    Text EnableDailyGoals;
    // When the value is an object or an array, the member holds its whole JSON as one text, inner
    // quotes included, and has to be parsed as a unit.
    Text DailyGoalsConfig;
    Text EnableHalloweenButton;
    Text ClassesConfig;
    Text EnableClasses;
    Text TcfV2CheckPeriod;
    Text EnableNewAdDisplayEvents;
    Text SpecialGiftEnable;
    Text HintsPerGift;
    Text SpecialGiftsPerDay;
    Text LevelsCountForDaily;
    Text LevelsCountForBooks;
    Text LevelsCountForBundles;
    // Held as digits, a fraction such as 1.1 is not rounded here; any rounding comes with the
    // conversion to a floating-point type.
    Text AdmobMultiplier;
    Text OnboardingGameEndEvents;
    Text GoalRewardType;
    Text GoalRankPointsCount;
    Text KeyboardWithExtraSymbols;
    Text EnableConsentStatusRepeatedEvents;
    Text CpeEventLevelsCount;
    Text CpaConditionMet;
    Text HideQuestionsEnable;
    Text FreeBoostersPerLevel;
    Text InterDelayByLevels;
    Text BundlesGroup;

    // Static and constexpr, so the table is available without a record and can be built at compile
    // time.
    static constexpr auto JsonFields() {
        using D = PersistRemoteConfig;
        // The base fields come first, then this record's in the order of the members above. Since
        // the members are of one type, a pointer paired with the wrong key still compiles and
        // would put one value under another's name; check both halves of an entry when adding or
        // moving one.
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                LegacyField("enableChristmas", &D::EnableChristmas),
                LegacyField("freeHints", &D::FreeHints),
                LegacyField("ignorePlacement", &D::IgnorePlacement),
                LegacyField("interDelay", &D::InterDelay),
                LegacyField("showBanner", &D::ShowBanner),
                LegacyField("gamesWithoutInters", &D::GamesWithoutInters),
                LegacyField("ab_group_name", &D::AbGroupName),
                LegacyField("ab_test_name", &D::AbTestName),
                LegacyField("winDelay", &D::WinDelay),
                LegacyField("enableLocalNotifications", &D::EnableLocalNotifications),
                LegacyField("hintNotificationDelay", &D::HintNotificationDelay),
                LegacyField("quizNotificationDelay", &D::QuizNotificationDelay),
                LegacyField("adsRevenueThreshold", &D::AdsRevenueThreshold),
                LegacyField("revenueThresholdSteps", &D::RevenueThresholdSteps),
                LegacyField("thresholdEventsPeriod", &D::ThresholdEventsPeriod),
                LegacyField("serverHost", &D::ServerHost),
                LegacyField("themesSuburl", &D::ThemesSuburl),
                LegacyField("themesSuburlEN", &D::ThemesSuburlEn),
                LegacyField("themesSuburlES", &D::ThemesSuburlES),
                LegacyField("themesSuburlFR", &D::ThemesSuburlFr),
                LegacyField("themesSuburlPT", &D::ThemesSuburlPt),
                LegacyField("themesSuburlRU", &D::ThemesSuburlRu),
                LegacyField("themesSuburlTR", &D::ThemesSuburlTR),
                LegacyField("themesSuburlIT", &D::ThemesSuburlIt),
                LegacyField("themesSuburlDE", &D::ThemesSuburlDe),
                LegacyField("themesSuburlPL", &D::ThemesSuburlPl),
                LegacyField("themesSuburlMS", &D::ThemesSuburlMS),
                LegacyField("themesSuburlID", &D::ThemesSuburlID),
                LegacyField("themesSuburlSV", &D::ThemesSuburlSv),
                LegacyField("urlsConfig", &D::UrlsConfig),
                LegacyField("serverRequestTimeout", &D::ServerRequestTimeout),
                LegacyField("games_count_for_rate_us", &D::GamesCountForRateUs),
                LegacyField("games_count_for_repeat_rate_us", &D::GamesCountForRepeatRateUs),
                LegacyField("new_session_delay", &D::NewSessionDelay),
                LegacyField("freeHintInterval", &D::FreeHintInterval),
                LegacyField("trophyLevels", &D::TrophyLevels),
                LegacyField("leaderboardBotsProgressPercents", &D::LeaderboardBotsProgressPercents),
                LegacyField("expandKeyboard", &D::ExpandKeyboard),
                LegacyField("fontSize", &D::FontSize),
                LegacyField("adsForBooks", &D::AdsForBooks),
                LegacyField("increaseYourReward", &D::IncreaseYourReward),
                LegacyField("more_game_android_url", &D::MoreGameAndroidUrl),
                LegacyField("more_game_ios_url", &D::MoreGameIosUrl),
                LegacyField("home_more_games_button_period", &D::HomeMoreGamesButtonPeriod),
                LegacyField("freeFiftyFifty", &D::FreeFiftyFifty),
                LegacyField("enableDailyGoals", &D::EnableDailyGoals),
                LegacyField("dailyGoalsConfig", &D::DailyGoalsConfig),
                LegacyField("enableHalloweenButton", &D::EnableHalloweenButton),
                LegacyField("classesConfig", &D::ClassesConfig),
                LegacyField("enableClasses", &D::EnableClasses),
                LegacyField("tcfV2CheckPeriod", &D::TcfV2CheckPeriod),
                LegacyField("enableNewAdDisplayEvents", &D::EnableNewAdDisplayEvents),
                LegacyField("specialGiftEnable", &D::SpecialGiftEnable),
                LegacyField("hintsPerGift", &D::HintsPerGift),
                LegacyField("specialGiftsPerDay", &D::SpecialGiftsPerDay),
                LegacyField("levelsCountForDaily", &D::LevelsCountForDaily),
                LegacyField("levelsCountForBooks", &D::LevelsCountForBooks),
                LegacyField("levelsCountForBundles", &D::LevelsCountForBundles),
                LegacyField("admobMultiplier", &D::AdmobMultiplier),
                LegacyField("onboardingGameEndEvents", &D::OnboardingGameEndEvents),
                LegacyField("goalRewardType", &D::GoalRewardType),
                LegacyField("goalRankPointsCount", &D::GoalRankPointsCount),
                LegacyField("keyboardWithExtraSymbols", &D::KeyboardWithExtraSymbols),
                LegacyField("enableConsentStatusRepeatedEvents", &D::EnableConsentStatusRepeatedEvents),
                LegacyField("cpeEventLevelsCount", &D::CpeEventLevelsCount),
                LegacyField("cpaConditionMet", &D::CpaConditionMet),
                LegacyField("hideQuestionsEnable", &D::HideQuestionsEnable),
                LegacyField("freeBoostersPerLevel", &D::FreeBoostersPerLevel),
                LegacyField("interDelayByLevels", &D::InterDelayByLevels),
                LegacyField("bundlesGroup", &D::BundlesGroup),
            });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
