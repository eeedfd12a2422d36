/*
 * Tests how FileStream shares, truncates and creates files. The tests open the same path several
 * times within one process, which is enough for the locks to conflict, and read the content back
 * through the helpers of Files.h, which open through FileStream as well.
 */
#include "engine/io/FileStream.h"

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/testing/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::io {
namespace {

using ::testing::HasSubstr;

class FileStreamTest : public ::testing::Test {
  protected:
    // Declared before the path, which is built from it.
    testing::TempFolder _folder;
    std::string _path = _folder / "save.tmp";
};

TEST_F(FileStreamTest, ExclusiveOpenRefusesEveryOtherOpener) {
    FileStream holder(_path, FileMode::Create, FileShare::None);
    holder.Out() << "first";
    // Puts the content into the file itself, so that a truncation by a refused opener would show
    // below.
    holder.SyncToDisk();

    try {
        FileStream second(_path, FileMode::Create, FileShare::None);
        FAIL() << "a second exclusive opener got the file";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(), HasSubstr("in use"));
    }
    // A plain reader asks for a shared lock, which the exclusive one refuses just the same.
    EXPECT_THROW(FileStream(_path, FileMode::Open), IoError);
    EXPECT_THROW(ReadAllText(_path), IoError);
    EXPECT_THROW(WriteAllText(_path, "other"), IoError);

    // The refused Create openers did not truncate the holder's content.
    holder.Close();
    // Readable now because closing released the lock.
    EXPECT_EQ(ReadAllText(_path), "first");
    EXPECT_NO_THROW(FileStream(_path, FileMode::Create, FileShare::None));
}

TEST_F(FileStreamTest, SharedOpenersCoexistButKeepAnExclusiveOneOut) {
    WriteAllText(_path, "shared");
    FileStream first(_path, FileMode::Open);
    FileStream second(_path, FileMode::Open);
    std::string word;
    second.In() >> word;
    EXPECT_EQ(word, "shared");
    // One exclusive opener against two shared ones: it has to fail while either of them is open.
    EXPECT_THROW(FileStream(_path, FileMode::Create, FileShare::None), IoError);
}

TEST_F(FileStreamTest, OpenOrCreateKeepsTheLengthAndCreateTruncates) {
    WriteAllText(_path, "12345");
    {
        FileStream stream(_path, FileMode::OpenOrCreate);
        stream.Out() << "ab";
        stream.Close();
    }
    // The two new bytes replace "12" and the old tail "345" stays.
    EXPECT_EQ(ReadAllText(_path), "ab345");
    {
        FileStream stream(_path, FileMode::Create);
        // Not closed explicitly, so this also covers the flush done by the destructor.
        stream.Out() << "ab";
    }
    EXPECT_EQ(ReadAllText(_path), "ab");

    std::string fresh = _folder / "fresh";
    // Nothing is written, so the empty file comes from the opening alone.
    FileStream(fresh, FileMode::OpenOrCreate).Close();
    EXPECT_EQ(ReadAllText(fresh), "");
}

TEST_F(FileStreamTest, OpeningAMissingFileForReadingFails) {
    EXPECT_THROW(FileStream(_path, FileMode::Open), IoError);
    // The failed open must not leave an empty file behind.
    EXPECT_FALSE(FileExists(_path));
}

}  // namespace
}  // namespace engine::io
