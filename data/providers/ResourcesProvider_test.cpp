/*
 * Exercises the synchronous, awaitable and callback loads of ResourcesProvider against files
 * written to a temporary folder that serves as the resource root. The fixture writes the files
 * before each test; the Await and CallBack helpers then step frames so that pending requests
 * finish before results are checked. The cases cover present, empty, malformed and missing
 * content, and a last test sends an ordered load through DM.
 */
#include "data/providers/ResourcesProvider.h"

#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "data/providers/testing/ContentSamples.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"

namespace resources_provider_test {

// An asset type of the test's own, for the loads by type. JsonFields ties the JSON key "Main" to
// the member, so a file with "Main": "blue" loads as a Palette whose Main is "blue".
class Palette : public engine::DataAsset {
  public:
    std::string Main;
    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Main", &Palette::Main}}; }
};

}  // namespace resources_provider_test

namespace Orvanta::Core::DataManager::Provider {
namespace {

namespace io = engine::io;
using google::protobuf::StringValue;
using resources_provider_test::Palette;
using ::testing::ElementsAre;
using ::testing::Optional;
using testing::Sample;
using ::testing::SizeIs;

class ResourcesProviderTest : public engine::testing::AppFixture {
  protected:
    ResourcesProviderTest() {
        // The folder is a member, so it already exists when the constructor body runs.
        engine::Resources::SetRoot(folder.Path().string());
        // The name registered here must match the "$type" written in the .asset files below.
        engine::Resources::RegisterAssetType<Palette>("Palette");
        // Files are written with an extension but loaded without it: "colors/palette.asset" is the
        // resource "colors/palette".
        Ship("sample.json", testing::SampleJson("first"));
        Ship("archive.bin", testing::SampleArchive("archived"));
        Ship("message.pb", testing::MessageBytes("word"));
        Ship("empty.txt", "");
        Ship("garbage.dat", testing::kGarbage);
        Ship("colors/palette.asset", R"({"$type": "Palette", "Main": "blue"})");
        Ship("colors/dark.asset", R"({"$type": "Palette", "Main": "black"})");
    }

    void Ship(const std::string& name, std::string_view content) {
        // WriteAllText needs the parent folder to be there: "colors" for "colors/dark.asset", the
        // root itself for "sample.json".
        io::CreateFolder(std::filesystem::path(folder / name).parent_path().string());
        io::WriteAllText(folder / name, content);
    }

    // Packaged resources load on the main thread, in the frame after the request.
    template <class T>
    T Await(engine::Task<T> task) {
        // The task was started when the argument was evaluated, so its request is already pending
        // here. GetResult rethrows what faulted the task, which the EXPECT_THROW checks rely on.
        Steps(2);
        return task.GetResult();
    }

    // Runs a callback load and gives what reached its callback once the engine request is done.
    template <class T, class Start>
    std::vector<std::optional<T>> CallBack(Start start) {
        // A list rather than a single value, so that no call (an empty list), one call with
        // nothing (one nullopt) and repeated calls can be told apart.
        std::vector<std::optional<T>> received;
        // Holds received by reference, so the callback has to run within the steps below, before
        // this function returns.
        start([&](const std::optional<T>& value) { received.push_back(value); });
        Steps(3);
        return received;
    }

