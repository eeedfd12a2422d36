// Wire layout of every schema file: field numbers and wire types, byte-exact round trips, unknown fields
// kept, and the files' imports, message order and enumerations.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CpaAnalyticsData.pb.h"
#include "DailyGoals.pb.h"
#include "Leaderboard.pb.h"
#include "Levels.pb.h"
#include "Quizzes.pb.h"
#include "Saves.pb.h"
#include "Themes/ThemeBooks.pb.h"
#include "Themes/ThemeBundle.pb.h"
#include "Themes/ThemeDaily.pb.h"
#include "Themes/ThemeData.pb.h"
#include "User.pb.h"
#include "model/testing/ProtoTesting.h"

namespace {

namespace pb = com::orvanta::quintavo;
using google::protobuf::Message;
using model::testing::FillEveryField;
using model::testing::SerializeDeterministic;
using model::testing::TopLevelTags;
using model::testing::Wire;

// One row of the wire table: a message type and the tags its filled form must write. The pointer
// refers to a generated default instance that protobuf owns, so rows can be copied freely and
// nothing here deletes it.
struct MessageCase {
    const Message* prototype;
    // A tag is the field number times eight plus the wire type: 0 for a varint, 2 for
    // length-delimited, 5 for 32 bits. In ProgressMeta, 8 is field 1 as a varint, 21 is field 2 as
    // 32 bits (2 * 8 + 5) and 26 is field 3 with a length.
    std::vector<uint32_t> tags;  // one per field, in field-number order
};

// GoogleTest finds this overload by argument-dependent lookup and names the failing row's type
// with it; otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.prototype->GetTypeName();
}

