/*
 * Orders loads and saves through the builders that DM's queue hands out and checks what reaches
 * the disk and the callbacks. Each test starts on an initialised DM, chains setters, calls
 * BuildAndOrder, then steps the application until the callback has run, because file work can
 * finish on a worker. The round trips cover the data forms one by one; the later tests cover what
 * a form does with a foreign type, repeated builds, restarts, cancelling, and the requests that
 * throw before anything is ordered.
 */
#include "data/order/OrderTaskBuilder.h"

#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "data/providers/testing/ContentSamples.h"
#include "engine/errors/Errors.h"
#include "engine/io/BinaryArchive.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/testing/AppFixture.h"

using Orvanta::Core::DataManager::testing::Sample;

namespace builder_test {

// Neither JSON nor archived nor text.
struct Opaque {};

}  // namespace builder_test

using builder_test::Opaque;

namespace Orvanta::Core::DataManager {
namespace {

namespace io = engine::io;
using google::protobuf::StringValue;
using Provider::Bytes;
using Provider::MessageParser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;
using Type = OrderTaskResultDataType;
using Kind = OrderTaskProvider;

class OrderTaskBuilderTest : public engine::testing::AppFixture {
  protected:
    // A builder looks its provider up in DM when it builds, so DM has to be initialised before a
    // test calls BuildAndOrder.
    OrderTaskBuilderTest() { DM::Initialize(); }

    std::string Data(const std::string& name) const { return io::PathJoin(DM::PersistentPath(), name); }

    template <class T>
    OrderTaskBuilder<T> Builder(Type type, const std::string& path, Kind kind = Kind::Files) {
        return DM::OrderTask().GetOrderTaskBuilder<T>(kind, type, path);
    }

    // Saves the value through the queue in that form, then loads it back the same way.
    template <class T>
    std::optional<T> RoundTrip(Type type, const T& value) {
        // The calls for all forms share this one file name, which is why the file is deleted again
        // before returning.
        std::string path = Data("round trip");
        std::optional<bool> saved;
        // The lambda's parameter picks the SetCallback overload: an optional does not convert
        // implicitly to bool, so a lambda taking bool fits only the save callback.
        Builder<T>(type, path).SetSaveObj(value).SetCallback([&](bool ok) { saved = ok; }).BuildAndOrder();
        StepUntil([&] { return saved.has_value(); });
        EXPECT_THAT(saved, Optional(true));
        // The outer optional tells whether the callback has run, the inner one is the load's
        // result. An empty result therefore still ends the wait below.
        std::optional<std::optional<T>> loaded;
        Builder<T>(type, path)
            .SetCallback([&](const std::optional<T>& result) { loaded = result; })
            .BuildAndOrder();
        StepUntil([&] { return loaded.has_value(); });
        io::DeleteFile(path);
        // Both names are removed, so the next form cannot read what this one left behind.
        io::DeleteFile(path + ".tmp");
        return *loaded;
    }

