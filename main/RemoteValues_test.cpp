/*
 * Writes small JSON files to the temporary directory and feeds them to ReadRemoteValues, checking
 * the map that a good file gives and the RemoteValuesError that each bad one throws.
 */
#include "main/RemoteValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string Write(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

TEST(RemoteValuesTest, ReadsAnObjectOfTexts) {
    const std::string file =
        Write("remote-values.json", R"({"themesSuburlEN": "themegroup/EN_Main/", "x": ""})");
    EXPECT_EQ(ReadRemoteValues(file),
              (std::map<std::string, std::string>{{"themesSuburlEN", "themegroup/EN_Main/"}, {"x", ""}}));
    std::filesystem::remove(file);
}

TEST(RemoteValuesTest, NamesTheFileAndWhatIsWrong) {
    struct Case {
        const char* text;  // null: no such file
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {"{\"a\": ", "is not JSON"},
        {"[\"a\"]", "needs an object of keys and texts"},
        {"{\"vibration\": 0}", "gives 'vibration' no text"},
    };
    for (const Case& c : cases) {
        const std::string file =
            c.text ? Write("bad-remote-values.json", c.text) : ::testing::TempDir() + "no-remote-values.json";
        try {
            ReadRemoteValues(file);
            ADD_FAILURE() << "accepted: " << (c.text ? c.text : "no file");
        } catch (const RemoteValuesError& e) {
            const std::string message = e.what();
            // The message must hold the quoted file name directly followed by the reason.
            EXPECT_NE(message.find("'" + file + "' " + c.message), std::string::npos) << message;
        }
        // Removing a file that was never written only returns false, so the null case passes here
        // too.
        std::filesystem::remove(file);
    }
}

}  // namespace
