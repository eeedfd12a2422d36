#include "engine/io/Files.h"

#include "engine/io/IoError.h"
#include "engine/io/testing/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::io {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FilesTest : public ::testing::Test {
  protected:
    testing::TempFolder _folder;
};

TEST_F(FilesTest, TextIsWrittenWithoutMarkAndReadWithOneDropped) {
    std::string path = _folder / "text.txt";
    WriteAllText(path, "h\xC3\xA9llo");
    EXPECT_EQ(ReadAllBytes(path), (Bytes{'h', 0xC3, 0xA9, 'l', 'l', 'o'}));

    WriteAllBytes(path, Bytes{0xEF, 0xBB, 0xBF, 'o', 'k'});
    EXPECT_EQ(ReadAllText(path), "ok");
}

TEST_F(FilesTest, WritesReplaceTheWholeContent) {
    std::string path = _folder / "file.bin";
    WriteAllBytes(path, Bytes{1, 2, 3, 4, 5});
    WriteAllBytes(path, Bytes{9});
    EXPECT_EQ(ReadAllBytes(path), Bytes{9});
    WriteAllText(path, "");
    EXPECT_EQ(ReadAllText(path), "");
    EXPECT_TRUE(FileExists(path));
}

TEST_F(FilesTest, ReadingAMissingFileNamesIt) {
    std::string path = _folder / "missing.txt";
    try {
        ReadAllText(path);
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(), HasSubstr(path));
        EXPECT_EQ(error.Path(), path);
    }
}

TEST_F(FilesTest, WritingIntoAMissingFolderFails) {
    EXPECT_THROW(WriteAllText(_folder / "no/such/file.txt", "x"), IoError);
}

TEST_F(FilesTest, CopyReplacesTheTargetAndRefusesItself) {
    std::string from = _folder / "from";
    std::string to = _folder / "to";
    WriteAllText(from, "new");
    WriteAllText(to, "older and longer");
    CopyFile(from, to);
    EXPECT_EQ(ReadAllText(to), "new");
    EXPECT_EQ(ReadAllText(from), "new");

    EXPECT_THROW(CopyFile(from, from), IoError);
    EXPECT_EQ(ReadAllText(from), "new");
}

TEST_F(FilesTest, MoveReplacesTheTarget) {
    std::string from = _folder / "from";
    std::string to = _folder / "to";
    WriteAllText(from, "moved");
    WriteAllText(to, "old");
    MoveFile(from, to);
    EXPECT_FALSE(FileExists(from));
    EXPECT_EQ(ReadAllText(to), "moved");
    EXPECT_THROW(MoveFile(from, to), IoError);
}

TEST_F(FilesTest, DeleteIgnoresAMissingFileButRefusesAFolder) {
    std::string path = _folder / "file";
    WriteAllText(path, "x");
    DeleteFile(path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_NO_THROW(DeleteFile(path));

    CreateFolder(_folder / "sub");
    EXPECT_THROW(DeleteFile(_folder / "sub"), IoError);
    EXPECT_TRUE(FolderExists(_folder / "sub"));
}

TEST_F(FilesTest, FoldersAreCreatedWithParentsListedAndDeletedWhole) {
    std::string root = _folder / "LocalContainer";
    CreateFolder(root + "/saves/progress");
    CreateFolder(root + "/saves/progress");
    EXPECT_TRUE(FolderExists(root + "/saves/progress"));
    EXPECT_FALSE(FileExists(root + "/saves"));

    WriteAllText(root + "/b.txt", "b");
    WriteAllText(root + "/a.icon", "a");
    WriteAllText(root + "/saves/deep.txt", "deep");
    CreateFolder(root + "/cache");

    EXPECT_THAT(ListFiles(root), ElementsAre(root + "/a.icon", root + "/b.txt"));
    EXPECT_THAT(ListFolders(root), ElementsAre(root + "/cache", root + "/saves"));
    EXPECT_THROW(ListFiles(_folder / "missing"), IoError);

    DeleteFolder(root);
    EXPECT_FALSE(FolderExists(root));
    EXPECT_NO_THROW(DeleteFolder(root));
}

}  // namespace
}  // namespace engine::io
