#include "engine/io/AtomicReplace.h"

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/testing/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::io {
namespace {

using ::testing::ElementsAre;

class AtomicReplaceTest : public ::testing::Test {
  protected:
    testing::TempFolder _folder;
};

TEST_F(AtomicReplaceTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
    std::string path = _folder / "prefs.json";
    ReplaceAtomically(path, std::string_view("first, longer content"));
    ReplaceAtomically(path, Bytes{'n', 'e', 'w'});
    EXPECT_EQ(ReadAllText(path), "new");
    EXPECT_THAT(ListFiles(_folder.Path()), ElementsAre(path));
}

TEST_F(AtomicReplaceTest, AFailedReplaceKeepsTheTargetAndCleansUp) {
    // A non-empty folder cannot be renamed over.
    std::string path = _folder / "target";
    CreateFolder(path);
    WriteAllText(path + "/inside", "kept");

    EXPECT_THROW(ReplaceAtomically(path, std::string_view("new")), IoError);
    EXPECT_EQ(ReadAllText(path + "/inside"), "kept");
    EXPECT_TRUE(ListFiles(_folder.Path()).empty());

    EXPECT_THROW(ReplaceAtomically(_folder / "missing/file", std::string_view("x")), IoError);
}

}  // namespace
}  // namespace engine::io