// Built on first call, because the suite instantiation below asks for the rows during static
// initialization. The coverage test reads the same rows, so a type added here is both tested and
// counted as covered.
const std::vector<MessageCase>& MessageCases() {
    // Gaps are field numbers the message does not use: ProgressData goes from 114 (field 14) to
    // 160 (field 20). A packed repeated number is length-delimited, so the thresholds of
    // Difficulties give 18, not 16. The two Entry rows are nested messages laid out as a map entry
    // is, with the key in field 1 and the value in field 2.
    static const std::vector<MessageCase> cases = {
        // Levels.proto
        {&pb::ActualThemesList::default_instance(), {10}},
        {&pb::ActualDailyList::default_instance(), {10}},
        {&pb::ThemeData::default_instance(), {8, 18, 24, 34, 42, 50, 56, 64, 74, 80, 88}},
        {&pb::DailyData::default_instance(), {10, 18, 26, 34, 42}},
        {&pb::ThemeLevel::default_instance(), {8, 16, 26, 34, 42, 50, 56, 64}},
        {&pb::ThemeLevelWord::default_instance(), {10, 18, 26}},
        {&pb::QuizData::default_instance(), {8, 16, 24, 34, 42}},
        {&pb::QuizQuestion::default_instance(), {8, 16, 26, 34, 40, 50}},
        // Saves.proto
        {&pb::ProgressList::default_instance(), {10}},
        {&pb::ProgressMeta::default_instance(), {8, 21, 26, 32, 40, 50}},
        {&pb::ProgressData::default_instance(),
         {10, 16, 24, 32, 42, 48, 58, 66, 74, 82, 90, 98, 106, 114, 160, 168, 176, 184, 192, 200}},
        {&pb::DailyChallengeProgressData::default_instance(), {10, 16, 26}},
        {&pb::DailyChallengeCompletedTheme::default_instance(), {10, 16, 24, 34}},
        {&pb::ThemeLevelProgressData::default_instance(), {10, 18, 24, 32, 40, 48, 56, 64, 74, 80, 88}},
        {&pb::DailyProgressData::default_instance(), {10}},
        {&pb::MonthDailyData::default_instance(), {10, 18, 26}},
        {&pb::DailyDateProgress::default_instance(), {8, 18}},
        // Quizzes.proto
        {&pb::QuizzesUserProgressData::default_instance(), {8, 16, 24, 32, 40, 50, 58}},
        {&pb::QuizProgressData::default_instance(), {8, 24, 32, 42, 48, 56, 64, 72, 80, 88, 96, 104}},
        {&pb::ClassesProgressData::default_instance(), {8, 18, 40}},
        {&pb::ClassesProgressData_ClassesDataEntry::default_instance(), {8, 18}},
        {&pb::ClassInfoData::default_instance(), {8, 16, 24}},
        // DailyGoals.proto
        {&pb::DailyGoalsConfig::default_instance(), {10, 18, 24, 32, 40, 48}},
        {&pb::Goals::default_instance(), {10}},
        {&pb::Difficulties::default_instance(), {8, 18}},
        {&pb::DailyGoalsUserProgressData::default_instance(), {8, 16, 32}},
        {&pb::DailyGoalsProgressData::default_instance(), {8, 16, 24, 34, 42}},
        {&pb::DailyGoalsProgressData_TodayGoalsEntry::default_instance(), {8, 18}},
        {&pb::GoalProgress::default_instance(), {8, 16, 24}},
        // Leaderboard.proto
        {&pb::LeaderBoardDataProgress::default_instance(), {10, 18, 26}},
        {&pb::LeaderBoardBotData::default_instance(), {8, 16, 24, 32, 40, 48}},
        {&pb::LeaderBoardUserData::default_instance(), {8, 16, 24}},
        // User.proto
        {&pb::UserData::default_instance(), {10, 18, 64, 80, 88, 96, 104, 114, 120, 130}},
        // CpaAnalyticsData.proto
        {&pb::CpaAnalyticsData::default_instance(), {10, 18, 24}},
        // Themes/ThemeData.proto
        {&pb::ThemesData::default_instance(), {10, 16, 24, 32, 42, 50, 58, 64, 72, 80, 88, 96, 104, 114}},
        {&pb::ThemesMapping::default_instance(), {8, 16, 24}},
        // Themes/ThemeBooks.proto
        {&pb::BooksTheme::default_instance(), {8, 18, 24, 34, 42, 50, 58, 66, 74, 82, 90, 96, 106, 112, 122}},
        {&pb::ThemesBooks::default_instance(), {8, 16, 32, 42, 66, 72}},
        {&pb::ProgressBook::default_instance(), {10, 16, 24, 32, 42, 50, 82}},
        // Themes/ThemeDaily.proto
        {&pb::DailyTheme::default_instance(), {10, 18, 24, 34, 40, 50}},
        {&pb::MonthTrophiesEntry::default_instance(), {10}},
        {&pb::ThemesDailies::default_instance(),
         {10, 18, 24, 32, 64, 72, 82, 88, 96, 104, 112, 120, 128, 136, 144}},
    };
    return cases;
}

// New() makes an empty message of the prototype's dynamic type, so the shared default instance is
// never written to. The caller owns the result.
std::unique_ptr<Message> Filled(const Message& prototype) {
    std::unique_ptr<Message> message(prototype.New());
    FillEveryField(*message);
    return message;
}

// Holds no state of its own; each TEST_P below runs once for each row of MessageCases().
class EveryMessage : public ::testing::TestWithParam<MessageCase> {};

// Relies on the filling leaving no plain proto3 scalar at its default, since such a field is not
// written and its tag would be absent. Turning field 3 from an integer into a string changes 24 to
// 26 and fails here; int32 to int64 keeps the varint wire type and so the same tag.
TEST_P(EveryMessage, WritesEachFieldUnderItsNumberAndWireType) {
    const auto message = Filled(*GetParam().prototype);
    EXPECT_EQ(TopLevelTags(SerializeDeterministic(*message)), GetParam().tags);
}

// Proto3 leaves out scalars at their defaults, empty repeated fields and unset submessages, so a
// new message takes zero bytes. This is the counterpart of the filled case above: whatever appears
// there comes from the filling.
TEST_P(EveryMessage, NewMessageWritesNothing) {
    std::unique_ptr<Message> message(GetParam().prototype->New());
    EXPECT_EQ(message->ByteSizeLong(), 0u);
}

