/*
 * Checks on a real temporary folder that nested folders are made, that a repeated call is harmless
 * to their content, and that a failure reaches the caller.
 */
#include "core/tools/FileExtensions.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/testing/TempFolder.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

TEST(CreateDirectoryIfNullTest, CreatesMissingParentsAndLeavesAnExistingFolder) {
    engine::io::testing::TempFolder temp;
    const auto folder = temp.Path() / "LocalContainer" / "saves";
    CreateDirectoryIfNull(folder);
    EXPECT_TRUE(engine::io::FolderExists(folder));

    engine::io::WriteAllText(folder / "kept.txt", "x");
    // The file written before this second call would be lost if the folder were made anew.
    CreateDirectoryIfNull(folder);
    EXPECT_TRUE(engine::io::FileExists(folder / "kept.txt"));
}

TEST(CreateDirectoryIfNullTest, PassesTheFileSystemsErrorOn) {
    engine::io::testing::TempFolder temp;
    engine::io::WriteAllText(temp.Path() / "file", "x");
    // The parent is a regular file, so no folder can be made beneath it.
    EXPECT_THROW(CreateDirectoryIfNull(temp.Path() / "file" / "sub"), engine::io::IoError);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
