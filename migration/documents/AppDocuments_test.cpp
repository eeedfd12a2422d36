/*
 * Checks the application documents from stored JSON to typed values. The parameterized tests write
 * each sample in both legacy forms and expect the same values from either. The remaining tests
 * feed hand-written JSON to pin down the edges: defaults, quoting, letter case, refused kinds and
 * the place an error names. Many members are stored as text and interpreted only by an accessor,
 * so a document can read well and an accessor can still throw. The setters and the write-back test
 * cover the opposite direction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "migration/converters/MigrationError.h"
#include "migration/converters/TextViews.h"
#include "migration/documents/AppDocuments.h"
#include "migration/documents/GoalsAndClasses.h"
#include "migration/documents/PersistApp.h"
#include "migration/documents/PersistTutorial.h"
#include "migration/documents/PersistWinScreen.h"
#include "migration/fixtures/AppSamples.h"
#include "migration/fixtures/ReadDocument.h"

namespace Client::Scripts::React::Models::PersistFiles {
namespace {

using namespace Testing;
using Serialization::Flag;

// The parameter is the form in which the fixtures write a document; the expectations do not depend
// on it.
class AppDocumentsTest : public ::testing::TestWithParam<LegacyForm> {};

TEST_P(AppDocumentsTest, TheAppDocumentReadsToItsTypedViews) {
    const AppSample sample;
    const auto app = ReadDocument<PersistApp>(WritePersistApp(sample, GetParam()));
    // These are also the marker's defaults, so this line alone does not prove that a stored marker
    // was read; the test with version 7 below does.
    EXPECT_EQ(app.Persist, (SpecialClass::PersistState{-1, true}));
    EXPECT_EQ(app.InstallAppVersion(), sample.InstallAppVersion);
    EXPECT_EQ(app.AppVersion(), sample.AppVersion);
    EXPECT_EQ(app.SessionCounter, sample.SessionCounter);
    EXPECT_EQ(app.InstallDate(), sample.InstallDate);
    EXPECT_EQ(app.Vibration, sample.Vibration);
    EXPECT_EQ(app.Sound, sample.Sound);
    EXPECT_EQ(app.PrevSoundName(), sample.PrevSoundName);
    EXPECT_EQ(app.Hints(), sample.Hints);  // the lenient form's claimed "Hints" key is ignored
    EXPECT_EQ(app.FiftyFifty(), sample.FiftyFifty);
    EXPECT_EQ(app.TotalLevels, sample.TotalLevels);
    EXPECT_EQ(app.SessionDate(), sample.SessionDate);
    EXPECT_EQ(app.NextFreeHintTimeUnix(), sample.NextFreeHintTime);
    EXPECT_EQ(app.FreeHintAvailable, sample.FreeHintAvailable);
    EXPECT_EQ(app.CustomLanguage(), sample.CustomLanguage);
    EXPECT_EQ(app.InitLevelsLang(), sample.InitLevelsLang);
    EXPECT_EQ(app.LangFrOffered, sample.LangFrOffered);
    EXPECT_FALSE(app.LangSvOffered);
    EXPECT_EQ(app.FrenchKeyboardType, sample.FrenchKeyboardType);
    EXPECT_EQ(app.FontSize(), sample.FontSize);
    EXPECT_EQ(app.UserId(), sample.UserId);
    // Compared with text, not with a flag: the member keeps the word as stored.
    EXPECT_EQ(app.ClosedBooksMode, "true");
}

TEST_P(AppDocumentsTest, TheSmallDocumentsReadTheirMembersUnchanged) {
    const auto ads = ReadDocument<PersistAds>(WritePersistAds(GetParam()));
    // An absent text never equals a literal, so these comparisons also prove that the member was
    // found.
    EXPECT_EQ(ads.AdsCumulativeRevenue, "0.42");
    EXPECT_EQ(ads.RevenueThresholdSteps, "[0.01,0.05]");
    const auto gdpr = ReadDocument<PersistGdpr>(WritePersistGdpr(GetParam()));
    EXPECT_TRUE(gdpr.GdprAccept);
    EXPECT_EQ(gdpr.GdprGroup, "B");
    EXPECT_FALSE(gdpr.IsShowGDPR);
    EXPECT_TRUE(gdpr.ConsentRequestSent);
    EXPECT_EQ(ReadDocument<PersistRate>(WritePersistRate(GetParam())).RateShownLevel, "30");
    EXPECT_EQ(ReadDocument<PersistSettingsScreen>(WritePersistSettingsScreen(GetParam())).SettingsSubview,
              "sound");
    EXPECT_EQ(ReadDocument<PersistDevSettings>(WritePersistDevSettings(GetParam())).SkipLevelButton, "on");
    EXPECT_TRUE(ReadDocument<PersistDeepLink>(WritePersistDeepLink(GetParam())).BooksUnlockedByDeepLink);

    const AnalyticsSample analyticsSample;
    const auto analytics = ReadDocument<PersistAnalytics>(WritePersistAnalytics(analyticsSample, GetParam()));
    EXPECT_TRUE(analytics.CpaConditionSent);
    EXPECT_EQ(analytics.CountOfGameToday, analyticsSample.CountOfGameToday);

    const ClassesSample classesSample;
    const auto classes = ReadDocument<PersistClasses>(WritePersistClasses(classesSample, GetParam()));
    EXPECT_EQ(classes.ClassesConfig, classesSample.ClassesConfig);
    // TutorShown is a text member; Flag gives true only for the word true, in any letter case.
    EXPECT_TRUE(Flag(classes.TutorShown));

    const auto win = ReadDocument<PersistWinScreen>(WritePersistWinScreen(GetParam()));
    EXPECT_EQ(win.ThemeIndex, 3);
    EXPECT_EQ(win.LevelIndex, 2);
    // ASSERT ends the test here when a part is missing, because the lines below dereference both
    // optionals.
    ASSERT_TRUE(win.Theme && win.Theme->Levels);
    EXPECT_EQ(win.Theme->Name, "Sky");
    EXPECT_TRUE(win.Theme->Levels->at(0).HasFactImg);
    ASSERT_TRUE(win.TableWords);
    EXPECT_EQ(win.TableWords->at(0).Question, "It shines by day");
}

TEST_P(AppDocumentsTest, TheTutorialReadsToItsTypedViews) {
    const TutorialSample sample;
    const auto tutorial = ReadDocument<PersistTutorial>(WritePersistTutorial(sample, GetParam()));
    EXPECT_EQ(tutorial.TutorialStep(), sample.TutorialStep);  // the lenient form's "TutorialStep" is ignored
    EXPECT_EQ(tutorial.TutorialLevelTitle(), sample.TutorialLevelTitle);
    EXPECT_EQ(tutorial.TutorialActiveSolutionWordIndex(), sample.TutorialActiveSolutionWordIndex);
    // An index that is not set must come out as absent and not as 0, which is a valid index.
    EXPECT_EQ(tutorial.TutorialActiveTableWordIndex(), std::nullopt);
    EXPECT_EQ(tutorial.TutorialCorrectIndexList(), sample.TutorialCorrectIndexList);
    // Guards the dereferences below; the position is stored as JSON text and parsed by the
    // accessor.
    ASSERT_TRUE(tutorial.HandPosition());
    EXPECT_FLOAT_EQ(tutorial.HandPosition()->X, 0.5F);
    EXPECT_FLOAT_EQ(tutorial.HandPosition()->Y, 1.25F);
    // The word lists are JSON inside a text member as well, so this also covers parsing nested
    // records out of a string.
    ASSERT_TRUE(tutorial.TutorialSolutionWords());
    EXPECT_EQ(tutorial.TutorialSolutionWords()->at(0).Data->at(0).Value, "H");
    EXPECT_EQ(tutorial.TutorialTableWords()->at(0).Question, "A greeting");
    EXPECT_EQ(tutorial.WaitKeyboardSymbol(), "H");
    EXPECT_EQ(tutorial.IsTutorialComplete(), sample.IsTutorialComplete);
    EXPECT_TRUE(tutorial.LocksTutor1Shown());
    EXPECT_TRUE(tutorial.LocksTutor2Shown());
    EXPECT_FALSE(tutorial.LocksTutor3Shown());
    EXPECT_EQ(tutorial.BookTutor(), sample.BookTutor);
}

// Runs each TEST_P above once per form. The names from FormName become part of the test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothForms, AppDocumentsTest, ::testing::ValuesIn(BothForms),
                         [](const auto& info) { return FormName(info.param); });

TEST(PersistAppTest, ADocumentHoldingOnlyTheMarkerReadsEveryDefault) {
    // The marker is a string that holds an object: the outer parse yields the text, which starts
    // with { and ends with }, and the second parse gives version 7 and false. Both differ from the
    // defaults -1 and true.
    const auto app = ReadDocument<PersistApp>(R"({"_persist":"{\"version\":7,\"rehydrated\":false}"})");
    EXPECT_EQ(app.Persist, (SpecialClass::PersistState{7, false}));
    EXPECT_EQ(app.Hints(), 0);
    EXPECT_EQ(app.FiftyFifty(), 0);
    // Optional texts read as absent here, while the counters above give 0.
    EXPECT_EQ(app.InstallAppVersion(), std::nullopt);
    EXPECT_EQ(app.UserId(), std::nullopt);
    EXPECT_FALSE(app.Vibration);
    EXPECT_EQ(app.SessionCounter, 0);
}

TEST(PersistAppTest, HintsAreAWholeNumberOfTheStoredText) {
    struct Case {
        const char* value;
        std::int32_t hints;
    };
    // The text 7, the text with blanks and the plain number all give 7. A number in a second pair
    // of quotes is no number, and 99999999999 does not fit 32 bits; both give 0 just like null,
    // without an error.
    for (const Case& c : {Case{R"("7")", 7}, Case{R"(" 7 ")", 7}, Case{"7", 7}, Case{R"("\"7\"")", 0},
                          Case{R"("x")", 0}, Case{"null", 0}, Case{R"("99999999999")", 0}})
        EXPECT_EQ(ReadDocument<PersistApp>(std::string(R"({"hints":)") + c.value + "}").Hints(), c.hints)
            << c.value;
    PersistApp app;
    app.SetHints(12);
    // The setter stores text, so the number 12 is written as a JSON string, the form the legacy
    // data uses.
    EXPECT_THAT(engine::json::ToJson(app), ::testing::HasSubstr(R"("hints":"12")"));
}

TEST(PersistAppTest, UnwrapAccessorsRemoveOnePairAndWriteOne) {
    // After JSON unescaping the member holds 1.2.3 within two pairs of quotes; the accessor takes
    // off the outer pair and leaves the inner one.
    EXPECT_EQ(ReadDocument<PersistApp>(R"({"installAppVersion":"\"\"1.2.3\"\""})").InstallAppVersion(),
              "\"1.2.3\"");
    // A single quote is no pair, so it stays as it is.
    EXPECT_EQ(ReadDocument<PersistApp>(R"({"installAppVersion":"\""})").InstallAppVersion(), "\"");
    PersistApp app;
    app.SetInstallAppVersion("1.2.3");
    EXPECT_THAT(engine::json::ToJson(app), ::testing::HasSubstr(R"("installAppVersion":"\"1.2.3\"")"));
    // Setting an absent value still writes a pair of quotes, so it reads back as empty text and
    // not as absent; the difference is lost on the way.
    app.SetInstallAppVersion(std::nullopt);
    EXPECT_THAT(engine::json::ToJson(app), ::testing::HasSubstr(R"("installAppVersion":"\"\"")"));
    EXPECT_EQ(app.InstallAppVersion(), "");
}

TEST(PersistAppTest, KeysMatchIgnoringCaseExceptTheClaimedAccessorNames) {
    EXPECT_TRUE(ReadDocument<PersistApp>(R"({"Vibration":true})").Vibration);
    EXPECT_TRUE(ReadDocument<PersistApp>(R"({"VIBRATION":"true"})").Vibration);
    // Only the exact spelling "Hints" is claimed by the accessor and skipped. "HINTS" on the next
    // line differs from it and matches the stored member without regard to case.
    EXPECT_EQ(ReadDocument<PersistApp>(R"({"Hints":"5"})").Hints(), 0);
    EXPECT_EQ(ReadDocument<PersistApp>(R"({"HINTS":"5"})").Hints(), 5);
    // The same rule for a quoted text: the claimed key is skipped, so the value stays absent.
    EXPECT_EQ(ReadDocument<PersistApp>(R"({"UserId":"\"u\""})").UserId(), std::nullopt);
    EXPECT_EQ(ReadDocument<PersistRate>(R"({"RATESHOWNLEVEL":"4"})").RateShownLevel, "4");
}

TEST(PersistAppTest, AWrongKindMakesTheDocumentUnreadableNamingMemberAndValue) {
    struct Case {
        const char* json;
        const char* member;
        const char* value;
    };
    // The flag refuses a word other than true or false, and also null. 4294967296 is 2 to the
    // power of 32 and would become 0 if cut to 32 bits, so it must fail. The text member hints
    // takes a plain number but not an array. The expected value is the offending part as compact
    // JSON, which is why "yes" keeps its quotes.
    for (const Case& c : {Case{R"({"vibration":"yes"})", "vibration", R"("yes")"},
                          Case{R"({"vibration":null})", "vibration", "null"},
                          Case{R"({"sessionCounter":{"n":1}})", "sessionCounter", R"({"n":1})"},
                          Case{R"({"sessionCounter":4294967296})", "sessionCounter", "4294967296"},
                          Case{R"({"hints":[7]})", "hints", "[7]"}}) {
        try {
            ReadDocument<PersistApp>(c.json);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.json << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Document(), "persist-app") << c.json;
            EXPECT_EQ(error.Member(), c.member) << c.json;
            EXPECT_EQ(error.Value(), c.value) << c.json;
        }
    }
    // One document is cut off in the middle, the other is valid JSON but not an object; both must
    // surface as MigrationError, not as an error of the JSON library.
    EXPECT_THROW(ReadDocument<PersistApp>(R"({"hints":)"), MigrationError);
    EXPECT_THROW(ReadDocument<PersistApp>("[]"), MigrationError);
}

TEST(PersistAppTest, TheNextFreeHintTimeIsStrict) {
    // A sign and blanks around the number are allowed, and a negative time is not refused.
    EXPECT_EQ(ReadDocument<PersistApp>(R"({"nextFreeHintTime":" -12 "})").NextFreeHintTimeUnix(), -12);
    // Where Hints falls back to 0, this accessor throws: for a missing member, a word, a fraction,
    // and a number of 20 digits, which is more than 64 bits can hold.
    for (const char* refused : {"{}", R"({"nextFreeHintTime":"soon"})", R"({"nextFreeHintTime":"1.5"})",
                                R"({"nextFreeHintTime":"99999999999999999999"})"}) {
        try {
            ReadDocument<PersistApp>(refused).NextFreeHintTimeUnix();
            ADD_FAILURE() << refused << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Document(), "persist-app");
            EXPECT_EQ(error.Member(), "nextFreeHintTime");
        }
    }
    PersistApp app;
    // The value is beyond 32 bits, so a narrower type on either side of the round trip would show
    // here.
    app.SetNextFreeHintTimeUnix(1700000000000);
    EXPECT_EQ(app.NextFreeHintTimeUnix(), 1700000000000);
}

TEST(PersistTutorialTest, FlagsReadOnlyTheWordsAndJsonTextsReadAbsentWhenEmpty) {
    // Puts the edge cases into one document: TRUE counts as a flag but 1 does not, the text null
    // means an absent index while 0 is a real one, a lone quote stays, and empty JSON text is
    // absent. The key "TutorialStep" is skipped, so its 4 shows up neither in the stored text nor
    // through the accessor.
    const auto tutorial = ReadDocument<PersistTutorial>(
        R"({"isTutorialComplete":"true","locksTutor3Shown":"TRUE","locksTutor4Shown":"1",)"
        R"("tutorialActiveSolutionWordIndex":"null","tutorialActiveTableWordIndex":"0",)"
        R"("tutorialLevelTitle":"\"","handPosition":"","trackedEventIndex":"null","TutorialStep":"4"})");
    EXPECT_TRUE(tutorial.IsTutorialComplete());
    EXPECT_TRUE(tutorial.LocksTutor3Shown());
    EXPECT_FALSE(tutorial.LocksTutor4Shown());
    EXPECT_EQ(tutorial.TutorialActiveSolutionWordIndex(), std::nullopt);
    EXPECT_EQ(tutorial.TutorialActiveTableWordIndex(), 0);
    EXPECT_EQ(tutorial.TutorialLevelTitle(), "\"");
    EXPECT_EQ(tutorial.HandPosition(), std::nullopt);
    EXPECT_EQ(tutorial.TrackedEventIndex(), std::nullopt);
    // The stored text and the accessor are checked separately: the first stays absent, the second
    // turns that into 0.
    EXPECT_EQ(tutorial.tutorialStep, std::nullopt);
    EXPECT_EQ(tutorial.TutorialStep(), 0);

    try {
        // The document itself is well-formed; only the JSON inside the handPosition text breaks
        // off. The error must still name the document and the member that held the text.
        ReadDocument<PersistTutorial>(R"({"handPosition":"{\"X\":"})").HandPosition();
        FAIL() << "malformed text was read";
    } catch (const MigrationError& error) {
        EXPECT_EQ(error.Document(), "persist-tutorial");
        EXPECT_EQ(error.Member(), "handPosition");
    }
}

TEST(PersistTutorialTest, TheDocumentWrittenBackHoldsEveryKeyAndReadsBack) {
    PersistTutorial fresh;
    // Sets the stored texts directly, without the accessors, so the test fixes the words that end
    // up in the file.
    for (Serialization::Text* flag :
         {&fresh.isTutorialComplete, &fresh.locksTutor1Shown, &fresh.locksTutor2Shown,
          &fresh.locksTutor3Shown, &fresh.locksTutor4Shown, &fresh.showLocksTutorRepeated, &fresh.bookTutor})
        *flag = "true";
    const std::string written = engine::json::ToIndentedJson(fresh);
    const auto object = engine::json::Parse(written);
    EXPECT_EQ(object.size(), 23u);  // the 22 texts and the marker
    // The marker is written as a string holding compact JSON, even though the document around it
    // is indented.
    EXPECT_EQ(object.at("_persist"), R"({"version":-1,"rehydrated":true})");
    // An absent text is written as null and not left out, which is why the key count above does
    // not depend on the values set.
    EXPECT_EQ(object.at("tutorialStep"), nullptr);
    EXPECT_EQ(object.at("locksTutor3Shown"), "true");
    EXPECT_THAT(written, ::testing::HasSubstr("\n  \"bookTutor\": \"true\""));

    // Closes the circle: the words read as true again, and the nulls come back as absent, giving
    // false, 0 or no value depending on the accessor.
    const auto read = ReadDocument<PersistTutorial>(written);
    EXPECT_TRUE(read.IsTutorialComplete());
    EXPECT_TRUE(read.ShowLocksTutorRepeated());
    EXPECT_TRUE(read.BookTutor());
    EXPECT_FALSE(read.Pending());
    EXPECT_EQ(read.TutorialStep(), 0);
    EXPECT_EQ(read.TutorialSolutionWords(), std::nullopt);
}

}  // namespace
}  // namespace Client::Scripts::React::Models::PersistFiles
