#include "gameplay/settings/DataFolderEraser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/log/Log.h"

namespace Client::Scripts::Game {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, deleted at the end; HOME points into it, so that the
// home-folder refusal is tried on a folder the test owns.
class DataFolderEraserTest : public ::testing::Test {
  protected:
    DataFolderEraserTest() {
        root = fs::temp_directory_path() / ("quintavo-eraser-" + std::to_string(std::random_device()()));
        data = root / "data";
        home = root / "home";
        fs::create_directories(data);
        fs::create_directories(home);
        // The old value is copied into a string because the pointer from getenv() may not survive
        // the setenv() below. An unset HOME leaves savedHome empty, which is different from a HOME
        // set to "".
        if (const char* current = std::getenv("HOME"))
            savedHome = current;
        setenv("HOME", home.c_str(), 1);
    }
    ~DataFolderEraserTest() override {
        if (savedHome)
            setenv("HOME", savedHome->c_str(), 1);
        else
            unsetenv("HOME");
        // The error-code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void Write(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "saved";
    }

    fs::path root, data, home;
    std::optional<std::string> savedHome;
    engine::ScopedLogCapture log;
};

TEST_F(DataFolderEraserTest, EmptiesTheDataFolderAndKeepsIt) {
    Write(data / "prefs.json");
    Write(data / "LocalContainer/saves/progress/progress_English.bin");
    Write(root / "outside.txt");
    // Both links point outside the data folder, one to a file and one to a folder, so following
    // either would destroy something that the checks below look for.
    fs::create_symlink(root / "outside.txt", data / "link-to-outside");
    fs::create_directory_symlink(home, data / "link-to-home");
    Write(home / "own.txt");

    EXPECT_TRUE(DataFolderEraser::EraseContents(data.string()));
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_TRUE(fs::exists(root / "outside.txt")) << "links are removed, not followed";
    EXPECT_TRUE(fs::exists(home / "own.txt"));
}

// Erasing a missing folder counts as success and must not create it.
TEST_F(DataFolderEraserTest, AMissingFolderIsNothingToErase) {
    EXPECT_TRUE(DataFolderEraser::EraseContents((root / "never-made").string()));
    EXPECT_FALSE(fs::exists(root / "never-made"));
}

TEST_F(DataFolderEraserTest, UnsafeFoldersAreRefused) {
    // The home folder appears plain, with a trailing separator and by way of "..", since all three
    // must resolve to the same path. The "game" folder inside it is never created, so that case
    // also covers a path whose last part does not exist.
    const struct {
        std::string folder;
        bool erasable;
    } cases[] = {
        {"", false},
        {"/", false},
        {"//", false},
        {"/tmp/..", false},
        {home.string(), false},
        {home.string() + "/", false},
        {(home / "..").string() + "/home", false},
        {data.string(), true},
        {(home / "game").string(), true},  // inside the home folder is the usual place
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFolderEraser::IsErasable(c.folder), c.erasable) << '"' << c.folder << '"';

    // The link has a different name from its target, so only resolving it reveals the home folder.
    fs::create_directory_symlink(home, root / "home-link");
    EXPECT_FALSE(DataFolderEraser::IsErasable((root / "home-link").string())) << "a link to the home folder";
}

TEST_F(DataFolderEraserTest, ARefusedFolderKeepsEverythingAndLogsAnError) {
    Write(home / "photo.jpg");
    EXPECT_FALSE(DataFolderEraser::EraseContents(home.string()));
    EXPECT_TRUE(fs::exists(home / "photo.jpg"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Refused to erase"));
}

TEST_F(DataFolderEraserTest, AnEntryThatCannotBeDeletedIsLoggedAndTheOthersGo) {
    Write(data / "a.bin");
    Write(data / "locked/inner.bin");
    Write(data / "z/inner.bin");
    // The remover is called for the direct entries of the folder only: "a.bin", "locked" and "z".
    // Failing on the name "locked" therefore leaves inner.bin in place as well.
    const auto failOnLocked = [](const fs::path& path, std::error_code& error) {
        if (path.filename() == "locked")
            error = std::make_error_code(std::errc::permission_denied);
        else
            fs::remove_all(path, error);
    };

    // One failed entry makes the whole result false, even though the other two are gone.
    EXPECT_FALSE(DataFolderEraser::EraseContents(data.string(), failOnLocked));
    EXPECT_FALSE(fs::exists(data / "a.bin"));
    EXPECT_FALSE(fs::exists(data / "z")) << "folders after the failing one still go";
    EXPECT_TRUE(fs::exists(data / "locked/inner.bin"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Cannot delete"));
}

}  // namespace
}  // namespace Client::Scripts::Game
