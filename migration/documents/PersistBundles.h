/*
 * Describes two stored documents as plain records, each tied to its JSON through a static
 * JsonFields table. A table pairs a key with a pointer to the member that holds its value, so the
 * layout can be read without an instance. PersistThemesBundles is flat, while PersistBundles nests
 * BundleDataType items in Meta and BundleProgressType values in Progress. The two documents put
 * the PersistData fields ahead of their own; the nested types have no such base and list just
 * their own keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"
#include "model/records/ReactThemeLevel.h"

// The previous edition's bundle documents; no conversion reads them. The keys are the member names, matched
// without regard to letter case.
namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

struct PersistThemesBundles : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-themesBundle";

    // An absent id stays apart from a stored 0. The plain integers below start at 0, so for them
    // the two cases look alike.
    std::optional<std::int64_t> BundleId;
    std::int32_t ModeLevels = 0;
    std::int32_t ModeWords = 0;
    bool IsNewGame = false;
    std::int32_t CompletedBundles = 0;

    static constexpr auto JsonFields() {
        using D = PersistThemesBundles;
        // This function hides the base's JsonFields, so the base table has to be joined by name;
        // without that call the PersistData fields would drop out of the document.
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{LegacyField("BundleId", &D::BundleId), LegacyField("ModeLevels", &D::ModeLevels),
                       LegacyField("ModeWords", &D::ModeWords), LegacyField("IsNewGame", &D::IsNewGame),
                       LegacyField("CompletedBundles", &D::CompletedBundles)});
    }
};

// The value type of PersistBundles::Progress. It carries a Key of its own beside the key of the
// map entry that holds it.
struct BundleProgressType {
    std::int64_t Key = 0;
    std::int32_t TotalLevels = 0;
    std::int32_t CurrLevel = 0;

    static constexpr auto JsonFields() {
        using P = BundleProgressType;
        return std::tuple{LegacyField("Key", &P::Key), LegacyField("TotalLevels", &P::TotalLevels),
                          LegacyField("CurrLevel", &P::CurrLevel)};
    }
};

struct BundleDataType {
    std::int64_t Key = 0;
    // Text can be absent, which differs from present but empty; check before taking the value.
    Text Name;
    std::int32_t Prior = 0;
    std::int64_t LastUpdate = 0;
    Text DisabledSticker;
    Text ActiveSticker;
    // Stored on its own and not computed from Levels, so it can hold a count while Levels is
    // absent.
    std::int32_t LevelsCount = 0;
    bool Unlocked = false;
    // An absent list and an empty one are distinct, but an item cannot be null, unlike in Meta.
    // The leading :: starts the lookup of Client at the global namespace, whatever the enclosing
    // namespaces declare.
    std::optional<std::vector<::Client::Scripts::Data::Levels::ReactThemeLevel>> Levels;
    Text StartDate;
    Text EndDate;

    static constexpr auto JsonFields() {
        using B = BundleDataType;
        return std::tuple{
            LegacyField("Key", &B::Key),
            LegacyField("Name", &B::Name),
            LegacyField("Prior", &B::Prior),
            LegacyField("LastUpdate", &B::LastUpdate),
            LegacyField("DisabledSticker", &B::DisabledSticker),
            LegacyField("ActiveSticker", &B::ActiveSticker),
            LegacyField("LevelsCount", &B::LevelsCount),
            LegacyField("Unlocked", &B::Unlocked),
            LegacyField("Levels", &B::Levels),
            LegacyField("StartDate", &B::StartDate),
            LegacyField("EndDate", &B::EndDate),
        };
    }
};

// Progress is keyed by the bundle's 64-bit key as decimal text: a key that is no number makes the document
// unreadable. An item of Meta may be null.
struct PersistBundles : SpecialClass::PersistData {
    static constexpr std::string_view JsonDocument = "persist-bundles";

    // Two checks are needed before use: one for the list, one for the item. A null item keeps its
    // place, so a null followed by one bundle gives size 2 with the bundle at index 1.
    std::optional<std::vector<std::optional<BundleDataType>>> Meta;
    bool WelcomePopupShown = false;
    bool BannerAnimation = false;
    Text BannerAnimationShown;
    std::optional<std::int32_t> Boosters;
    // For example, {"12": {"Key": 12, "TotalLevels": 20, "CurrLevel": 3}} gives one entry under
    // the number 12 with CurrLevel 3.
    std::optional<Serialization::Dictionary<std::int64_t, BundleProgressType>> Progress;
    bool DisabledBoosterButton = false;
    // Optional because 0 can itself be an index and so cannot stand for "none".
    std::optional<std::int64_t> LastUnlockedBundleIndex;
    bool BundleBoosterTutorShown = false;
    bool BundlesTutorShown = false;
    bool SpecialBundleShown = false;
    std::optional<std::vector<std::string>> CurrSpecialBundleIds;
    bool EventBundle1StartSent = false;
    bool EventBundle2StartSent = false;
    bool ShowBlockedTooltip = false;

    static constexpr auto JsonFields() {
        using D = PersistBundles;
        // Meta and Progress take one entry each here; the keys inside them come from the tables of
        // their item types. A new member needs an entry here too, or no key is tied to it.
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("Meta", &D::Meta),
                                  LegacyField("WelcomePopupShown", &D::WelcomePopupShown),
                                  LegacyField("BannerAnimation", &D::BannerAnimation),
                                  LegacyField("BannerAnimationShown", &D::BannerAnimationShown),
                                  LegacyField("Boosters", &D::Boosters),
                                  LegacyField("Progress", &D::Progress),
                                  LegacyField("DisabledBoosterButton", &D::DisabledBoosterButton),
                                  LegacyField("LastUnlockedBundleIndex", &D::LastUnlockedBundleIndex),
                                  LegacyField("BundleBoosterTutorShown", &D::BundleBoosterTutorShown),
                                  LegacyField("BundlesTutorShown", &D::BundlesTutorShown),
                                  LegacyField("SpecialBundleShown", &D::SpecialBundleShown),
                                  LegacyField("CurrSpecialBundleIds", &D::CurrSpecialBundleIds),
                                  LegacyField("EventBundle1StartSent", &D::EventBundle1StartSent),
                                  LegacyField("EventBundle2StartSent", &D::EventBundle2StartSent),
                                  LegacyField("ShowBlockedTooltip", &D::ShowBlockedTooltip),
                              });
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
