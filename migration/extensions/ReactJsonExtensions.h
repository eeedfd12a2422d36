#pragma once

#include <optional>

#include "DailyGoals.pb.h"
#include "migration/converters/LegacyJson.h"
#include "migration/documents/GoalsAndClasses.h"
#include "migration/documents/PersistLeaderBoard.h"
#include "migration/documents/PersistLevel.h"
#include "migration/documents/PersistThemes.h"
#include "migration/documents/PersistThemesDaily.h"
#include "migration/records/DailyProgressAndConfigs.h"
#include "migration/records/GoalsData.h"
#include "migration/records/ReactLeaderboard.h"
#include "migration/records/ReactLevelData.h"
#include "migration/records/ReactThemes.h"
#include "migration/records/ReactThemesDaily.h"

namespace Client::Scripts::React::Extensions {

// The previous edition's persisted documents, which keep nearly every value as text, turned into the typed
// records the conversion works from. Pure functions of their argument. Numbers and flags that do not read
// take their defaults; nested JSON text that is present but malformed, and an unknown goal name, throw
// MigrationError naming the document, the member and the value.
struct ReactJsonExtensions {
    // Text read as one JSON document into T (Serialization::Deserialize): absent or empty text, or "null",
    // give T's absent value.
    template <class T>
    static T Deserialize(const Serialization::Text& text,
                         Serialization::Source source = Serialization::DefaultSource<T>()) {
        return Serialization::Deserialize<T>(text, source);
    }

    static Models::Themes::Main::ReactThemes ToReactThemes(const Models::PersistFiles::PersistThemes& source);
    static Models::Themes::Daily::ReactThemesDaily ToThemesDaily(
        const Models::PersistFiles::PersistThemesDaily& source);
    static Models::ReactLeaderboard ToReactLeaderboard(
        const Models::PersistFiles::PersistLeaderBoard& source);
    // Texts of the main level lose every double quote at their ends; those of the daily one one pair.
    static Models::ReactLevelData ToReactLevelData(const Models::PersistFiles::PersistLevel& source);
    static Models::ReactLevelData ToReactLevelData(const Models::PersistFiles::PersistLevelDaily& source);
    static Data::RGoalsData ToGoalsData(const Models::PersistFiles::PersistGoals& source);
    // Absent for an absent configuration; LastUpdate is left unset.
    static std::optional<com::orvanta::quintavo::DailyGoalsConfig> ToDailyGoalsConfig(
        const std::optional<Data::RemoteConfigGoalsConfig>& config);
};

}  // namespace Client::Scripts::React::Extensions
