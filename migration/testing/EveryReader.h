/*
 * Feeds one text to a list of document and record types and uses whatever can be read, so that a
 * crash or an unexpected exception comes to light. ReadAsEveryDocument calls ReadAs once per type,
 * and ReadAs contains the migration's error, so a text that one type refuses still reaches the
 * next. Results are discarded and no state passes between types; the outcome is whether the call
 * returns normally.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "migration/converters/LegacyJson.h"
#include "migration/converters/LegacyJsonToProtobufConverters.h"
#include "migration/converters/MigrationError.h"
#include "migration/documents/AppDocuments.h"
#include "migration/documents/GoalsAndClasses.h"
#include "migration/documents/PersistApp.h"
#include "migration/documents/PersistBundles.h"
#include "migration/documents/PersistLeaderBoard.h"
#include "migration/documents/PersistLevel.h"
#include "migration/documents/PersistQuiz.h"
#include "migration/documents/PersistThemes.h"
#include "migration/documents/PersistThemesBooks.h"
#include "migration/documents/PersistThemesDaily.h"
#include "migration/documents/PersistTutorial.h"
#include "migration/documents/PersistWinScreen.h"
#include "migration/documents/ReactPersistThemes.h"
#include "migration/extensions/JsonExtensions.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/records/Backups.h"
#include "migration/records/DailyProgressAndConfigs.h"
#include "migration/records/LevelState.h"
#include "migration/records/ThemesData.h"

// Header only, so that the fuzz target can use it without the test libraries.
namespace Client::Scripts::React::Testing {

namespace detail {

// Reads the text as T; what reads has its typed views and conversions used and is written back. Only the
// migration's own error may leave a reader or a view; it is what the conversion run contains.
template <class T, class Use>
void ReadAs(const std::string& text, Use use) {
    // The try covers reading, writing back and the callback alike. An exception of another type
    // passes through to the caller of ReadAsEveryDocument.
    try {
        // A text that yields no value ends here without an error, as there is nothing to write
        // back or use.
        auto document = Serialization::Deserialize<std::optional<T>>(text);
        if (!document)
            return;
        (void)engine::json::ToJson(*document);
        // The callback runs after the write-back, so an error from a view cannot keep the document
        // from being written back.
        use(*document);
    } catch (const MigrationError&) {
    }
}

// A view that may throw the migration's error: taken apart from the others so that every view is used.
template <class View>
void Use(View view) {
    // Catching here rather than in ReadAs lets the callback go on with its next statement after a
    // failed view.
    try {
        view();
    } catch (const MigrationError&) {
    }
}

// For types without views to try; ReadAs still reads them and writes them back.
constexpr auto Nothing = [](const auto&) {};

}  // namespace detail

// The text read as every document and record of the previous edition.
inline void ReadAsEveryDocument(const std::string& text) {
    using namespace Models::PersistFiles;
    using detail::Nothing;
    using detail::ReadAs;
    using detail::Use;
    using Extensions::JsonExtensions;
    using Extensions::ReactJsonExtensions;

    // The first two views stand outside Use, so a MigrationError from one of them would end this
    // callback in ReadAs and skip the rest.
    ReadAs<PersistApp>(text, [](const PersistApp& app) {
        (void)app.Hints();
        (void)app.InstallAppVersion();
        Use([&] { (void)app.NextFreeHintTimeUnix(); });
    });
    ReadAs<PersistAds>(text, Nothing);
    ReadAs<PersistAnalytics>(text, Nothing);
    ReadAs<PersistGdpr>(text, Nothing);
    ReadAs<PersistRate>(text, Nothing);
    ReadAs<PersistSettingsScreen>(text, Nothing);
    ReadAs<PersistDevSettings>(text, Nothing);
    ReadAs<PersistDeepLink>(text, Nothing);
    ReadAs<PersistClasses>(text, Nothing);
    ReadAs<PersistWinScreen>(text, Nothing);
    // The converted level is dropped; the conversion runs only to see how it ends.
    ReadAs<PersistLevel>(
        text, [](const PersistLevel& level) { Use([&] { ReactJsonExtensions::ToReactLevelData(level); }); });
    ReadAs<PersistLevelDaily>(text, [](const PersistLevelDaily& level) {
        Use([&] { ReactJsonExtensions::ToReactLevelData(level); });
    });
    ReadAs<PersistLevelBooks>(text, Nothing);
    ReadAs<PersistLevelBundles>(text, Nothing);
    ReadAs<Data::Progress::LevelRelaxCompleteState>(text, Nothing);
    ReadAs<PersistThemes>(text, [](const PersistThemes& themes) {
        // With the conversion inside Use, LoopedIndex is still called when the conversion throws
        // the migration's error.
        Use([&] { ReactJsonExtensions::ToReactThemes(themes); });
        (void)themes.LoopedIndex();
    });
    ReadAs<PersistThemesDaily>(text, [](const PersistThemesDaily& daily) {
        Use([&] { ReactJsonExtensions::ToThemesDaily(daily); });
        Use([&] { (void)daily.AnimDayFinish(); });
    });
    ReadAs<ReactPersistThemes>(text, Nothing);
    ReadAs<PersistThemesBooks>(text, Nothing);
    ReadAs<PersistThemesBundles>(text, Nothing);
    ReadAs<PersistBundles>(text, Nothing);
    // Each view has its own Use. In a shared one, the first view to throw would hide those after
    // it.
    ReadAs<PersistTutorial>(text, [](const PersistTutorial& tutorial) {
        Use([&] { (void)tutorial.TutorialSolutionWords(); });
        Use([&] { (void)tutorial.TutorialTableWords(); });
        Use([&] { (void)tutorial.TutorialCorrectIndexList(); });
        Use([&] { (void)tutorial.TrackedEventIndex(); });
        Use([&] { (void)tutorial.HandPosition(); });
    });
    // Taken by value, unlike in the other callbacks, so that the parse and UpdateSerializedData
    // work on a copy.
    ReadAs<PersistQuiz>(text, [](PersistQuiz quiz) {
        Use([&] {
            // A null result skips the loop only; UpdateSerializedData still runs.
            if (PersistQuiz::QuizStates* states = quiz.LocalizedQuizDataParsed()) {
                for (const auto& [language, state] : *states) {
                    if (state.CurrQuizData) {
                        // A new message for each language keeps fields filled from one state out
                        // of the next.
                        com::orvanta::quintavo::QuizData data;
                        Client::Tools::LegacyJsonToProtobufConverters::FillFromJsonObject(
                            data, *state.CurrQuizData);
                    }
                }
            }
            // Shares the Use block with the loop, so a MigrationError while filling one language
            // skips the remaining languages and this call.
            quiz.UpdateSerializedData();
        });
    });
    ReadAs<PersistGoals>(
        text, [](const PersistGoals& goals) { Use([&] { ReactJsonExtensions::ToGoalsData(goals); }); });
    ReadAs<PersistLeaderBoard>(text, [](const PersistLeaderBoard& leaderboard) {
        Use([&] { ReactJsonExtensions::ToReactLeaderboard(leaderboard); });
    });
    // No Use is needed here: the conversion is the only step, so an error caught in ReadAs skips
    // nothing else.
    ReadAs<Data::Themes::ThemesData>(text, [](const Data::Themes::ThemesData& theme) {
        JsonExtensions::ConvertToServerResponseThemeData(theme);
    });
    ReadAs<Data::Backups::ThemesBackup>(text, Nothing);
    ReadAs<Data::Backups::LevelsBackup>(text, Nothing);
    ReadAs<Data::Backups::BackupGoals>(text, Nothing);
    ReadAs<Data::Backups::BackupLeaderboard>(text, Nothing);
    ReadAs<Data::Backups::KeyboardTypeBackup>(text, Nothing);
    ReadAs<Data::Levels::ReactLevelDailyProgress>(text, Nothing);
    ReadAs<Data::RemoteConfigGoalsConfig>(text, [](const Data::RemoteConfigGoalsConfig& config) {
        Use([&] { ReactJsonExtensions::ToDailyGoalsConfig(config); });
    });
    // Read directly as the type, not as an optional through ReadAs, so it needs its own catch; it
    // is neither written back nor viewed.
    try {
        (void)Serialization::Deserialize<Data::UrlsConfig>(text);
    } catch (const MigrationError&) {
    }
}

}  // namespace Client::Scripts::React::Testing
