/*
 * Runs the provider against real files in temporary folders, through DM and the frames of the
 * fixture. The constructor ships six files and a configuration that lists two of them, so known
 * files and loadable files can be told apart. Awaitable loads go through Await, which steps frames
 * until the task is complete; callback loads go through CallBack, which collects the answers so
 * that a test sees their number as well as their content.
 */
#include "data/providers/StreamingAssetsProvider.h"

#include <gmock/gmock.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/providers/DM.h"
#include "data/providers/testing/ContentSamples.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::DataManager::Provider {
namespace {

namespace io = engine::io;
using engine::StreamingAssets;
using google::protobuf::StringValue;
using ::testing::ElementsAre;
using ::testing::Optional;
using testing::Sample;
using ::testing::SizeIs;

// Lists two of the shipped files; archive.bin, message.pb, empty and garbage are left out.
constexpr const char* kConfig = R"({"$type": "StreamingConfig",
    "_embeddedPathDictionary": {"m_keys": ["embedded/tutorials/tutorial_en", "sample.json"], "m_values": [0, 0]},
    "_ignorePaths": ["editor-only"]})";

class StreamingAssetsProviderTest : public engine::testing::AppFixture {
  protected:
    // The roots, the asset type and the files come before DM::Initialize, because a streaming
    // provider starts to load its configuration as soon as it is constructed.
    StreamingAssetsProviderTest() {
        engine::Resources::SetRoot(resourcesFolder.Path().string());
        StreamingConfig::RegisterAssetType();
        io::WriteAllText(resourcesFolder / "StreamingConfig.asset", kConfig);
        StreamingAssets::SetRoot(streamingFolder.Path().string());
        Ship("embedded/tutorials/tutorial_en", "tutorial");
        Ship("sample.json", testing::SampleJson("shipped"));
        Ship("archive.bin", testing::SampleArchive("archived"));
        Ship("message.pb", testing::MessageBytes("word"));
        Ship("empty", "");
        Ship("garbage", testing::kGarbage);
        DM::Initialize();
    }

    void Ship(const std::string& name, std::string_view content) {
        // For a name such as "embedded/tutorials/tutorial_en" the folders above the file have to
        // exist before it is written.
        io::CreateFolder(std::filesystem::path(streamingFolder / name).parent_path().string());
        io::WriteAllText(streamingFolder / name, content);
    }

    static std::string Address(const std::string& name) { return StreamingAssets::FileUrl(name); }

    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // Frames as long as the server provider's callback polls, until `done`.
    template <class Condition>
    void PollUntil(Condition done) {
        // At most 100 rounds, so a callback that does not come fails the test instead of hanging
        // it; the step of 0.1 equals pollSeconds of kCallbackStyle.
        for (int i = 0; i < 100 && !done(); ++i) {
            app->MainQueue().WaitForWork(std::chrono::milliseconds(50));
            Step(0.1f);
        }
        // A failure leaves this helper alone; CallBack then returns an empty list, which the
        // tests' matchers for one element refuse.
        ASSERT_TRUE(done());
    }

    // What reached a callback load's callback, once it has been called.
    template <class T, class Start>
    std::vector<std::optional<T>> CallBack(Start start) {
        std::vector<std::optional<T>> received;
        start([&](const std::optional<T>& value) { received.push_back(value); });
        PollUntil([&] { return !received.empty(); });
        // Two more frames give a second, unwanted call the chance to show up in `received`.
        Steps(2);
        return received;
    }

    io::testing::TempFolder resourcesFolder;
    io::testing::TempFolder streamingFolder;
    MessageParser<StringValue> parser;
};

TEST_F(StreamingAssetsProviderTest, ShippedFilesAreKnownOnceTheConfigurationHasLoaded) {
    StreamingAssetsProvider& streaming = DM::Streaming();
    // The test has not stepped a frame yet, so even a listed file is unknown.
    EXPECT_FALSE(streaming.IsFileExist("sample.json", false));
    Steps(2);
    EXPECT_TRUE(streaming.IsFileExist("sample.json", false));
    EXPECT_TRUE(streaming.IsFileExist("embedded/tutorials/tutorial_en", false));
    EXPECT_TRUE(streaming.IsFileExist(Address("embedded/tutorials/tutorial_en"), true));
    std::string folder = "file://" + StreamingAssets::Root();
    // Without the folder's address "\embedded\tutorials\tutorial_en" is left; the slashes are
    // turned and the first one is dropped, which gives the listed key.
    EXPECT_TRUE(streaming.IsFileExist(folder + "\\embedded\\tutorials\\tutorial_en", true));
    EXPECT_FALSE(streaming.IsFileExist(Address("embedded/tutorials/tutorial_en"), false));
    EXPECT_FALSE(streaming.IsFileExist("Sample.json", false));
    // The file lies in the folder but not in kConfig: the answer comes from the list and not from
    // the disk.
    EXPECT_FALSE(streaming.IsFileExist(Address("archive.bin"), true));
    // Address("") ends in the separator; without it the bare folder address remains, and removing
    // that leaves an empty key.
    EXPECT_THROW(streaming.IsFileExist(Address("").substr(0, Address("").size() - 1), true),
                 engine::ArgumentError);
}

TEST_F(StreamingAssetsProviderTest, WithoutTheConfigurationNoFileIsKnown) {
    io::DeleteFile(resourcesFolder / "StreamingConfig.asset");
    // The fixture has initialised DM with the configuration in place, so DM has to start over once
    // the asset is gone.
    DM::Initialize();
    Steps(3);
    EXPECT_FALSE(DM::Streaming().IsFileExist("sample.json", false));
}

