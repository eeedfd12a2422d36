/*
 * Declares the records that the JSON reader and writer fill and dump through their field lists.
 * Each record extends PersistData and joins the base's fields with its own in JsonFields. No field
 * here names a converter, so LegacyValueConverter picks the reading from the C++ type of the
 * member. That makes the choice between Text and bool a decision about which documents can be read
 * at all.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "migration/records/PersistData.h"

// The previous edition's small application documents, every member read and written unchanged. Only
// "persist-analytics" is converted (its cpaConditionSent).
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// Amounts, steps and times stay text, so they are not rounded or reformatted on the way through.
struct PersistAds : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-ads";

    Text LastInterDisplayTime;
    Text AdsCumulativeRevenue;
    Text CumulativeStepRevenue;
    Text CumulativeStepRevenueIndex;
    // Holds a whole JSON list as text, such as "[0.01,0.05]". The text is not parsed here, and an
    // actual JSON array under this key would fail the read.
    Text RevenueThresholdSteps;
    Text RewardInProgress;

    // A member takes part in reading and writing only if it is listed here; one that is declared
    // but not listed would silently keep its default. The base's fields must be joined in, or the
    // record would lose the members it inherits.
    static constexpr auto JsonFields() {
        using D = PersistAds;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("lastInterDisplayTime", &D::LastInterDisplayTime),
                                  LegacyField("adsCumulativeRevenue", &D::AdsCumulativeRevenue),
                                  LegacyField("cumulativeStepRevenue", &D::CumulativeStepRevenue),
                                  LegacyField("cumulativeStepRevenueIndex", &D::CumulativeStepRevenueIndex),
                                  LegacyField("revenueThresholdSteps", &D::RevenueThresholdSteps),
                                  LegacyField("rewardInProgress", &D::RewardInProgress),
                              });
    }
};

// Mixes strict flags with lenient texts: a null count reads as absent, while a null flag fails the
// whole document.
struct PersistAnalytics : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-analytics";

    bool TechnicalEventSent = false;
    // Accepts true and false, also as text in any letter case; a number or another word is
    // refused.
    bool CpaConditionSent = false;
    // A count may come as a number or as text: 3 and "3" both read as "3", and both are written
    // back as a string.
    Text NumberOfContinuousDaysInTheGame;
    Text CountOfGameToday;
    Text CpaDayTimestamp;

    static constexpr auto JsonFields() {
        using D = PersistAnalytics;
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                LegacyField("technicalEventSent", &D::TechnicalEventSent),
                LegacyField("cpaConditionSent", &D::CpaConditionSent),
                LegacyField("numberOfContinuousDaysInTheGame", &D::NumberOfContinuousDaysInTheGame),
                LegacyField("countOfGameToday", &D::CountOfGameToday),
                LegacyField("cpaDayTimestamp", &D::CpaDayTimestamp),
            });
    }
};

// Its five flags are plain bool, so one null or unknown word among them makes the whole document
// unreadable. The two texts accept null as absent.
struct PersistGdpr : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-gdpr";

    // The initializer is what a document without this key reads as, so a missing answer counts as
    // not given.
    bool GdprAccept = false;
    Text GdprGroup;
    bool IsShowGDPR = false;
    Text GdprShowDate;
    bool ConsentChecked = false;
    bool NeedToShowConsentForm = false;
    bool ConsentRequestSent = false;

    static constexpr auto JsonFields() {
        using D = PersistGdpr;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("gdprAccept", &D::GdprAccept),
                                  LegacyField("gdprGroup", &D::GdprGroup),
                                  LegacyField("isShowGDPR", &D::IsShowGDPR),
                                  LegacyField("gdprShowDate", &D::GdprShowDate),
                                  LegacyField("consentChecked", &D::ConsentChecked),
                                  LegacyField("needToShowConsentForm", &D::NeedToShowConsentForm),
                                  LegacyField("consentRequestSent", &D::ConsentRequestSent),
                              });
    }
};

// One member each, under the member's own name (matched without regard to letter case).

struct PersistRate : SpecialClass::PersistData {
    // The name has to match the stored document's key exactly, including the capital letters in
    // names such as "persist-settingsScreen".
    static constexpr std::string_view JsonDocument = "persist-rate";
    // A level stored as the number 30 reads as the text "30", just like one stored as a string.
    Text RateShownLevel;
    static constexpr auto JsonFields() {
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{LegacyField("RateShownLevel", &PersistRate::RateShownLevel)});
    }
};

struct PersistSettingsScreen : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-settingsScreen";
    // Text instead of an enumeration, so a name unknown to this program is kept instead of
    // refused.
    Text SettingsSubview;
    static constexpr auto JsonFields() {
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{LegacyField("SettingsSubview", &PersistSettingsScreen::SettingsSubview)});
    }
};

struct PersistDevSettings : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-devSettings";
    // Holds a word such as "on", which a bool member would refuse.
    Text SkipLevelButton;
    static constexpr auto JsonFields() {
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{LegacyField("SkipLevelButton", &PersistDevSettings::SkipLevelButton)});
    }
};

struct PersistDeepLink : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-deepLink";
    // A bool, unlike the texts of the three records above, so null here fails the read instead of
    // giving an absent value.
    bool BooksUnlockedByDeepLink = false;
    static constexpr auto JsonFields() {
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{LegacyField("BooksUnlockedByDeepLink", &PersistDeepLink::BooksUnlockedByDeepLink)});
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