TEST_P(EveryMessage, SerializeParseSerializeGivesTheSameBytes) {
    const auto message = Filled(*GetParam().prototype);
    // Deterministic output matters for the byte comparison below: without it protobuf may write
    // the entries of a map field in a different order each time.
    const std::string bytes = SerializeDeterministic(*message);

    std::unique_ptr<Message> parsed(GetParam().prototype->New());
    // Stops the test on a failed parse, as comparing a partly read message would only add
    // misleading failures.
    ASSERT_TRUE(parsed->ParseFromString(bytes));
    // Compares contents field by field, while the next check compares the encoding; together they
    // show that parsing put each value back where it came from.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*message, *parsed));
    EXPECT_EQ(SerializeDeterministic(*parsed), bytes);
}

// Stands for data written with a schema that has more fields than this one: loading and saving it
// must not drop them.
TEST_P(EveryMessage, FieldsOfUnknownNumbersSurviveParseAndSave) {
    const std::string known = SerializeDeterministic(*Filled(*GetParam().prototype));
    // The numbers lie far above the table's largest, 25 (tag 200), so no message can take them for
    // its own fields. One varint, one length-delimited and one 32-bit value cover three ways of
    // skipping over an unknown field.
    const std::string unknown = Wire().Varint(1000, 7).Bytes(1001, "kept").Fixed32(1002, 0xdeadbeef).Str();

    std::unique_ptr<Message> parsed(GetParam().prototype->New());
    ASSERT_TRUE(parsed->ParseFromString(known + unknown));
    // Protobuf's C++ code writes the unknown fields it kept after the known ones, in the order
    // they were read, so the expected bytes are the plain concatenation.
    EXPECT_EQ(SerializeDeterministic(*parsed), known + unknown);
}

// The short message name becomes the test's suffix. GoogleTest needs suffixes to be unique, and a
// nested type's short name leaves out its parent, so two nested types of the same name would clash
// here.
INSTANTIATE_TEST_SUITE_P(Schemas, EveryMessage, ::testing::ValuesIn(MessageCases()),
                         [](const auto& info) { return info.param.prototype->GetDescriptor()->name(); });

// Walks the descriptors rather than a second handwritten list, so a message added to one of these
// files fails here until it gets a row in MessageCases().
TEST(Schemas, EveryMessageOfEveryFileHasACase) {
    std::vector<std::string> covered;
    for (const auto& c : MessageCases()) {
        covered.push_back(c.prototype->GetDescriptor()->full_name());
    }
    // Any message leads to its file, so one per file is enough. ActualThemesList and QuizData both
    // lead to Levels.proto, which is merely checked twice.
    const google::protobuf::FileDescriptor* files[] = {
        pb::ActualThemesList::descriptor()->file(), pb::ProgressData::descriptor()->file(),
        pb::QuizData::descriptor()->file(),         pb::QuizProgressData::descriptor()->file(),
        pb::DailyGoalsConfig::descriptor()->file(), pb::LeaderBoardDataProgress::descriptor()->file(),
        pb::UserData::descriptor()->file(),         pb::CpaAnalyticsData::descriptor()->file(),
        pb::ThemesData::descriptor()->file(),       pb::BooksTheme::descriptor()->file(),
        pb::DailyTheme::descriptor()->file(),
    };
    for (const auto* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* message = file->message_type(i);
            // An EXPECT rather than an ASSERT, so that one run lists every type without a row.
            EXPECT_NE(std::find(covered.begin(), covered.end(), message->full_name()), covered.end())
                << message->full_name();
            for (int j = 0; j < message->nested_type_count(); ++j) {
                // Protobuf synthesizes a nested type for each map field and marks it map_entry;
                // those need no row. Nested messages declared by hand do, even if their names end
                // in Entry.
                if (!message->nested_type(j)->options().map_entry()) {
                    EXPECT_NE(std::find(covered.begin(), covered.end(), message->nested_type(j)->full_name()),
                              covered.end())
                        << message->nested_type(j)->full_name();
                }
            }
        }
    }
}

// What one schema file must declare, each list in declaration order. The descriptor belongs to
// protobuf's generated pool.
struct FileCase {
    const google::protobuf::FileDescriptor* file;
    std::vector<std::string> imports;
    std::vector<std::string> messages;
    std::vector<std::string> enums;
};

