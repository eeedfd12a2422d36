#include "engine/io/BackgroundFileWriter.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/tasks/ThreadPool.h"

namespace engine::io {
namespace {

class BackgroundFileWriterTest : public ::testing::Test {
  protected:
    testing::TempFolder _folder;
    std::filesystem::path _path = _folder.Path() / "data" / "state.json";
    std::mutex _mutex;
    std::vector<std::string> _failures;
    BackgroundFileWriter _writer{_path, [this](const std::string& reason) {
                                     std::lock_guard lock(_mutex);
                                     _failures.push_back(reason);
                                 }};
    ThreadPool _workers{4};
};

// However the posts and the workers interleave, the file ends with the newest content, and a content written
// on the caller's thread is not overwritten by an older one still queued.
TEST_F(BackgroundFileWriterTest, TheFileEndsWithTheNewestContent) {
    for (int i = 0; i < 200; ++i)
        _writer.Post(std::to_string(i), _workers);
    _writer.Wait();
    EXPECT_EQ(ReadAllText(_path), "199");
    EXPECT_LE(_writer.Writes(), 200u);

    for (int i = 0; i < 50; ++i)
        _writer.Post("queued " + std::to_string(i), _workers);
    EXPECT_TRUE(_writer.WriteNow("now"));
    _writer.Wait();
    EXPECT_EQ(ReadAllText(_path), "now");
    EXPECT_TRUE(_failures.empty());
}

TEST_F(BackgroundFileWriterTest, AFailedWriteIsReportedAndTheNextTriesAgain) {
    CreateFolder(_path);  // a folder where the file should go
    _writer.Post("first", _workers);
    _writer.Wait();
    EXPECT_TRUE(_writer.Failed());
    ASSERT_EQ(_failures.size(), 1u);
    EXPECT_NE(_failures[0].find(_path.filename().string()), std::string::npos) << _failures[0];
    EXPECT_FALSE(_writer.WriteNow("second"));

    DeleteFolder(_path);
    _writer.Post("third", _workers);
    _writer.Wait();
    EXPECT_FALSE(_writer.Failed());
    EXPECT_EQ(ReadAllText(_path), "third");
    EXPECT_EQ(_failures.size(), 2u);
}

}  // namespace
}  // namespace engine::io
