/*
 * Runs the data manager against the App of the test fixture, with real files in its data folder.
 * The first group covers start-up: what is missing before Initialize, what a second Initialize
 * replaces, and what is found while the App ends. The second group drives the callback copies of
 * shipped files by stepping the App until the end callback has fired, then checks the callbacks'
 * records and the file on disk.
 */
#include "data/providers/DM.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/order/OrderTask.h"
#include "data/providers/ResourcesProvider.h"
#include "data/providers/testing/ContentSamples.h"
#include "engine/errors/Errors.h"
#include "engine/io/BinaryArchive.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/testing/AppFixture.h"

using Orvanta::Core::DataManager::testing::Sample;

namespace Orvanta::Core::DataManager {
namespace {

namespace io = engine::io;
using Provider::Bytes;
using ::testing::ElementsAre;
using ::testing::Optional;
using ::testing::UnorderedElementsAre;

class DMTest : public engine::testing::AppFixture {
  protected:
    std::string Data(const std::string& name) const { return io::PathJoin(DM::PersistentPath(), name); }
};

TEST_F(DMTest, TheDataRootIsInsideTheAppsDataFolder) {
    EXPECT_EQ(DM::PersistentPath(), app->PersistentDataPath());
    EXPECT_STREQ(DM::MAIN_FOLDER, "LocalContainer");
}

TEST_F(DMTest, ProvidersAreMissingUntilInitialize) {
    EXPECT_THROW(DM::Files(), engine::InvalidOperationError);
    EXPECT_THROW(DM::Resources(), engine::InvalidOperationError);
    EXPECT_THROW(DM::Server(), engine::InvalidOperationError);
    EXPECT_THROW(DM::Streaming(), engine::InvalidOperationError);
    EXPECT_THROW(DM::OrderTask(), engine::InvalidOperationError);
    // The order task builders get null here, where the accessors above throw.
    EXPECT_EQ(DM::LoadProvider(OrderTaskProvider::Files), nullptr);

    DM::Initialize();
    Provider::FileProvider& files = DM::Files();
    OrderTask& queue = DM::OrderTask();
    auto loads = [](OrderTaskProvider kind) { return DM::LoadProvider(kind).get(); };
    using Loads = Provider::ILoadSerializeProvider*;
    // The cast gives the address of the interface part of the object, which is what LoadProvider
    // returns and may differ from the address of the object itself.
    EXPECT_EQ(loads(OrderTaskProvider::Files), static_cast<Loads>(&files));
    EXPECT_EQ(loads(OrderTaskProvider::Resources), static_cast<Loads>(&DM::Resources()));
    EXPECT_EQ(loads(OrderTaskProvider::StreamingAssets), static_cast<Loads>(&DM::Streaming()));
    EXPECT_EQ(loads(OrderTaskProvider::Server), static_cast<Loads>(&DM::Server()));
    EXPECT_EQ(loads(OrderTaskProvider::ServersAll), static_cast<Loads>(&DM::Server()));

    DM::Initialize();
    // Only addresses are compared, as the old objects may be gone. Initialize builds each new
    // object before its assignment releases the old one, so the new one cannot reuse the old
    // address and the check is reliable.
    EXPECT_NE(&DM::Files(), &files);
    EXPECT_NE(&DM::OrderTask(), &queue);
}

// A cancellation from a destructor while the App ends (a loader held by a service) finds no queue, and looking
// creates no state then.
TEST_F(DMTest, TheQueueIsFoundOnlyWhileItLivesAndLookingCreatesNothing) {
    // Records what FindOrderTask gives during destruction. The outer optional stays empty until
    // the destructor runs, which tells "never looked" from "looked and found null"; the shared
    // pointer keeps the record readable after this object is gone.
    struct LooksWhenDestroyed {
        std::shared_ptr<std::optional<OrderTask*>> found = std::make_shared<std::optional<OrderTask*>>();
        ~LooksWhenDestroyed() { *found = DM::FindOrderTask(); }
    };
    EXPECT_EQ(DM::FindOrderTask(), nullptr);
    // Made before the data manager's state, so destroyed after it.
    auto found = app->Local<LooksWhenDestroyed>().found;
    DM::Initialize();
    EXPECT_EQ(DM::FindOrderTask(), &DM::OrderTask());
    // Ends the App: the data manager's state goes first and clears its live pointer, then the
    // looking object is destroyed and asks for the queue.
    app.reset();
    EXPECT_EQ(*found, std::optional<OrderTask*>(nullptr));
}

// Relies on the queue starting two of the three orders at once while "c" waits. Replacing the
// queue drops "c", yet the two reads under way still reach their callbacks.
TEST_F(DMTest, InitializeAgainDropsTheWorkWaitingInTheOldQueue) {
    DM::Initialize();
    std::vector<std::string> loaded;
    for (std::string name : {"a", "b", "c"}) {
        io::WriteAllText(Data(name), name);
        DM::OrderTask()
            .GetOrderTaskBuilder<std::string>(OrderTaskProvider::Files, OrderTaskResultDataType::String,
                                              Data(name))
            .SetCallback(
                [&loaded](const std::optional<std::string>& text) { loaded.push_back(text.value_or("-")); })
            .BuildAndOrder();
    }
    DM::Initialize();
    StepUntil([&] { return loaded.size() == 2; });
    // Gives "c" time to arrive, so that a third result would be seen and fail the check.
    Steps(5);
    EXPECT_THAT(loaded, UnorderedElementsAre("a", "b"));  // read on workers, in either order
}

TEST_F(DMTest, InitFolderCreatesMissingFoldersWithTheirParents) {
    std::string saves = Data("LocalContainer/saves");
    std::string models = Data("LocalContainer/DataModels/deep");
    // This folder exists beforehand and holds a file, so the test also shows that InitFolder
    // leaves the content of an existing folder alone.
    io::CreateFolder(saves);
    io::WriteAllText(io::PathJoin(saves, "kept"), "x");
    DM::InitFolder({saves, models});
    EXPECT_TRUE(io::FolderExists(models));
    EXPECT_TRUE(io::FileExists(io::PathJoin(saves, "kept")));
}

// What saves killed with their process left behind is removed when the data manager starts.
TEST_F(DMTest, InitializeRemovesTheLeftoversOfKilledSaves) {
    // Yields the id of a process that has certainly ended: the child exits at once and is waited
    // for. _exit keeps the child from running the exit handlers it inherited from the test
    // program.
    pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    std::string models = Data("LocalContainer/DataModels");
    io::CreateFolder(models);
    std::string leftover = io::PathJoin(models, "Progress.bin.replacing-" + std::to_string(ended) + "-4");
    // This is the file provider's own temporary copy, which loads fall back to when the target
    // gives nothing, so the clean-up must keep it.
    std::string saved = io::PathJoin(models, "Progress.bin.tmp");
    io::WriteAllText(leftover, "half");
    io::WriteAllText(saved, "whole");
    DM::Initialize();
    EXPECT_THAT(io::ListFiles(models), ElementsAre(saved));
}

// Starts each test with an initialized data manager and records the callbacks in call order: ends
// holds the saved flags, loads the content handed to onLoaded.
class StreamingRoutineCopyTest : public DMTest {
  protected:
    StreamingRoutineCopyTest() { DM::Initialize(); }