    io::testing::TempFolder folder;
    ResourcesProvider resources;
    MessageParser<StringValue> parser;
};

TEST_F(ResourcesProviderTest, SynchronousLoads) {
    EXPECT_EQ(resources.LoadString("sample"), testing::SampleJson("first"));
    // The file exists, so the result is an empty byte array, not nullopt.
    EXPECT_EQ(resources.LoadBytes("empty"), Bytes());
    EXPECT_EQ(resources.LoadString("missing"), std::nullopt);
    EXPECT_EQ(resources.LoadString(""), std::nullopt);
    EXPECT_EQ(resources.LoadProto(parser, "message")->value(), "word");
    // LoadProto tests the length before parsing, so an empty file gives nothing, whereas the
    // garbage below reaches the parser and throws.
    EXPECT_EQ(resources.LoadProto(parser, "empty"), std::nullopt);
    EXPECT_EQ(resources.LoadProto(parser, "missing"), std::nullopt);
    EXPECT_THROW(resources.LoadProto(parser, "garbage"), MessageParseError);
    EXPECT_EQ(resources.LoadEngineObject<Palette>("colors/palette")->Main, "blue");
    // The resource exists but is a text asset, so asking for it as a Palette gives null.
    EXPECT_EQ(resources.LoadEngineObject<Palette>("sample"), nullptr);
    // Counts palette.asset and dark.asset.
    EXPECT_THAT(resources.LoadEngineObjects<Palette>("colors"), SizeIs(2));
    // An empty path gives no assets; it does not stand for the whole root folder.
    EXPECT_THAT(resources.LoadEngineObjects<Palette>(""), SizeIs(0));
}

TEST_F(ResourcesProviderTest, AwaitableLoadsOfAnEmptyPathCompleteAtOnce) {
    // GetResult is called without stepping a frame, so these checks hold only if the load
    // completes without waiting for an engine request.
    EXPECT_EQ(resources.LoadStringAsync("").GetResult(), std::nullopt);
    EXPECT_EQ(resources.LoadBytesAsync("").GetResult(), std::nullopt);
    EXPECT_EQ(resources.LoadJsonAsync<Sample>("").GetResult(), std::nullopt);
    EXPECT_EQ(resources.LoadBinaryAsync<Sample>("").GetResult(), std::nullopt);
    EXPECT_EQ(resources.LoadProtobufAsync(parser, "").GetResult(), std::nullopt);
    EXPECT_EQ(resources.LoadEngineObjectAsync<Palette>("").GetResult(), nullptr);
}

TEST_F(ResourcesProviderTest, AwaitableLoads) {
    EXPECT_EQ(Await(resources.LoadStringAsync("sample")), testing::SampleJson("first"));
    EXPECT_EQ(Await(resources.LoadBytesAsync("empty")), Bytes());
    EXPECT_EQ(Await(resources.LoadBytesAsync("missing")), std::nullopt);
    EXPECT_THAT(Await(resources.LoadJsonAsync<Sample>("sample")), Optional(Sample{"first"}));
    EXPECT_THAT(Await(resources.LoadBinaryAsync<Sample>("archive")), Optional(Sample{"archived"}));
    EXPECT_EQ(Await(resources.LoadProtobufAsync(parser, "message"))->value(), "word");
    EXPECT_EQ(Await(resources.LoadEngineObjectAsync<Palette>("colors/dark"))->Main, "black");
    EXPECT_EQ(Await(resources.LoadEngineObjectAsync<Palette>("sample")), nullptr);
    // Empty or unreadable content is nothing.
    for (const char* path : {"empty", "garbage", "missing"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Await(resources.LoadBinaryAsync<Sample>(path)), std::nullopt);
        // For "empty" this differs from the callback form, which gives a message with an empty
        // value.
        EXPECT_EQ(Await(resources.LoadProtobufAsync(parser, path)), std::nullopt);
    }
}

TEST_F(ResourcesProviderTest, AwaitableJsonOfAMissingOrMalformedTextFaults) {
    // The missing text is reported by the provider before decoding; the garbage below is found by
    // the JSON decoder.
    EXPECT_THROW(Await(resources.LoadJsonAsync<Sample>("missing")), engine::ArgumentError);
    EXPECT_THROW(Await(resources.LoadJsonAsync<Sample>("garbage")), engine::json::JsonError);
}

TEST_F(ResourcesProviderTest, CallbackLoads) {
    EXPECT_THAT(CallBack<std::string>([&](auto cb) { resources.LoadStringAsync("sample", cb); }),
                ElementsAre(Optional(testing::SampleJson("first"))));
    EXPECT_THAT(CallBack<Bytes>([&](auto cb) { resources.LoadBytesAsync("missing", cb); }),
                ElementsAre(std::nullopt));
    EXPECT_THAT(CallBack<Sample>([&](auto cb) { resources.LoadJsonAsync<Sample>("sample", cb); }),
                ElementsAre(Optional(Sample{"first"})));
    EXPECT_THAT(CallBack<Sample>([&](auto cb) { resources.LoadBinaryAsync<Sample>("archive", cb); }),
                ElementsAre(Optional(Sample{"archived"})));

    // These loads hand over a shared_ptr instead of an optional, so the CallBack helper does not
    // fit and the results are gathered here.
    std::vector<std::shared_ptr<Palette>> palettes;
    for (const char* path : {"colors/palette", "sample"})
        resources.LoadEngineObjectAsync<Palette>(path,
                                                 [&](std::shared_ptr<Palette> p) { palettes.push_back(p); });
    Steps(3);
    // An assertion rather than an expectation, because the indexing below needs both entries. The
    // indexes also rely on the callbacks arriving in the order the loads were started.
    ASSERT_THAT(palettes, SizeIs(2));
    EXPECT_EQ(palettes[0]->Main, "blue");
    EXPECT_EQ(palettes[1], nullptr);
}

// Shows the difference between an empty message and no message: "empty" parses zero bytes into a
// StringValue of "", while "garbage" fails to parse and "missing" has no asset, so both call back
// with nothing.
TEST_F(ResourcesProviderTest, CallbackMessageLoads) {
    struct Case {
        const char* path;
        std::optional<std::string> value;  // none: no message
    };
    for (Case c : {Case{"message", "word"}, Case{"empty", ""}, Case{"garbage", std::nullopt},
                   Case{"missing", std::nullopt}}) {
        SCOPED_TRACE(c.path);
        auto received =
            CallBack<StringValue>([&](auto cb) { resources.LoadProtobufAsync(parser, c.path, cb); });
        ASSERT_THAT(received, SizeIs(1));
        EXPECT_EQ(received[0].has_value(), c.value.has_value());
        // A mismatch in presence is already reported above; the values are compared only when both
        // exist, since reading an empty optional is undefined.
        if (received[0] && c.value) {
            EXPECT_EQ(received[0]->value(), *c.value);
        }
    }
}

TEST_F(ResourcesProviderTest, ACallbackLoadWhoseContentCannotBeReadCallsBackOnceWithNothing) {
    struct Case {
        const char* name;
        // One std::function type lets JSON and binary loads share the table; each lambda receives
        // the recording callback from CallBack.
        std::function<void(LoadCallback<Sample>)> start;
    };
    for (const Case& c : {
             Case{"JSON of a missing text", [&](auto cb) { resources.LoadJsonAsync<Sample>("missing", cb); }},
             Case{"JSON of an empty text", [&](auto cb) { resources.LoadJsonAsync<Sample>("empty", cb); }},
             Case{"malformed JSON", [&](auto cb) { resources.LoadJsonAsync<Sample>("garbage", cb); }},
             Case{"binary of a missing file",
                  [&](auto cb) { resources.LoadBinaryAsync<Sample>("missing", cb); }},
             Case{"binary of an empty file",
                  [&](auto cb) { resources.LoadBinaryAsync<Sample>("empty", cb); }},
             Case{"unreadable binary", [&](auto cb) { resources.LoadBinaryAsync<Sample>("garbage", cb); }},
         }) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count below covers that case's load alone.
        engine::ScopedLogCapture log;
        EXPECT_THAT(CallBack<Sample>(c.start), ElementsAre(std::nullopt));
        // Unreadable content is an ordinary empty result for the callback forms: nothing may be
        // logged as an error or exception.
        EXPECT_EQ(log->Count(engine::LogLevel::Exception) + log->Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(ResourcesProviderTest, OrderedLoadsRunOnTheResourcesProvider) {
    DM::Initialize();
    std::vector<std::optional<Sample>> samples;
    DM::OrderTask()
        .GetOrderTaskBuilder<Sample>(OrderTaskProvider::Resources, OrderTaskResultDataType::Json, "sample")
        .SetCallback([&](const std::optional<Sample>& sample) { samples.push_back(sample); })
        .BuildAndOrder();
    // Waits for the callback instead of a fixed number of frames, since the order passes through
    // DM before its result arrives.
    StepUntil([&] { return !samples.empty(); });
    // Exactly one element, so a callback that had run twice by now would fail the test.
    EXPECT_THAT(samples, ElementsAre(Optional(Sample{"first"})));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
