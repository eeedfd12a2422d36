/*
 * Checks the path from a level's stored text to the level in play, and the errors raised on the
 * way. The sample tests write a LevelSample in one legacy form and read it back; main and daily
 * levels then pass through ToReactLevelData, while books and bundles are taken directly as
 * LevelCompleteState. ExpectBoard holds what these readings must share, and the tests add what
 * differs between them. The LevelStateTest cases cover the text constructor of that record, the
 * relaxed level's flag and the JSON written back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "migration/converters/MigrationError.h"
#include "migration/documents/PersistLevel.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/records/LevelState.h"
#include "migration/fixtures/LevelSamples.h"
#include "migration/fixtures/ReadDocument.h"

namespace Client::Scripts::React::Models::PersistFiles {
namespace {

using namespace Testing;
using Data::Progress::LevelCompleteState;
using Data::Progress::LevelRelaxCompleteState;
using Data::Progress::LevelSymbolType;
using Extensions::ReactJsonExtensions;
using ::testing::ElementsAre;

// The parts of a level in play that every reading of a sample must give back.
template <class Level>
void ExpectBoard(const Level& level, const LevelSample& sample) {
    // These members are dereferenced below, so the check has to come first and has to be an
    // ASSERT. In a helper, ASSERT returns from the helper only, and the calling test carries on
    // with its own checks.
    ASSERT_TRUE(level.SolutionWords && level.TableWords && level.Symbols && level.SymbolsByIndex);
    ASSERT_EQ(level.SolutionWords->size(), 2u);
    EXPECT_EQ(level.SolutionWords->at(0).Word, "SUN");
    EXPECT_THAT(*level.SolutionWords->at(1).SymbolsList, ElementsAre("c4", "c5"));
    EXPECT_TRUE(level.SolutionWords->at(0).Correct);
    ASSERT_EQ(level.TableWords->size(), 2u);
    EXPECT_EQ(level.TableWords->at(1).Question, "Not down");
    EXPECT_EQ(level.SolutionLines, sample.Lines);
    // The sample has five symbols but only four entries by index, so the two sizes are not
    // expected to agree.
    ASSERT_EQ(level.Symbols->size(), 5u);
    // For c4 the value and the correct letter differ, a question mark against U, so a reading that
    // swapped the two members would fail here.
    EXPECT_EQ(level.Symbols->at("c4").Value, "?");
    EXPECT_EQ(level.Symbols->at("c4").Correct, "U");
    EXPECT_EQ(level.Symbols->at("c3").Index, 3);
    EXPECT_TRUE(level.Symbols->at("c4").IsActiveSymbol);
    EXPECT_EQ(level.SymbolsByIndex->size(), 4u);
    EXPECT_EQ(level.ActiveIndex, sample.ActiveIndex);
    EXPECT_EQ(level.ActiveSolutionWordIndex, sample.ActiveSolutionWordIndex);
    EXPECT_EQ(level.ActiveTableWordIndex, sample.ActiveTableWordIndex);
    EXPECT_EQ(level.CorrectIndexList, sample.CorrectIndexList);
    EXPECT_EQ(level.ElapsedTime, sample.ElapsedTime);
    EXPECT_EQ(level.IsPause, sample.IsPause);
    EXPECT_EQ(level.WordFailCount, sample.WordFailCount);
    EXPECT_EQ(level.LastHintIndex, sample.LastHintIndex);
    EXPECT_EQ(level.LevelCompleted, sample.LevelCompleted);
    EXPECT_TRUE(level.PlayReactionSuccess);
    // The length is a stored number of its own and not taken from the list, so it is checked apart
    // from the size of TableWords.
    EXPECT_EQ(level.TableWordsLength, 2);
    EXPECT_EQ(level.LevelIndex, sample.LevelIndex);
    EXPECT_EQ(level.CompletedLevels, sample.CompletedLevels);
    ASSERT_TRUE(level.SymbolsTypes);
    EXPECT_EQ(level.SymbolsTypes->size(), 5u);
}

// Carries nothing but the legacy form, so each TEST_P below runs once for each form.
class LevelDocumentsTest : public ::testing::TestWithParam<LegacyForm> {};

// The writer and the reader are chosen for the main level, and the type of the document read
// selects the conversion. The checks after ExpectBoard cover what the other documents lack or hold
// in another shape.
TEST_P(LevelDocumentsTest, TheMainLevelConvertsToTheLevelInPlay) {
    const LevelSample sample;
    const auto level = ReactJsonExtensions::ToReactLevelData(
        ReadDocument<PersistLevel>(WritePersistLevel(sample, GetParam())));
    ExpectBoard(level, sample);
    EXPECT_EQ(level.Phrase, sample.Phrase);  // every quote at the ends trimmed, one pair or two
    EXPECT_EQ(level.SolutionStr, sample.Solution);
    EXPECT_EQ(level.ActiveId, sample.ActiveId);
    EXPECT_EQ(level.Lang, sample.Lang);
    EXPECT_EQ(level.LevelTitle, sample.Title);
    EXPECT_EQ(level.LevelImagePath, sample.ImagePath);
    // Here the start time compares equal to the sample's own value, while the books level holds it
    // as text.
    EXPECT_EQ(level.StartTime, sample.StartTime);
    EXPECT_EQ(level.HasFactImg, sample.HasFactImg);
    // The conversion leaves this flag absent instead of setting it to false.
    EXPECT_EQ(level.AllLevelsDoneEventSent, std::nullopt);
    EXPECT_FALSE(level.WaitingWordAnimation);
    EXPECT_FALSE(level.ShowLoader);
    EXPECT_EQ(level.Persist, (SpecialClass::PersistState{-1, true}));
}

// The title is replaced by a day, so the title check below cannot pass on the sample's default.
TEST_P(LevelDocumentsTest, TheDailyLevelConvertsWithoutTheMainOnlyMembers) {
    LevelSample sample;
    sample.Title = "2024-03-05";
    const auto level = ReactJsonExtensions::ToReactLevelData(
        ReadDocument<PersistLevelDaily>(WritePersistLevelDaily(sample, GetParam())));
    ExpectBoard(level, sample);
    EXPECT_EQ(level.Phrase, sample.Phrase);
    EXPECT_EQ(level.LevelTitle, "2024-03-05");
    EXPECT_EQ(level.HasFactImg, std::nullopt);  // the lenient form's hasFact_img key is not a daily member
}

// One written text serves both the books and the bundles document.
TEST_P(LevelDocumentsTest, TheBooksLevelIsFilledMemberByMemberThroughTheLenientConverters) {
    const LevelSample sample;
    const std::string text = WriteLevelRecord(sample, GetParam());
    // The casts bring both documents to one type, so a single list can hold them and the same
    // checks run on each.
    for (const LevelCompleteState& level :
         {static_cast<LevelCompleteState>(ReadDocument<PersistLevelBooks>(text)),
          static_cast<LevelCompleteState>(ReadDocument<PersistLevelBundles>(text))}) {
        ExpectBoard(level, sample);
        EXPECT_EQ(level.Phrase, sample.Phrase);
        // This record keeps the start time as text, so the sample's number is turned into its
        // decimal form before comparing.
        EXPECT_EQ(level.StartTime, std::to_string(*sample.StartTime));
        EXPECT_EQ(level.LevelKey, sample.LevelKey);
        EXPECT_EQ(level.HasFactImg, sample.HasFactImg);
        // Lock shows up in two places, on the symbol c4 itself and in the separate list of types,
        // and each is read on its own.
        EXPECT_EQ(level.Symbols->at("c4").SymbolType, LevelSymbolType::Lock);
        EXPECT_THAT(*level.SymbolsTypes,
                    ElementsAre(LevelSymbolType::Common, LevelSymbolType::Common, LevelSymbolType::Common,
                                LevelSymbolType::Lock, LevelSymbolType::Lock));
    }
}

// The generator puts the form's name into the test name in place of a number. GoogleTest accepts
// only letters, digits and underscores there, and the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(BothForms, LevelDocumentsTest, ::testing::ValuesIn(BothForms),
                         [](const auto& info) { return FormName(info.param); });

// A plain TEST, so it runs once and belongs to a suite apart from the instantiated BothForms one.
// A quoted number is still accepted: the text 3 reads as 3. The list of words is refused because
// it stands as a real array where the document keeps JSON text.
TEST(LevelDocumentsTest, TextMembersTakeNoArraysAndTheLevelIndexMustBeANumber) {
    EXPECT_EQ(ReadDocument<PersistLevel>(R"({"levelIndex":"3"})").LevelIndex, 3);
    for (const char* refused : {R"({"levelIndex":"three"})", R"({"solutionWords":[{"word":"SUN"}]})"}) {
        // EXPECT_THROW would not give access to the error, whose document name is checked here. An
        // exception of another type is not caught and fails the test.
        try {
            ReadDocument<PersistLevel>(refused);
            ADD_FAILURE() << refused << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Document(), "persist-level");
        }
    }
}

TEST(LevelDocumentsTest, StringsOfTheMainLevelLoseEveryEndQuoteThoseOfTheDailyOnePair) {
    // Once parsed, the phrase has two quotes at each end and activeId is one single quote. The
    // main level trims them all, giving SUN UP and an empty text. The daily level takes off one
    // pair, so SUN UP keeps a quote at each end, and the lone quote stays because it has no
    // partner.
    const std::string doubled = R"({"phrase":"\"\"SUN UP\"\"","activeId":"\"","lang":"en"})";
    EXPECT_EQ(ReactJsonExtensions::ToReactLevelData(ReadDocument<PersistLevel>(doubled)).Phrase, "SUN UP");
    EXPECT_EQ(ReactJsonExtensions::ToReactLevelData(ReadDocument<PersistLevel>(doubled)).ActiveId, "");
    EXPECT_EQ(ReactJsonExtensions::ToReactLevelData(ReadDocument<PersistLevelDaily>(doubled)).Phrase,
              "\"SUN UP\"");
    EXPECT_EQ(ReactJsonExtensions::ToReactLevelData(ReadDocument<PersistLevelDaily>(doubled)).ActiveId, "\"");
}

TEST(LevelDocumentsTest, NestedTextEmptyOrNullIsAbsentAndMalformedTextNamesItsMember) {
    // An empty text, the text null and a missing key all end as an absent collection.
    for (const char* empty : {R"({"solutionWords":""})", R"({"solutionWords":"null"})", "{}"})
        EXPECT_EQ(ReactJsonExtensions::ToReactLevelData(ReadDocument<PersistLevel>(empty)).SolutionWords,
                  std::nullopt)
            << empty;
    struct Case {
        const char* json;
        const char* member;
    };
    // The member path follows object keys downwards, as in symbols.c1.index. An array adds no
    // position to it, so the bad second element of [1,{}] is reported as plain completedLevels.
    for (const Case& c : {Case{R"({"solutionWords":"["})", "solutionWords"},
                          Case{R"({"symbols":"{\"c1\":{\"index\":\"one\"}}"})", "symbols.c1.index"},
                          Case{R"({"completedLevels":"[1,{}]"})", "completedLevels"}}) {
        try {
            ReactJsonExtensions::ToReactLevelData(ReadDocument<PersistLevelDaily>(c.json));
            ADD_FAILURE() << c.json << " was converted";
        } catch (const MigrationError& error) {
            // The error still names the document the text came from, even for faults inside nested
            // text.
            EXPECT_EQ(error.Document(), "persist-levelDaily") << c.json;
            EXPECT_EQ(error.Member(), c.member) << c.json;
        }
    }
}

// The text constructor: every value as text, collections parsed from their JSON text.
TEST(LevelStateTest, TheTextConstructorReadsEachValueFromItsText) {
    // Flag words are matched without regard to case or outer spaces, and numbers may have a
    // leading space. The level key 5000000001 does not fit in 32 bits, so it must be read as a
    // wider integer. The bare number 12 is accepted just like a number given as text.
    const auto level = ReadDocument<LevelCompleteState>(
        R"({"symbols":"{}","isPause":"True ","hideCurrentSymbol":"1","activeIndex":"","lastHintIndex":" 4",)"
        R"("levelKey":"5000000001","completedLevels":"null","tableWordsLength":12,"levelIndex":"x",)"
        R"("hasFactImg":"maybe","showLoader":"FALSE","_persist":3})");
    EXPECT_TRUE(level.Symbols && level.Symbols->empty());
    EXPECT_TRUE(level.SymbolsByIndex && level.SymbolsByIndex->empty());  // absent text: an empty collection
    EXPECT_TRUE(level.IsPause);
    EXPECT_FALSE(level.HideCurrentSymbol);  // "1" is no flag word here
    EXPECT_EQ(level.ActiveIndex, std::nullopt);
    EXPECT_EQ(level.LastHintIndex, 4);
    EXPECT_EQ(level.LevelKey, 5000000001);
    EXPECT_EQ(level.CompletedLevels, std::nullopt);
    EXPECT_EQ(level.TableWordsLength, 12);
    // Unreadable text gives 0 for this number, while the unreadable flag HasFactImg below becomes
    // absent.
    EXPECT_EQ(level.LevelIndex, 0);
    EXPECT_EQ(level.HasFactImg, std::nullopt);
    EXPECT_EQ(level.Persist, (SpecialClass::PersistState{3, true}));  // read through its converter after
    // An empty text gives an empty collection here, unlike the text null above and unlike
    // ToReactLevelData, where both mean absent.
    EXPECT_TRUE(ReadDocument<LevelCompleteState>(R"({"completedLevels":""})").CompletedLevels->empty());
}

TEST(LevelStateTest, TheTextConstructorFailsOnlyOnCollectionTextOrAnArrayValue) {
    struct Case {
        const char* json;
        const char* member;
    };
    // Three cases hold collection text that is cut off, has an element of the wrong type, or is an
    // object where a list belongs. The other two give a real array or object to a member that
    // takes text.
    for (const Case& c :
         {Case{R"({"symbols":"{"})", "symbols"},
          Case{R"({"correctIndexList":"[\"x\"]"})", "correctIndexList"},
          Case{R"({"completedLevels":"{}"})", "completedLevels"}, Case{R"({"tableWords":[]})", "tableWords"},
          Case{R"({"phrase":{"text":"SUN"}})", "phrase"}}) {
        try {
            ReadDocument<LevelCompleteState>(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Member(), c.member) << c.json;
        }
    }
}

// Both keys fill the same member on reading, but writing uses only levelRelaxCompleteState.
TEST(LevelStateTest, TheRelaxedLevelKeepsItsFlagUnderItsOwnKey) {
    EXPECT_TRUE(
        ReadDocument<LevelRelaxCompleteState>(R"({"allLevelsDoneEventSent":"true"})").AllLevelsDoneEventSent);
    EXPECT_TRUE(
        ReadDocument<LevelRelaxCompleteState>(R"({"levelRelaxCompleteState":true})").AllLevelsDoneEventSent);
    LevelRelaxCompleteState relaxed;
    relaxed.AllLevelsDoneEventSent = true;
    const auto written = engine::json::Parse(engine::json::ToJson(relaxed));
    EXPECT_EQ(written.at("levelRelaxCompleteState"), true);
    EXPECT_FALSE(written.contains("allLevelsDoneEventSent"));
}

TEST(LevelStateTest, WritingBackGivesEmptyCollectionsForAbsentOnesAndTheMarkerAsText) {
    // A default record shows how absence is written: collections become an empty array or object,
    // while single values become null. The marker comes out as a string holding JSON, not as a
    // nested object.
    const auto written = engine::json::Parse(engine::json::ToJson(PersistLevelBooks{}));
    EXPECT_EQ(written.at("_persist"), R"({"version":-1,"rehydrated":true})");
    EXPECT_EQ(written.at("solutionWords"), engine::json::Document::array());
    EXPECT_EQ(written.at("completedLevels"), engine::json::Document::array());
    EXPECT_EQ(written.at("symbols"), engine::json::Document::object());
    EXPECT_EQ(written.at("activeIndex"), nullptr);
    EXPECT_EQ(written.at("levelKey"), nullptr);
    EXPECT_EQ(written.at("phrase"), nullptr);
}

TEST(LevelStateTest, TheBooksLevelsMemberTextConstructorIsTheRecordsOwn) {
    const engine::json::Document texts = {{"phrase", "SUN"}, {"symbols", "{}"}, {"levelKey", "9"}};
    // Builds the document straight from its member texts without ReadDocument. The results follow
    // the record's rules: the text 9 becomes the number 9, and an empty object gives an empty map.
    const PersistLevelBooks books{engine::json::TextArguments(texts)};
    EXPECT_EQ(books.Phrase, "SUN");
    EXPECT_TRUE(books.Symbols->empty());
    EXPECT_EQ(books.LevelKey, 9);
}

}  // namespace
}  // namespace Client::Scripts::React::Models::PersistFiles
