// Encodings the saved and cached files depend on: explicit presence, negative numbers, packed lists, open
// enumerations, skipped and reserved numbers, merging, and the ordered entry lists that stand in for maps.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <memory>
#include <string>
#include <vector>

#include "CpaAnalyticsData.pb.h"
#include "DailyGoals.pb.h"
#include "Leaderboard.pb.h"
#include "Levels.pb.h"
#include "Quizzes.pb.h"
#include "Saves.pb.h"
#include "Themes/ThemeBooks.pb.h"
#include "Themes/ThemeData.pb.h"
#include "User.pb.h"
#include "model/testing/ProtoTesting.h"

namespace {

namespace pb = com::orvanta::quintavo;
using model::testing::Hex;
using model::testing::Parse;
using model::testing::SerializeDeterministic;
using model::testing::TopLevelTags;
using model::testing::Wire;

TEST(ExplicitPresence, ThemeDataOptionalFieldsAreWrittenWhenSetEvenAtZero) {
    pb::ThemeData set;
    set.set_expectedindex(0);
    set.set_loopedindex(0);
    set.set_groupkey("");
    // Fields are written in the order of their numbers, not of the setter calls. 4a is field 9 as
    // length-delimited data, here the group key with length 0; 50 and 58 are fields 10 and 11 as
    // varints, each holding 0.
    EXPECT_EQ(Hex(set.SerializeAsString()), "4a 00 50 00 58 00");

    const auto parsed = Parse<pb::ThemeData>(set.SerializeAsString());
    EXPECT_TRUE(parsed.has_expectedindex());
    EXPECT_TRUE(parsed.has_loopedindex());
    EXPECT_TRUE(parsed.has_groupkey());

    pb::ThemeData unset;
    EXPECT_FALSE(unset.has_expectedindex());
    EXPECT_EQ(unset.expectedindex(), 0);
    EXPECT_EQ(unset.groupkey(), "");
    // These fields have no explicit presence, so setting one to its default is the same as not
    // setting it and writes nothing.
    unset.set_islooped(false);
    unset.set_haslargeicon(false);
    unset.set_prior(0);
    unset.set_name("");
    EXPECT_EQ(unset.ByteSizeLong(), 0u);
}

TEST(ExplicitPresence, ProgressMetaVersionAndDailyGoalsConfigLastUpdate) {
    pb::ProgressMeta meta;
    meta.set_version(0);
    // The tag 08 is field 1 as a varint. The zero after it is written because the version has
    // explicit presence.
    EXPECT_EQ(Hex(meta.SerializeAsString()), "08 00");
    meta.clear_version();
    EXPECT_FALSE(meta.has_version());
    EXPECT_EQ(meta.ByteSizeLong(), 0u);

    pb::DailyGoalsConfig config;
    config.set_lastupdate(0);
    const auto parsed = Parse<pb::DailyGoalsConfig>(config.SerializeAsString());
    // The tag 30 is field 6 as a varint, since 6 * 8 + 0 is 48.
    EXPECT_EQ(Hex(config.SerializeAsString()), "30 00");
    EXPECT_TRUE(parsed.has_lastupdate());
    EXPECT_FALSE(pb::DailyGoalsConfig().has_lastupdate());
}

TEST(Encoding, LoopIndexMinusOneIsATwoByteTagAndATenByteVarint) {
    pb::ProgressData progress;
    EXPECT_EQ(progress.ByteSizeLong(), 0u);
    progress.set_loopindex(-1);
    // The tag is 24 * 8 + 0 = 192, which is above 127 and so takes the two bytes c0 01. A negative
    // int32 is extended to 64 bits before encoding, and 64 bits at seven per byte need ten bytes.
    EXPECT_EQ(Hex(progress.SerializeAsString()), "c0 01 ff ff ff ff ff ff ff ff ff 01");
}

TEST(Encoding, RepeatedNumbersAreWrittenPackedAndReadInBothForms) {
    pb::ThemeLevelProgressData level;
    level.add_completedlettersindexes(3);
    level.add_completedlettersindexes(7);
    level.add_completedlettersindexes(12);
    // One tag for the whole list: 0a is field 1 as length-delimited data, followed by the length 3
    // and the three numbers.
    EXPECT_EQ(Hex(level.SerializeAsString()), "0a 03 03 07 0c");

    // Here each number has its own tag, the form of a writer that does not pack. A reader must
    // accept both.
    const auto unpacked =
        Parse<pb::ThemeLevelProgressData>(Wire().Varint(1, 3).Varint(1, 7).Varint(1, 12).Str());
    EXPECT_EQ(std::vector<int>(unpacked.completedlettersindexes().begin(),
                               unpacked.completedlettersindexes().end()),
              (std::vector<int>{3, 7, 12}));
}

TEST(Encoding, KeyboardTypesEntryAndValuesOutsideTheEnumeration) {
    pb::UserData user;
    (*user.mutable_keyboardtypes())[15] = pb::QWERTZ;
    // A map entry is a nested message: 72 is field 14, 04 its length, 08 0f the key 15 and 10 01
    // the value 1.
    EXPECT_EQ(Hex(user.SerializeAsString()), "72 04 08 0f 10 01");

    // The value 9 has no name in the enumeration. The enumeration is open, so the number stays in
    // the map and is saved again instead of being dropped or set to a default.
    const std::string stored = Wire().Message(14, Wire().Varint(1, 15).Varint(2, 9)).Str();
    const auto parsed = Parse<pb::UserData>(stored);
    EXPECT_EQ(parsed.keyboardtypes().at(15), 9);
    EXPECT_EQ(parsed.SerializeAsString(), stored);
}

TEST(Encoding, ThemesDataWritesThemeThenNextThemeAsNestedThemes) {
    pb::ThemesData themes;
    themes.mutable_theme()->set_key(1);
    themes.mutable_nexttheme()->set_key(2);
    // A tag is the field number times 8 plus the wire type, and 2 marks nested messages: 10 is
    // field 1 and 42 is field 5.
    EXPECT_EQ(TopLevelTags(themes.SerializeAsString()), (std::vector<uint32_t>{10, 42}));
    EXPECT_EQ(Hex(themes.SerializeAsString()), "0a 02 08 01 2a 02 08 02");
}

TEST(Encoding, SingleFieldRecordsWriteTwoBytes) {
    pb::BooksTheme book;
    book.set_publish(true);
    // 60 is field 12 as a varint. Numbers up to 15 fit a one-byte tag, so the record takes two
    // bytes.
    EXPECT_EQ(Hex(book.SerializeAsString()), "60 01");

    pb::CpaAnalyticsData cpa;
    cpa.set_todaycompletedlevelscount(1);
    EXPECT_EQ(Hex(cpa.SerializeAsString()), "18 01");
}

// Numbers that a schema skips or reserves are never given to a field, so stored data under them is unknown
// to the schema and must travel back unchanged (after the known fields, where every writer puts them).
TEST(Encoding, SkippedAndReservedNumbersAreKeptOnSave) {
    struct Case {
        // The base class pointer lets a single loop parse and save messages of different types.
        std::unique_ptr<google::protobuf::Message> message;
        std::string stored;
    };
    // The UserData case stores number 8 before number 4, so equal bytes also require unknown
    // fields to come back in the order they were read, not sorted by number.
    Case cases[] = {
        {std::make_unique<pb::UserData>(), Wire().Varint(8, 3).Bytes(4, "en").Str()},
        {std::make_unique<pb::ProgressData>(), Wire().Varint(2, 1).Varint(15, 1).Bytes(19, "x").Str()},
        {std::make_unique<pb::DailyGoalsUserProgressData>(), Wire().Varint(1, 2).Varint(3, 4).Str()},
        {std::make_unique<pb::ThemesBooks>(), Wire().Varint(3, 1).Bytes(6, "a").Varint(7, 2).Str()},
        {std::make_unique<pb::ProgressBook>(), Wire().Varint(7, 1).Varint(9, 1).Str()},
    };
    for (auto& c : cases) {
        // Names the message type in a failure, since the checks in the loop are the same for each
        // case.
        SCOPED_TRACE(c.message->GetTypeName());
        ASSERT_TRUE(c.message->ParseFromString(c.stored));
        EXPECT_EQ(c.message->SerializeAsString(), c.stored);
    }
}

TEST(Merging, NonDefaultScalarsReplaceAndSubMessagesMerge) {
    pb::ProgressData target;
    target.mutable_currentlevelprogress()->set_timespent(40);
    // The zero is set inside a sub-message that is present, so the merge does visit it. The scalar
    // has no explicit presence, so its zero looks unset and the 40 stays; a merge therefore cannot
    // reset a time to zero.
    pb::ProgressData zero;
    zero.mutable_currentlevelprogress()->set_timespent(0);
    target.MergeFrom(zero);
    EXPECT_EQ(target.currentlevelprogress().timespent(), 40);
    pb::ProgressData other;
    other.mutable_currentlevelprogress()->set_timespent(55);
    target.MergeFrom(other);
    EXPECT_EQ(target.currentlevelprogress().timespent(), 55);

    pb::LeaderBoardDataProgress board;
    // Merging creates the sub-message in a target that had none.
    EXPECT_FALSE(board.has_user());
    pb::LeaderBoardDataProgress withUser;
    withUser.mutable_user()->set_score(12);
    board.MergeFrom(withUser);
    EXPECT_TRUE(board.has_user());
    EXPECT_EQ(board.user().score(), 12);

    pb::ProgressBook book;
    book.mutable_theme()->set_name("Atlas");
    // The incoming theme has only a key. Because sub-messages merge field by field instead of
    // being replaced, the name already in the target survives.
    pb::ProgressBook unnamed;
    unnamed.mutable_theme()->set_key(3);
    book.MergeFrom(unnamed);
    EXPECT_EQ(book.theme().name(), "Atlas");
    EXPECT_EQ(book.theme().key(), 3);
}

// The goals of the day and the classes keep their order in a repeated entry field. Another writer may hold
// them in a real map<int32, message>; both forms must read each other's bytes.
class MapEntryForms : public ::testing::Test {
  protected:
    // Builds the schema at run time, since the generated classes offer only the entry-list form of
    // these fields. The field numbers 2 and 4 must match those of the generated messages, or the
    // two forms would not read each other.
    void SetUp() override {
        // The map form of both fields, as a map-based writer declares them (values as bytes: a message value
        // is length-delimited either way).
        google::protobuf::FileDescriptorProto file;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
            name: "MapForm.proto" package: "test" syntax: "proto3"
            message_type {
              name: "MapForm"
              field { name: "ClassesData" number: 2 label: LABEL_REPEATED type: TYPE_MESSAGE
                      type_name: ".test.MapForm.ClassesDataEntry" }
              field { name: "TodayGoals" number: 4 label: LABEL_REPEATED type: TYPE_MESSAGE
                      type_name: ".test.MapForm.TodayGoalsEntry" }
              nested_type {
                name: "ClassesDataEntry" options { map_entry: true }
                field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
                field { name: "value" number: 2 label: LABEL_OPTIONAL type: TYPE_BYTES }
              }
              nested_type {
                name: "TodayGoalsEntry" options { map_entry: true }
                field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
                field { name: "value" number: 2 label: LABEL_OPTIONAL type: TYPE_BYTES }
              }
            })",
                                                                  &file));
        // BuildFile gives null for an invalid schema. The assertion ends the setup there, so no
        // test body runs with a null type.
        ASSERT_NE(_pool.BuildFile(file), nullptr);
        _type = _pool.FindMessageTypeByName("test.MapForm");
    }

    // New() hands the caller a message to own. The prototype belongs to the factory, so the
    // factory must outlive each message made here; the messages are locals of the test bodies and
    // go first.
    std::unique_ptr<google::protobuf::Message> NewMapForm() {
        return std::unique_ptr<google::protobuf::Message>(_factory.GetPrototype(_type)->New());
    }

    // Reflection shows a map field as a repeated field of entry messages, so an entry is added and
    // then filled by field name. The value is given already serialized, because the schema
    // declares it as bytes.
    void AddEntry(google::protobuf::Message& mapForm, const char* field, int key, const std::string& value) {
        const auto* descriptor = _type->FindFieldByName(field);
        auto* entry = mapForm.GetReflection()->AddMessage(&mapForm, descriptor);
        entry->GetReflection()->SetInt32(entry, entry->GetDescriptor()->FindFieldByName("key"), key);
        entry->GetReflection()->SetString(entry, entry->GetDescriptor()->FindFieldByName("value"), value);
    }

    // The order of these members matters: the factory takes the pool's address when it is built,
    // and is destroyed before the pool. The type descriptor belongs to the pool and is not freed
    // here.
    google::protobuf::DescriptorPool _pool;
    google::protobuf::DynamicMessageFactory _factory{&_pool};
    const google::protobuf::Descriptor* _type = nullptr;
};

