/*
 * Tests the awaitable copies with a real FileProvider writing into the fixture's data folder and a
 * fake source that answers from a map. The fake's tasks are complete from the start, so what is
 * left to wait for is the copy and its save. Copy runs one file copy to its end, and the tests
 * then compare the result with the file on disk.
 */
#include "data/providers/StreamingCopy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "data/providers/testing/ContentSamples.h"
#include "engine/io/BinaryArchive.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/testing/AppFixture.h"

using Orvanta::Core::DataManager::testing::Sample;

namespace Orvanta::Core::DataManager::Provider {
namespace {

namespace io = engine::io;
using ::testing::Optional;

// Ships the files it is given and answers their loads at once.
class FakeStreaming final : public ILoadBytesSerializeProvider, public ILoadJsonSerializeProvider {
  public:
    void Ship(const std::string& address, std::string content) { _files[address] = std::move(content); }
    bool IsFileExist(const std::string& filePath, bool isFullPath) const {
        // Relative paths are refused, so a copy that asked with isFullPath false would find every
        // file not shipped.
        return isFullPath && _files.contains(filePath);
    }

    engine::Task<std::optional<Bytes>> LoadBytesAsync(std::string path) override {
        auto found = _files.find(path);
        return engine::Task<std::optional<Bytes>>::FromResult(
            found == _files.end() ? std::nullopt
                                  : std::optional(Bytes(found->second.begin(), found->second.end())));
    }
    // The copies await their loads; reaching this overload fails the test.
    void LoadBytesAsync(std::string, LoadCallback<Bytes>) override {
        ADD_FAILURE() << "not used by the copies";
    }

  protected:
    // Decodes within the call, so an error of `decode` is thrown from the call itself and not kept
    // in the task.
    engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) override {
        auto found = _files.find(path);
        return engine::Task<LoadedValue>::FromResult(found == _files.end() ? nullptr : decode(found->second));
    }
    void LoadJsonValueAsync(std::string, TextDecoder, std::function<void(LoadedValue)>) override {
        ADD_FAILURE() << "not used by the copies";
    }

  private:
    std::map<std::string, std::string> _files;
};

class StreamingCopyTest : public engine::testing::AppFixture {
  protected:
    StreamingCopyTest() { streaming.Ship(kSource, "shipped"); }

    std::string Data(const std::string& name) const { return io::PathJoin(app->PersistentDataPath(), name); }

    std::optional<Bytes> Copy(const std::string& to, bool replace, const std::string& from = kSource) {
        auto task = CopyFileFromStreamingAsync(streaming, files, from, to, replace);
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    static constexpr const char* kSource = "file:///streaming/words.txt";
    FakeStreaming streaming;
    FileProvider files;
    const Bytes shippedBytes{'s', 'h', 'i', 'p', 'p', 'e', 'd'};
};

TEST_F(StreamingCopyTest, AShippedFileIsCopied) {
    EXPECT_THAT(Copy(Data("words.txt"), false), Optional(shippedBytes));
    EXPECT_EQ(io::ReadAllText(Data("words.txt")), "shipped");
}

TEST_F(StreamingCopyTest, ASourceThatIsNotShippedCopiesNothing) {
    io::WriteAllText(Data("words.txt"), "old");
    // Replace is set, yet the old file stays: the check for a shipped source comes before
    // MakeWayForCopy, which would remove the target.
    EXPECT_EQ(Copy(Data("words.txt"), true, "file:///streaming/other.txt"), std::nullopt);
    EXPECT_EQ(io::ReadAllText(Data("words.txt")), "old");
}

TEST_F(StreamingCopyTest, AnExistingTargetIsOverwrittenOnlyWhenReplaceIsSetOrItIsEmpty) {
    struct Case {
        const char* existing;
        bool replace;
        bool copied;
    };
    // "old" without replace is refused; "" has size 0 and gives way without it; "old" with replace
    // is removed first.
    for (Case c : {Case{"old", false, false}, Case{"", false, true}, Case{"old", true, true}}) {
        SCOPED_TRACE(std::string(c.existing) + (c.replace ? " replaced" : ""));
        std::string to = Data("words.txt");
        io::WriteAllText(to, c.existing);
        // A leftover temporary file tells whether the way was cleared: it stays with the refused
        // copy and is gone after the other two.
        io::WriteAllText(to + ".tmp", "stale");
        std::optional<Bytes> copied = Copy(to, c.replace);
        EXPECT_EQ(copied.has_value(), c.copied);
        EXPECT_EQ(io::ReadAllText(to), c.copied ? "shipped" : c.existing);
        EXPECT_EQ(io::FileExists(to + ".tmp"), !c.copied);
    }
}

TEST_F(StreamingCopyTest, AFailedSaveIsNoCopy) {
    // The folder does not exist, so the save fails; the copy then gives nothing although the bytes
    // were loaded.
    EXPECT_EQ(Copy(Data("missing folder/words.txt"), true), std::nullopt);
}

TEST_F(StreamingCopyTest, AJsonSourceIsSavedInBinaryForm) {
    streaming.Ship("file:///streaming/theme.json", R"({"Name":"Animals"})");
    auto task = CopyJsonFromStreamingToBinary<Sample>(streaming, files, "file:///streaming/theme.json",
                                                      Data("theme.bin"), false);
    StepUntil([&] { return task.IsCompleted(); });
    EXPECT_THAT(task.GetResult(), Optional(Sample{"Animals"}));
    // Read back in binary form with the same FileProvider, which shows that the file does not hold
    // the JSON text.
    EXPECT_THAT(files.LoadBinaryAsync<Sample>(Data("theme.bin")).GetResult(), Optional(Sample{"Animals"}));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