    std::string Shipped(const std::string& name, std::string_view content) {
        std::string path = shipped / name;
        io::WriteAllText(path, content);
        return "file://" + path;
    }

    // Steps on a little after the first end, so that a callback fired twice would show up as an
    // extra element in the records.
    void WaitForEnd() {
        StepUntil([&] { return !ends.empty(); });
        Steps(3);
    }

    io::testing::TempFolder shipped;
    std::vector<bool> ends;
    std::vector<std::optional<Bytes>> loads;
    std::function<void(bool)> onEnd = [this](bool saved) { ends.push_back(saved); };
    Provider::LoadCallback<Bytes> onLoaded = [this](const std::optional<Bytes>& bytes) {
        loads.push_back(bytes);
    };
};

TEST_F(StreamingRoutineCopyTest, AShippedFileIsCopiedIntoTheDataFolder) {
    DM::CopyFileFromStreaming(Shipped("words.txt", "apple"), Data("words.txt"), false, onEnd, onLoaded);
    WaitForEnd();
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_THAT(loads, ElementsAre(Optional(Bytes{'a', 'p', 'p', 'l', 'e'})));
    EXPECT_EQ(io::ReadAllText(Data("words.txt")), "apple");
}

TEST_F(StreamingRoutineCopyTest, AnExistingTargetStaysUnlessItIsEmptyOrReplaced) {
    struct Case {
        const char* existing;
        bool replace;
        bool copied;
    };
    // With "old" and no replace the target stays, the copy ends with false and onLoaded is not
    // called. An empty target counts as none, so "apple" is copied even without replace. With
    // "old" and replace the content is overwritten.
    for (Case c : {Case{"old", false, false}, Case{"", false, true}, Case{"old", true, true}}) {
        SCOPED_TRACE(std::string(c.existing) + (c.replace ? " replaced" : ""));
        // Without this the next wait would return at once on the end recorded by the previous
        // case.
        ends.clear();
        loads.clear();
        io::WriteAllText(Data("words.txt"), c.existing);
        DM::CopyFileFromStreaming(Shipped("words.txt", "apple"), Data("words.txt"), c.replace, onEnd,
                                  onLoaded);
        WaitForEnd();
        EXPECT_THAT(ends, ElementsAre(c.copied));
        EXPECT_EQ(loads.size(), c.copied ? 1u : 0u);
        EXPECT_EQ(io::ReadAllText(Data("words.txt")), c.copied ? "apple" : c.existing);
    }
}

TEST_F(StreamingRoutineCopyTest, AFailedOrEmptyDownloadIsAFailure) {
    for (std::string from : {"file://" + (shipped / "missing.txt"), Shipped("empty.txt", "")}) {
        SCOPED_TRACE(from);
        ends.clear();
        loads.clear();
        // Replace is set, so a false result cannot come from the check for an existing target and
        // must come from the download.
        DM::CopyFileFromStreaming(from, Data("copy.txt"), true, onEnd, onLoaded);
        WaitForEnd();
        EXPECT_THAT(ends, ElementsAre(false));
        EXPECT_THAT(loads, ElementsAre(std::nullopt));
        EXPECT_FALSE(io::FileExists(Data("copy.txt")));
    }
}

TEST_F(StreamingRoutineCopyTest, AJsonSourceIsSavedInBinaryForm) {
    std::vector<std::optional<Sample>> levels;
    auto onLevel = [&](const std::optional<Sample>& level) { levels.push_back(level); };
    DM::CopyJsonFromStreamingToBinary<Sample>(Shipped("level.json", R"({"Name":"first","Count":7})"),
                                              Data("level.bin"), false, onEnd, onLevel);
    WaitForEnd();
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_THAT(levels, ElementsAre(Optional(Sample{"first", 7})));
    // Reading the file back through the binary loader shows that the value was stored in binary
    // form and not as the JSON text.
    auto saved = DM::Files().LoadBinaryAsync<Sample>(Data("level.bin"));
    EXPECT_THAT(saved.GetResult(), Optional(Sample{"first", 7}));

    ends.clear();
    levels.clear();
    // This download succeeds but its text does not parse, so the copy takes the same path as a
    // failed download: onLoaded gets nothing, then endCallback gets false.
    DM::CopyJsonFromStreamingToBinary<Sample>(Shipped("bad.json", "{nope"), Data("bad.bin"), false, onEnd,
                                              onLevel);
    WaitForEnd();
    EXPECT_THAT(ends, ElementsAre(false));
    EXPECT_THAT(levels, ElementsAre(std::nullopt));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