TEST_F(MapEntryForms, MapBytesReadAndSaveUnchanged) {
    pb::GoalProgress goal;
    goal.set_target(10);
    pb::ClassInfoData classInfo;
    classInfo.set_maxvalue(5);
    // Key 0 (basic_levels, ClassJ) is common: a map writer still writes it, and so must the entry lists.
    for (const int key : {0, 4}) {
        SCOPED_TRACE(key);
        auto goalsMap = NewMapForm();
        AddEntry(*goalsMap, "TodayGoals", key, goal.SerializeAsString());
        const std::string goalsBytes = goalsMap->SerializeAsString();
        // The first four bytes as hex text are eleven characters. 22 is field 4, 06 the entry's
        // length, 08 the tag of the key, then the key itself. The remaining four bytes of the
        // entry are the value's tag, its length 2 and the goal with its target.
        EXPECT_EQ(Hex(goalsBytes).substr(0, 11), "22 06 08 " + Hex(std::string(1, static_cast<char>(key))));

        const auto goals = Parse<pb::DailyGoalsProgressData>(goalsBytes);
        ASSERT_EQ(goals.todaygoals_size(), 1);
        EXPECT_EQ(goals.todaygoals(0).key(), key);
        EXPECT_EQ(goals.todaygoals(0).value().target(), 10);
        // If the entry list left out a key of 0, the entry would shrink from six bytes to four and
        // this comparison would fail.
        EXPECT_EQ(goals.SerializeAsString(), goalsBytes);

        // The same trip for the classes, whose entries are under field 2.
        auto classesMap = NewMapForm();
        AddEntry(*classesMap, "ClassesData", key, classInfo.SerializeAsString());
        const std::string classesBytes = classesMap->SerializeAsString();
        const auto classes = Parse<pb::ClassesProgressData>(classesBytes);
        ASSERT_EQ(classes.classesdata_size(), 1);
        EXPECT_EQ(classes.classesdata(0).key(), key);
        EXPECT_EQ(classes.classesdata(0).value().maxvalue(), 5);
        EXPECT_EQ(classes.SerializeAsString(), classesBytes);
    }
}