// Turns the descriptor's count and index accessors into a vector that can be compared whole. The
// callback gets 0 to count - 1 and is not called for a count of 0, which gives the empty list some
// rows expect.
std::vector<std::string> Names(int count, const std::function<std::string(int)>& name) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(name(i));
    }
    return names;
}

// Declaration order does not show in the serialized bytes, so the wire tests above cannot notice a
// change in it. It does set the descriptor indexes.
TEST(Schemas, FilesHaveTheirImportsMessagesAndEnumsInOrder) {
    const std::string timestamp = "google/protobuf/timestamp.proto";
    const std::vector<FileCase> cases = {
        {pb::ThemeData::descriptor()->file(),
         {timestamp},
         {"ActualThemesList", "ActualDailyList", "ThemeData", "DailyData", "ThemeLevel", "ThemeLevelWord",
          "QuizData", "QuizQuestion"},
         {}},
        {pb::ProgressData::descriptor()->file(),
         {timestamp, "Quizzes.proto", "Leaderboard.proto", "DailyGoals.proto"},
         {"ProgressList", "ProgressMeta", "ProgressData", "DailyChallengeProgressData",
          "DailyChallengeCompletedTheme", "ThemeLevelProgressData", "DailyProgressData", "MonthDailyData",
          "DailyDateProgress"},
         {}},
        {pb::QuizProgressData::descriptor()->file(),
         {timestamp},
         {"QuizzesUserProgressData", "QuizProgressData", "ClassesProgressData", "ClassInfoData"},
         {"ClassType", "ClassState", "RestartQuizReason"}},
        {pb::DailyGoalsConfig::descriptor()->file(),
         {},
         {"DailyGoalsConfig", "Goals", "Difficulties", "DailyGoalsUserProgressData", "DailyGoalsProgressData",
          "GoalProgress"},
         {"GoalType", "GoalComplexityType"}},
        {pb::LeaderBoardDataProgress::descriptor()->file(),
         {timestamp},
         {"LeaderBoardDataProgress", "LeaderBoardBotData", "LeaderBoardUserData"},
         {"RankType"}},
        {pb::UserData::descriptor()->file(), {}, {"UserData"}, {"FontSize", "KeyboardType"}},
        {pb::CpaAnalyticsData::descriptor()->file(), {timestamp}, {"CpaAnalyticsData"}, {}},
        {pb::ThemesData::descriptor()->file(), {"Levels.proto"}, {"ThemesData", "ThemesMapping"}, {}},
        {pb::BooksTheme::descriptor()->file(),
         {timestamp, "Levels.proto"},
         {"BooksTheme", "ThemesBooks", "ProgressBook"},
         {"BookStates"}},
        {pb::DailyTheme::descriptor()->file(),
         {timestamp, "Levels.proto"},
         {"DailyTheme", "MonthTrophiesEntry", "ThemesDailies"},
         {"CalendarDayStates"}},
    };
    for (const auto& c : cases) {
        // Adds the file's name to any failure inside this pass of the loop, as the checks
        // themselves do not mention it.
        SCOPED_TRACE(c.file->name());
        EXPECT_EQ(c.file->package(), "com.orvanta.quintavo");
        // The other tests lean on proto3 rules: defaults are not written and repeated numbers are
        // packed unless a field says otherwise.
        EXPECT_EQ(c.file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
        // Vector equality covers length as well as order, so an extra import fails just as a
        // missing one does.
        EXPECT_EQ(Names(c.file->dependency_count(), [&](int i) { return c.file->dependency(i)->name(); }),
                  c.imports);
        EXPECT_EQ(Names(c.file->message_type_count(), [&](int i) { return c.file->message_type(i)->name(); }),
                  c.messages);
        EXPECT_EQ(Names(c.file->enum_type_count(), [&](int i) { return c.file->enum_type(i)->name(); }),
                  c.enums);
    }
}

TEST(Schemas, ThemeBundleHoldsNothingButItsName) {
    // Nothing else refers to the file's generated code; taking its descriptor table links it in.
    const void* volatile linked = &descriptor_table_Themes_2fThemeBundle_2eproto;
    (void)linked;
    // The lookup by name finds only files whose generated code is linked into the program and
    // registered, hence the reference above.
    const auto* file =
        google::protobuf::DescriptorPool::generated_pool()->FindFileByName("Themes/ThemeBundle.proto");
    ASSERT_NE(file, nullptr);
    google::protobuf::FileDescriptorProto proto;
    file->CopyTo(&proto);
    // The text form prints each field that is set, so a package, an import, a message or a proto3
    // syntax line would lengthen it and fail.
    EXPECT_EQ(proto.ShortDebugString(), "name: \"Themes/ThemeBundle.proto\"");
}

// Enum values are stored as numbers, so renumbering would change the meaning of saved data, while
// a rename leaves the bytes alone. Both fail here.
TEST(Schemas, EnumerationsHaveTheirValues) {
    using Values = std::vector<std::pair<int, std::string>>;
    // This list is kept by hand. A new top-level enumeration first shows up as a failure in the
    // file test above, and then needs its values added here.
    const std::vector<std::pair<const google::protobuf::EnumDescriptor*, Values>> cases = {
        {pb::FontSize_descriptor(), {{0, "Default"}, {1, "Middle"}, {2, "Large"}}},
        {pb::KeyboardType_descriptor(),
         {{0, "QWERTY"},
          {1, "QWERTZ"},
          {2, "AZERTY"},
          {3, "TURKISH_F_IOS"},
          {4, "TURKISH_F"},
          {5, "TURKISH_Q"}}},
        {pb::GoalType_descriptor(),
         {{0, "basic_levels"},
          {1, "any_levels"},
          {2, "daily_levels"},
          {3, "themes_passed"},
          {4, "words_solved"},
          {5, "phrases_solved"},
          {6, "facts_learned"},
          {7, "hints_used"},
          {8, "quiz_solved"}}},
        {pb::GoalComplexityType_descriptor(), {{0, "easy"}, {1, "medium"}, {2, "hard"}}},
        {pb::RankType_descriptor(), {{0, "RANG_BRONZE"}, {1, "RANG_SILVER"}, {2, "RANG_GOLD"}}},
        {pb::BookStates_descriptor(),
         {{0, "UNAVAILABLE"}, {1, "LOCKED"}, {2, "UNLOCKED"}, {3, "INPROGRESS"}, {4, "FINISHED"}}},
        {pb::ClassState_descriptor(), {{0, "Achieved"}, {1, "InProgress"}, {2, "IsBlocked"}}},
        {pb::RestartQuizReason_descriptor(), {{0, "NONE"}, {1, "SETTING"}, {2, "PROGRESS_RESTART"}}},
        {pb::CalendarDayStates_descriptor(),
         {{0, "Unavailable"},
          {1, "Locked"},
          {2, "Unlocked"},
          {3, "InProgress1"},
          {4, "InProgress2"},
          {5, "InProgress3"},
          {6, "Finished"}}},
        {pb::ClassType_descriptor(),
         {{0, "CLASS_J"},
          {1, "CLASS_I"},
          {2, "CLASS_H"},
          {3, "CLASS_G"},
          {4, "CLASS_F"},
          {5, "CLASS_E"},
          {6, "CLASS_D"},
          {7, "CLASS_C"},
          {8, "CLASS_B"},
          {9, "CLASS_A"},
          {10, "CLASS_CANDIDATE_EXPERT"},
          {11, "CLASS_EXPERT"},
          {12, "CLASS_SENIOR_EXPERT"},
          {13, "CLASS_CANDIDATE_MASTER"},
          {14, "CLASS_MASTER"},
          {15, "CLASS_SENIOR_MASTER"},
          {16, "CLASS_CANDIDATE_MAGISTER"},
          {17, "CLASS_MAGISTER"},
          {18, "CLASS_SENIOR_MAGISTER"}}},
    };
    for (const auto& [descriptor, values] : cases) {
        SCOPED_TRACE(descriptor->name());
        Values actual;
        for (int i = 0; i < descriptor->value_count(); ++i) {
            actual.emplace_back(descriptor->value(i)->number(), descriptor->value(i)->name());
        }
        // Pairs are compared in declaration order, so an added, missing or moved value fails even
        // if the others keep their numbers.
        EXPECT_EQ(actual, values);
    }
}

}  // namespace
