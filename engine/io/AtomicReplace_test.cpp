/*
 * Runs the replace functions against real files in a temporary folder and checks both the content
 * and the list of files left there, since a stray temporary file is a failure as well. Failures
 * are provoked in two ways: a file size limit stands in for a full disk, and a non-empty folder in
 * the target's place makes the rename fail. Leftovers are made by hand, named after processes that
 * are ended, running or the test itself.
 */
#include "engine/io/AtomicReplace.h"

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/testing/ScopedFileSizeLimit.h"
#include "engine/io/testing/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::io {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// GoogleTest builds a new fixture for each test, so tests do not share a _folder object.
class AtomicReplaceTest : public ::testing::Test {
  protected:
    testing::TempFolder _folder;
};

TEST_F(AtomicReplaceTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
    std::string path = _folder / "prefs.json";
    ReplaceAtomically(path, std::string_view("first, longer content"));
    // Shorter than the first content, so a tail left over from it would show up in the comparison.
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
    // The target is a folder and is not listed, so an empty list means that the temporary file is
    // gone.
    EXPECT_TRUE(ListFiles(_folder.Path()).empty());

    // Here it already fails at creating the temporary file, as the folder does not exist.
    EXPECT_THROW(ReplaceAtomically(_folder / "missing/file", std::string_view("x")), IoError);
}

TEST_F(AtomicReplaceTest, AFullDiskKeepsTheOldContent) {
    std::string path = _folder / "save.bin";
    ReplaceAtomically(path, std::string_view("old"));
    {
        // The limit lasts for this block only. The content passes eight bytes, so the write to the
        // temporary file fails before any rename.
        testing::ScopedFileSizeLimit full(8);
        EXPECT_THROW(ReplaceAtomically(path, std::string_view("much longer than eight bytes")), IoError);
    }
    EXPECT_EQ(ReadAllText(path), "old");
    EXPECT_THAT(ListFiles(_folder.Path()), ElementsAre(path));
}

TEST_F(AtomicReplaceTest, AFileAndItsTwinTakeTheSameContentOrReportWhichOneWasNotReplaced) {
    const std::string path = _folder / "progress", twin = _folder / "progress.tmp";
    ReplaceAtomicallyWithTwin(path, twin, "first");
    // The second round renames over files that exist, and that still share one file if the first
    // round could link them.
    ReplaceAtomicallyWithTwin(path, twin, "second");
    EXPECT_EQ(ReadAllText(path), "second");
    EXPECT_EQ(ReadAllText(twin), "second");
    EXPECT_THAT(ListFiles(_folder.Path()), UnorderedElementsAre(path, twin));
    // The next save replaces the file by a new one: the twin keeps what it held until its own turn.
    ReplaceAtomically(path, std::string_view("alone"));
    // Shows that the shared file was not written in place: only the name "progress" moved on to
    // new content.
    EXPECT_EQ(ReadAllText(twin), "second");

    // A full disk replaces neither, and the error names the twin.
    try {
        testing::ScopedFileSizeLimit full(4);
        // The twin's temporary file is written first and hits the limit, so neither rename is
        // reached.
        ReplaceAtomicallyWithTwin(path, twin, "much longer than four bytes");
        ADD_FAILURE() << "the write fitted";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Path(), twin);
    }
    EXPECT_EQ(ReadAllText(path), "alone");
    EXPECT_EQ(ReadAllText(twin), "second");
    EXPECT_THAT(ListFiles(_folder.Path()), UnorderedElementsAre(path, twin));

    // A file that cannot be replaced (a non-empty folder is in its place): the twin was, the error names the
    // file.
    const std::string blocked = _folder / "blocked";
    CreateFolder(blocked);
    WriteAllText(blocked + "/inside", "kept");
    try {
        // The twin's name is free, so its rename succeeds; only the second rename, over the
        // folder, fails.
        ReplaceAtomicallyWithTwin(blocked, blocked + ".tmp", "new");
        ADD_FAILURE() << "the folder was replaced";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Path(), blocked);
    }
    EXPECT_EQ(ReadAllText(blocked + ".tmp"), "new");
    EXPECT_EQ(ReadAllText(blocked + "/inside"), "kept");
    EXPECT_THAT(ListFiles(_folder.Path()), UnorderedElementsAre(path, twin, blocked + ".tmp"));
}

// The id of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, so it does not run the test program's exit handlers or flush
    // its copied buffers. The wait matters too: until it is collected, an ended child still
    // answers kill and would pass for a live process.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(AtomicReplaceTest, LeftoversOfEndedProcessesGoOthersStay) {
    std::string dead = _folder / ("save.bin.replacing-" + std::to_string(EndedProcess()) + "-3");
    // The parent process serves as a live process other than this one.
    std::string live = _folder / ("save.bin.replacing-" + std::to_string(::getppid()) + "-0");
    std::string mine = _folder / ("save.bin.replacing-" + std::to_string(::getpid()) + "-7");
    std::string twin = _folder / "save.bin.tmp";
    // Has the marker but no number after it, so it is not taken for a temporary file.
    std::string lookalike = _folder / "notes.replacing-x-1";
    for (const std::string& file : {dead, live, mine, twin, lookalike})
        WriteAllText(file, "partial");

    // Only the dead process's file goes. The twin has no marker, and the other two carry ids still
    // in use.
    EXPECT_EQ(RemoveLeftoverReplacements(_folder.Path()), 1u);
    EXPECT_THAT(ListFiles(_folder.Path()), UnorderedElementsAre(lookalike, live, mine, twin));
    EXPECT_EQ(RemoveLeftoverReplacements(_folder / "missing"), 0u);
}

TEST_F(AtomicReplaceTest, TheFirstReplaceIntoAFolderRemovesLeftovers) {
    std::string dead = _folder / ("prefs.json.replacing-" + std::to_string(EndedProcess()) + "-0");
    // Has to be there before the first replace, because a folder is cleaned only once per process.
    WriteAllText(dead, "partial");
    ReplaceAtomically(_folder / "prefs.json", std::string_view("{}"));
    EXPECT_THAT(ListFiles(_folder.Path()), ElementsAre(_folder / "prefs.json"));
}

TEST_F(AtomicReplaceTest, KeepAsideFindsAFreeName) {
    std::string path = _folder / "prefs.json";
    WriteAllText(path, "first");
    EXPECT_EQ(KeepAside(path), path + ".corrupt");
    WriteAllText(path, "second");
    // The first copy already holds ".corrupt", and numbering goes on from 2.
    EXPECT_EQ(KeepAside(path), path + ".corrupt-2");
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadAllText(path + ".corrupt"), "first");
    EXPECT_EQ(ReadAllText(path + ".corrupt-2"), "second");
    // The file was renamed away just before, so nothing is left to move.
    EXPECT_THROW(KeepAside(path), IoError);
}

}  // namespace
}  // namespace engine::io