TEST_F(StreamingAssetsProviderTest, AwaitableLoads) {
    StreamingAssetsProvider& streaming = DM::Streaming();
    EXPECT_EQ(Await(streaming.LoadStringAsync(Address("embedded/tutorials/tutorial_en"))), "tutorial");
    EXPECT_THAT(Await(streaming.LoadJsonAsync<Sample>(Address("sample.json"))), Optional(Sample{"shipped"}));
    EXPECT_THAT(Await(streaming.LoadBinaryAsync<Sample>(Address("archive.bin"))),
                Optional(Sample{"archived"}));
    EXPECT_EQ(Await(streaming.LoadProtobufAsync(parser, Address("message.pb")))->value(), "word");
    // A file of length 0 is a failed request; content that cannot be read is nothing, silently.
    engine::ScopedLogCapture log;
    // Text reports a failure as the empty string, not as std::nullopt like the loads below.
    EXPECT_EQ(Await(streaming.LoadStringAsync(Address("empty"))), "");
    for (const char* name : {"empty", "garbage", "missing"}) {
        SCOPED_TRACE(name);
        // "garbage" downloads well and comes back byte for byte, and its two decodings below give
        // nothing; "empty" and "missing" already fail as downloads.
        EXPECT_EQ(Await(streaming.LoadBytesAsync(Address(name))),
                  name == std::string("garbage")
                      ? std::optional(Bytes(testing::kGarbage.begin(), testing::kGarbage.end()))
                      : std::nullopt);
        EXPECT_EQ(Await(streaming.LoadBinaryAsync<Sample>(Address(name))), std::nullopt);
        EXPECT_EQ(Await(streaming.LoadProtobufAsync(parser, Address(name))), std::nullopt);
    }
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(StreamingAssetsProviderTest, CallbackLoads) {
    StreamingAssetsProvider& streaming = DM::Streaming();
    EXPECT_THAT(
        CallBack<std::string>([&](auto cb) { streaming.LoadStringAsync(Address("sample.json"), cb); }),
        ElementsAre(Optional(testing::SampleJson("shipped"))));
    EXPECT_THAT(CallBack<Bytes>([&](auto cb) { streaming.LoadBytesAsync(Address("empty"), cb); }),
                ElementsAre(std::nullopt));
    EXPECT_THAT(
        CallBack<Sample>([&](auto cb) { streaming.LoadJsonAsync<Sample>(Address("sample.json"), cb); }),
        ElementsAre(Optional(Sample{"shipped"})));
    EXPECT_THAT(
        CallBack<Sample>([&](auto cb) { streaming.LoadBinaryAsync<Sample>(Address("archive.bin"), cb); }),
        ElementsAre(Optional(Sample{"archived"})));
    // Nothing was downloaded, so the answer comes from the load's own handler and not from a
    // worker.
    EXPECT_THAT(CallBack<Sample>([&](auto cb) { streaming.LoadBinaryAsync<Sample>(Address("missing"), cb); }),
                ElementsAre(std::nullopt));
    auto messages = CallBack<StringValue>(
        [&](auto cb) { streaming.LoadProtobufAsync(parser, Address("message.pb"), cb); });
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_EQ(messages[0]->value(), "word");
}

TEST_F(StreamingAssetsProviderTest, UnreadableContentInTheCallbackForms) {
    StreamingAssetsProvider& streaming = DM::Streaming();
    engine::ScopedLogCapture log;
    // Content the worker cannot read is called back once, with nothing.
    auto samples =
        CallBack<Sample>([&](auto cb) { streaming.LoadBinaryAsync<Sample>(Address("garbage"), cb); });
    EXPECT_THAT(samples, ElementsAre(std::nullopt));
    // A message that does not parse is logged and called back with nothing.
    auto messages =
        CallBack<StringValue>([&](auto cb) { streaming.LoadProtobufAsync(parser, Address("garbage"), cb); });
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_FALSE(messages[0].has_value());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[StreamingAssetsProvider] LoadProtoAsync error: "));
    // The capture covers both loads, so a count of 1 also shows that the binary load logged no
    // error.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
}

TEST_F(StreamingAssetsProviderTest, DMCopiesAShippedFileIntoTheDataFolder) {
    // The copies ask IsFileExist first, so the configuration must have loaded before them.
    Steps(2);
    std::string to = io::PathJoin(DM::PersistentPath(), "tutorial_en");
    EXPECT_THAT(Await(DM::CopyFileFromStreamingAsync(Address("embedded/tutorials/tutorial_en"), to, false)),
                Optional(Bytes{'t', 'u', 't', 'o', 'r', 'i', 'a', 'l'}));
    EXPECT_EQ(io::ReadAllText(to), "tutorial");
    // On disk but not listed, so nothing is copied even with replace set.
    EXPECT_EQ(Await(DM::CopyFileFromStreamingAsync(Address("archive.bin"), to, true)), std::nullopt);
    std::string level = io::PathJoin(DM::PersistentPath(), "sample.bin");
    EXPECT_THAT(Await(DM::CopyJsonFromStreamingToBinary<Sample>(Address("sample.json"), level, false)),
                Optional(Sample{"shipped"}));
    // Reading the copy back as binary shows that the JSON was converted and not copied as text.
    EXPECT_THAT(Await(DM::Files().LoadBinaryAsync<Sample>(level)), Optional(Sample{"shipped"}));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