    // Runs the build and returns the message of the Error it throws. An exception of another type
    // is not caught here, and a build that does not throw adds a failure and gives an empty text.
    template <class Error>
    static std::string Refusal(const std::function<void()>& build) {
        try {
            build();
        } catch (const Error& error) {
            return error.what();
        }
        ADD_FAILURE() << "not refused";
        return {};
    }
};

TEST_F(OrderTaskBuilderTest, EachFormRoundTripsThroughTheFileProvider) {
    EXPECT_THAT(RoundTrip(Type::Json, Sample{"Ann", 4}), Optional(Sample{"Ann", 4}));
    EXPECT_THAT(RoundTrip(Type::Binary, Sample{"Bob", 5}), Optional(Sample{"Bob", 5}));
    EXPECT_THAT(RoundTrip(Type::Bytes, Bytes{1, 2, 3}), Optional(Bytes{1, 2, 3}));
    EXPECT_THAT(RoundTrip(Type::String, std::string("text")), Optional(std::string("text")));
}

// The message type is deduced from the parser. The load names the same plain path as the save,
// although the saved file is looked for under the ".tmp" name.
TEST_F(OrderTaskBuilderTest, ProtocolBuffersRoundTripThroughTheirBuilder) {
    std::string path = Data("message.pb");
    StringValue message;
    message.set_value("saved");
    std::optional<bool> saved;
    DM::OrderTask()
        .GetOrderTaskBuilderProtobuf(Kind::Files, MessageParser<StringValue>(), path)
        .SetSaveObj(message)
        .SetCallback([&](bool ok) { saved = ok; })
        .BuildAndOrder();
    StepUntil([&] { return saved.has_value(); });  // written on a worker
    EXPECT_THAT(saved, Optional(true));
    EXPECT_TRUE(io::FileExists(path + ".tmp"));

    std::optional<std::string> loaded;
    DM::OrderTask()
        .GetOrderTaskBuilderProtobuf(Kind::Files, MessageParser<StringValue>(), path)
        .SetCallback(
            [&](const std::optional<StringValue>& result) { loaded = result ? result->value() : "-"; })
        .BuildAndOrder();
    // There is no stepping before this check: the load's callback must already have run when
    // BuildAndOrder returns.
    EXPECT_THAT(loaded, Optional(std::string("saved")));
}

// For a Sample, UntypedCallback and UntypedChecker return empty functions in the Bytes and String
// forms, so the loads are ordered but neither the callback nor the checker is passed on.
TEST_F(OrderTaskBuilderTest, UntypedFormsTakeOnlyTheirOwnType) {
    io::WriteAllText(Data("doc"), "content");
    int calls = 0;
    bool checked = false;
    Builder<Sample>(Type::Bytes, Data("doc"))
        .SetCallback([&](const std::optional<Sample>&) { ++calls; })
        .SetNeedRestartChecker([&](const std::optional<Sample>&) { return checked = true; })
        .BuildAndOrder();
    Builder<Sample>(Type::String, Data("doc"))
        .SetCallback([&](const std::optional<Sample>&) { ++calls; })
        .BuildAndOrder();
    // Gives both loads frames to finish in, so that a count of zero means the callbacks were left
    // out and not merely late.
    Steps(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(checked);

    // A String save writes the object's text form; a Bytes save of something else is no byte array.
    std::vector<bool> saved;
    // An int is no string but can be streamed, so TextForm turns 42 into "42".
    Builder<int>(Type::String, Data("number"))
        .SetSaveObj(42)
        .SetCallback([&](bool ok) { saved.push_back(ok); })
        .BuildAndOrder();
    // T is std::string here and not Bytes, so the task gets an empty byte array in place of "abc".
    Builder<std::string>(Type::Bytes, Data("text"))
        .SetSaveObj("abc")
        .SetCallback([&](bool ok) { saved.push_back(ok); })
        .BuildAndOrder();
    // Only the number of callbacks is awaited, since the two saves use different paths and may end
    // in either order.
    StepUntil([&] { return saved.size() == 2; });
    EXPECT_EQ(io::ReadAllText(Data("number")), "42");
    EXPECT_FALSE(io::FileExists(Data("text")));
}

TEST_F(OrderTaskBuilderTest, EveryBuildOrdersAFreshTask) {
    std::vector<bool> saved;
    auto builder = Builder<std::string>(Type::String, Data("doc"));
    builder.SetSaveObj("first").SetCallback([&](bool ok) { saved.push_back(ok); });
    builder.BuildAndOrder();
    // Replaces the object but keeps the callback set before. The first task is unaffected, because
    // the builder gave it its own text when it was built.
    builder.SetSaveObj("second");
    builder.BuildAndOrder();
    StepUntil([&] { return saved.size() == 2; });
    EXPECT_EQ(io::ReadAllText(Data("doc")), "second");
}

TEST_F(OrderTaskBuilderTest, ARestartingLoadRetriesUntilTheFileIsThere) {
    std::optional<std::string> loaded;
    // True asks for a restart, so the callback stays silent for as long as the file is missing.
    Builder<std::string>(Type::String, Data("late"))
        .SetNeedRestartChecker([](const std::optional<std::string>& text) { return !text; })
        .SetRestartDelays({0.5f})
        .SetCallback([&](const std::optional<std::string>& text) { loaded = text; })
        .BuildAndOrder();
    // Four steps of 0.25 s make 1 s, room for two waits of 0.5 s, and the load must still be
    // retrying after them.
    Steps(4, 0.25f);
    EXPECT_FALSE(loaded.has_value());
    io::WriteAllText(Data("late"), "arrived");
    Steps(2, 0.25f);  // the next restart reads the file on a worker
    StepUntil([&] { return loaded.has_value(); });
    EXPECT_THAT(loaded, Optional(std::string("arrived")));
}

TEST_F(OrderTaskBuilderTest, CancelTaskReachesABuiltLoad) {
    io::WriteAllText(Data("doc"), "content");
    std::vector<std::string> results;
    Builder<std::string>(Type::String, Data("doc"))
        .SetCallback([&](const std::optional<std::string>& text) { results.push_back(text.value_or("-")); })
        .BuildAndOrder();
    // The load is found by its result type, provider and path, the same three the builder was
    // given.
    DM::OrderTask().CancelTask<std::string>(Kind::Files, Data("doc"));
    // Lets a result that is still on its way arrive. A single "-" shows that the cancelled load
    // reported once, with the empty result.
    Steps(10);
    EXPECT_THAT(results, ElementsAre("-"));
}

// Each request throws inside BuildAndOrder before the task callback is reached. The cases follow
// the order of the checks: path, data type or parser, provider, then form.
TEST_F(OrderTaskBuilderTest, RefusedRequestsOrderNothing) {
    using engine::ArgumentError;
    using engine::InvalidOperationError;
    using engine::NotSupportedError;
    std::string path = Data("doc");

    EXPECT_THAT(Refusal<NotSupportedError>(
                    [&] { Builder<std::string>(Type::String, "").SetSaveObj("x").BuildAndOrder(); }),
                HasSubstr("path"));
    // The base builder refuses this data type even for a real message type, because it has no
    // parser to give the load.
    EXPECT_EQ(
        Refusal<InvalidOperationError>([&] { Builder<StringValue>(Type::ProtoBuf, path).BuildAndOrder(); }),
        "Use OrderTaskBuilderProtobuf for protobuf data type");
    EXPECT_THAT(Refusal<ArgumentError>([&] {
                    DM::OrderTask()
                        .GetOrderTaskBuilderProtobuf(Kind::Files, MessageParser<StringValue>(nullptr), path)
                        .BuildAndOrder();
                }),
                HasSubstr("_parser"));
    // A save is checked for the Files provider before its form is looked at, so String, which is a
    // valid form, does not matter here.
    for (Kind kind : {Kind::Resources, Kind::StreamingAssets, Kind::Server, Kind::ServersAll})
        EXPECT_THAT(Refusal<ArgumentError>([&] {
                        Builder<std::string>(Type::String, path, kind).SetSaveObj("x").BuildAndOrder();
                    }),
                    HasSubstr("_provider"))
            << ToString(kind);
    // The enumeration has a fixed underlying type, so 9 is a valid value without a name. It
    // matches no case in BuildLoadFor and reaches the throw after the switch.
    EXPECT_THAT(
        Refusal<ArgumentError>([&] { Builder<std::string>(Type::String, path, Kind(9)).BuildAndOrder(); }),
        HasSubstr("_provider"));
    // Sample can be archived, as the round trip shows, so it is the provider and not the type that
    // causes this refusal.
    for (Kind kind : {Kind::Server, Kind::ServersAll})
        EXPECT_THAT(
            Refusal<ArgumentError>([&] { Builder<Sample>(Type::Binary, path, kind).BuildAndOrder(); }),
            HasSubstr("_dataType"))
            << ToString(kind);
    EXPECT_THAT(Refusal<ArgumentError>([&] { Builder<Opaque>(Type::Json, path).BuildAndOrder(); }),
                HasSubstr("_dataType"));
    // Opaque neither converts to a string nor can be streamed, so TextForm returns nothing and the
    // save is refused.
    EXPECT_THAT(
        Refusal<ArgumentError>([&] { Builder<Opaque>(Type::String, path).SetSaveObj({}).BuildAndOrder(); }),
        HasSubstr("_dataType"));
    EXPECT_THAT(
        Refusal<ArgumentError>([&] { Builder<std::string>(Type(9), path).SetSaveObj("x").BuildAndOrder(); }),
        HasSubstr("unlisted"));
    // A save ordered by mistake would get these frames to run and leave its file at the path.
    Steps(3);
    EXPECT_FALSE(io::FileExists(path));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