TEST_F(MapEntryForms, OrderedEntriesAreReadByAMapReader) {
    pb::DailyGoalsProgressData goals;
    // The keys are deliberately in neither rising nor falling order, and include 0.
    for (const int key : {4, 0, 8}) {
        auto* entry = goals.add_todaygoals();
        entry->set_key(key);
        // The target is derived from the key, giving 5, 1 and 9, so a value paired with the wrong
        // key is noticed. Adding one also keeps the target of key 0 from being a default that is
        // not written.
        entry->mutable_value()->set_target(key + 1);
    }
    auto mapForm = NewMapForm();
    ASSERT_TRUE(mapForm->ParseFromString(goals.SerializeAsString()));

    const auto* field = _type->FindFieldByName("TodayGoals");
    ASSERT_EQ(mapForm->GetReflection()->FieldSize(*mapForm, field), 3);
    for (int i = 0; i < 3; ++i) {
        // A map does not promise any order, so each entry is checked against its own key and not
        // against the order of writing.
        const auto& entry = mapForm->GetReflection()->GetRepeatedMessage(*mapForm, field, i);
        const int key = entry.GetReflection()->GetInt32(entry, entry.GetDescriptor()->FindFieldByName("key"));
        pb::GoalProgress value;
        // The map form holds the value as bytes, so it has to be parsed as a goal before its
        // target can be read.
        ASSERT_TRUE(value.ParseFromString(
            entry.GetReflection()->GetString(entry, entry.GetDescriptor()->FindFieldByName("value"))));
        EXPECT_EQ(value.target(), key + 1);
    }
}

}  // namespace
