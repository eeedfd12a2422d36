// Files written in protoc's text format and encoded with `protoc --encode` (see CMakeLists.txt) parse to the
// values the text gives, and saving the parsed message gives the same bytes back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "model/testing/ProtoTesting.h"

namespace {

namespace pb = com::orvanta::quintavo;
using model::testing::Parse;
using model::testing::SerializeDeterministic;

// Reads a whole fixture as raw bytes. The binary mode matters because a newline translation would
// change the encoding.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(QUINTAVO_MODEL_FIXTURES) + "/" + name, std::ios::binary);
    // An ASSERT needs a function that returns void, so a missing file is only recorded here and
    // the test goes on with an empty string.
    EXPECT_TRUE(file) << "missing fixture " << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(Fixtures, ProgressDataEncodedByProtocParsesToItsValues) {
    // The bytes are kept beside the parsed message because the last check compares the saved form
    // with them.
    const std::string bytes = ReadFixture("ProgressData.bin");
    const auto progress = Parse<pb::ProgressData>(bytes);

    EXPECT_EQ(progress.themeindexforloading(), 7);
    EXPECT_EQ(progress.currentthemelevelindex(), 2);
    EXPECT_EQ(progress.language(), 10);
    EXPECT_EQ(progress.totalcompletedthemeslevels(), 41);
    EXPECT_EQ(progress.loopindex(), -1);
    EXPECT_EQ(progress.currentthemeindex(), 6);
    // A sub-message has presence, so one left out of the text can be told apart from one written
    // empty.
    EXPECT_FALSE(progress.has_progressmeta());

    const auto& level = progress.currentlevelprogress();
    EXPECT_EQ(
        std::vector<int>(level.completedlettersindexes().begin(), level.completedlettersindexes().end()),
        (std::vector<int>{3, 7, 12}));
    // The field is a map from index to text. Its at() ends the program on an absent key instead of
    // failing the one test, so a fixture without key 5 would stop the whole run.
    EXPECT_EQ(level.filledletters().at(5), "K");
    EXPECT_EQ(level.caretletterindexinword(), 1);
    EXPECT_EQ(level.wordindex(), 4);
    EXPECT_TRUE(level.wasstarted());
    EXPECT_EQ(level.countoflevelrestarts(), 2);
    EXPECT_EQ(level.timespent(), 95);
    EXPECT_EQ(level.totalwronganswers(), 1);

    const auto& challenge = progress.dailychallengeprogress();
    // These seconds are 2024-03-10 00:00 UTC.
    EXPECT_EQ(challenge.lastthemecompletedday().seconds(), 1710028800);
    // The size is asserted, not just expected, because reading element 0 of an empty list is
    // invalid.
    ASSERT_EQ(challenge.completedthemes_size(), 1);
    EXPECT_EQ(challenge.completedthemes(0).name(), "Rivers");
    EXPECT_EQ(challenge.completedthemes(0).key(), 9001);
    EXPECT_EQ(challenge.completedthemes(0).rankpoints(), 40);
    EXPECT_EQ(challenge.completedthemes(0).groupkey(), "main_en");

    // The data nests maps: the outer key picks a month record, and the inner keys pick entries in
    // its separate maps of completed and in-progress dates.
    const auto& month = progress.dailyprogressdata().progressdata().at(518147);
    EXPECT_TRUE(month.completeddates().at(132645633));
    EXPECT_EQ(month.inprogressdates().at(132645642).progress(), 2);
    EXPECT_TRUE(month.inprogressdates().at(132645642).currentlevelprogress().wasstarted());
    EXPECT_EQ(std::vector<bool>(month.receivedtrophies().begin(), month.receivedtrophies().end()),
              (std::vector<bool>{true, false, false}));

    EXPECT_EQ(progress.quizzesprogressdata().key(), 31);
    EXPECT_EQ(progress.quizzesprogressdata().wronganswers_size(), 2);
    EXPECT_EQ(progress.quizzesprogressdata().restartquizreason(), pb::SETTING);
    EXPECT_EQ(progress.quizzezuserprogressdata().indexquizfortoday(), 3);
    // 2024-03-10 10:30 UTC, which is 37800 seconds after the midnight checked above.
    EXPECT_EQ(progress.quizzezuserprogressdata().lastgetquiz().seconds(), 1710066600);

    EXPECT_EQ(progress.dailygoalsuserdata().sequencegoals(), -2);
    EXPECT_EQ(progress.dailygoalsuserdata().complexity(), pb::medium);
    const auto& goals = progress.dailygoalsprogressdata();
    EXPECT_EQ(goals.dategoals(), 638456256000000000);
    // The goals are a list of key and value entries, so the keys 4, 0, 8 must come back in the
    // written order, neither sorted nor regrouped. The middle entry has key 0 and must still carry
    // its value.
    ASSERT_EQ(goals.todaygoals_size(), 3);
    EXPECT_EQ(goals.todaygoals(0).key(), 4);
    EXPECT_EQ(goals.todaygoals(1).key(), 0);
    EXPECT_TRUE(goals.todaygoals(1).value().iscompleted());
    EXPECT_EQ(goals.todaygoals(2).key(), 8);
    EXPECT_EQ(goals.completedgoalstoday(0), pb::basic_levels);

    const auto& classes = progress.classesprogressdata();
    EXPECT_EQ(classes.userclass(), pb::CLASS_I);
    ASSERT_EQ(classes.classesdata_size(), 2);
    EXPECT_EQ(classes.classesdata(1).value().status(), pb::InProgress);

    const auto& board = progress.leaderboarddata();
    ASSERT_EQ(board.bots_size(), 1);
    EXPECT_EQ(board.bots(0).id(), 17);
    EXPECT_EQ(board.bots(0).rank(), pb::RANG_SILVER);
    EXPECT_EQ(board.user().score(), 40);
    // 2024-03-10 14:30 UTC.
    EXPECT_EQ(board.lastupdate().seconds(), 1710081000);

    // The message holds map fields, whose order in a plain serialization is not fixed, so the
    // comparison needs the deterministic form. Equal bytes also show that no field of the fixture
    // was lost, including those without a check of their own.
    EXPECT_EQ(SerializeDeterministic(progress), bytes);
}

TEST(Fixtures, ActualThemesListEncodedByProtocParsesToItsValues) {
    const std::string bytes = ReadFixture("ActualThemesList.bin");
    const auto list = Parse<pb::ActualThemesList>(bytes);

    ASSERT_EQ(list.themesdata_size(), 2);
    const auto& oceans = list.themesdata(0);
    EXPECT_EQ(oceans.key(), 1001);
    EXPECT_EQ(oceans.name(), "Oceans");
    EXPECT_TRUE(oceans.islooped());
    EXPECT_TRUE(oceans.has_groupkey());
    // An empty group key that was written differs from an absent one: the getter gives "" for
    // both, and only has_groupkey tells them apart. The second theme has the absent case.
    EXPECT_EQ(oceans.groupkey(), "");
    EXPECT_TRUE(oceans.has_expectedindex());
    // The two themes divide the optional indexes between them: this one has an expected index and
    // no looped one, while the second has a looped index of 4.
    EXPECT_FALSE(oceans.has_loopedindex());
    ASSERT_EQ(oceans.levels_size(), 1);
    const auto& level = oceans.levels(0);
    EXPECT_EQ(level.solution(), "PACIFIC");
    ASSERT_EQ(level.words_size(), 2);
    // The mask getter gives "" for a word without mask text, so this shows the value only, not
    // whether the field was written.
    EXPECT_EQ(level.words(0).mask(), "");
    EXPECT_EQ(level.words(1).mask(), "*=");
    EXPECT_EQ(level.lastupdate().nanos(), 500);
    EXPECT_TRUE(level.hasfactimg());

    const auto& deserts = list.themesdata(1);
    EXPECT_FALSE(deserts.has_groupkey());
    EXPECT_TRUE(deserts.has_loopedindex());
    EXPECT_EQ(deserts.loopedindex(), 4);

    // A presence flag lost in parsing would drop the empty group key from the output and make the
    // bytes differ.
    EXPECT_EQ(SerializeDeterministic(list), bytes);
}

}  // namespace
