/*
 * Checks how arguments become CommandLine fields, which arguments are refused, and what
 * PrepareFolders reports. The parsing tests compare fields for both given and absent options. The
 * folder test works on the real file system: it creates a tree under the test's temporary folder,
 * changes one folder at a time to provoke each message, and removes the tree at the end.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(CommandLineTest, ParsesHeadlessFrames) {
    CommandLine line =
        CommandLine::Parse({"--headless", "--frames", "3", "--data-dir", "/tmp/q", "--legacy-dir", "/tmp/l"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 3);
    EXPECT_EQ(line.dataFolder, "/tmp/q");
    EXPECT_EQ(line.legacyFolder, "/tmp/l");
    // Without the option the field stays empty, which keeps "no limit given" apart from a limit of
    // 0.
    EXPECT_FALSE(CommandLine::Parse({}).frames.has_value());
}

TEST(CommandLineTest, ResourcesDefaultToTheRepositoryFolder) {
    EXPECT_EQ(CommandLine::Parse({}).resourcesFolder, CommandLine::DefaultResourcesFolder());
    // The path in front differs between checkouts, so only the tail is compared.
    EXPECT_TRUE(std::string(CommandLine::DefaultResourcesFolder()).ends_with("/resources"));
    EXPECT_EQ(CommandLine::Parse({"--resources", "/opt/q"}).resourcesFolder, "/opt/q");
}

TEST(CommandLineTest, RejectsBadArguments) {
    // The lists cover a missing value, an empty value, a number with trailing text, a negative
    // number, incomplete sizes and an unknown option. "0x10" is a width of zero here, not a
    // hexadecimal number.
    for (auto arguments : std::vector<std::vector<std::string>>{{"--frames"},
                                                                {"--data-dir"},
                                                                {"--legacy-dir"},
                                                                {"--resources"},
                                                                {"--resources", ""},
                                                                {"--frames", "x"},
                                                                {"--frames", "-1"},
                                                                {"--frames", "3x"},
                                                                {"--size", "100"},
                                                                {"--size", "0x10"},
                                                                {"--size", "10x"},
                                                                {"--script"},
                                                                {"--screenshot", ""},
                                                                {"--remote-config"},
                                                                {"--deeplink"},
                                                                {"--deeplink", ""},
                                                                {"--fast"}}) {
        // The last element labels a failure, as it is the part that makes most of these lists
        // invalid.
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << arguments.back();
    }
}

TEST(CommandLineTest, FoldersThatCannotServeAreNamed) {
    const std::string temp = ::testing::TempDir();
    CommandLine line;
    // Neither this folder nor its parent is expected to exist yet, so the call has to create two
    // levels.
    line.dataFolder = temp + "quintavo-command-line/data";
    EXPECT_EQ(line.PrepareFolders(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(line.dataFolder));

    line.resourcesFolder = temp + "quintavo-command-line/no-resources";
    // An assertion that stops the test is needed, because the next statement dereferences the
    // optional.
    ASSERT_TRUE(line.PrepareFolders());
    EXPECT_NE(line.PrepareFolders()->find("'" + line.resourcesFolder + "' does not exist"),
              std::string::npos);

    // The resources folder is checked first, so it must be valid again before a data folder
    // problem can be reported.
    line.resourcesFolder = CommandLine::DefaultResourcesFolder();
    // Relies on CoreConfig.asset being a plain file in the resources folder: no directory can be
    // created beneath a file, whatever the user's permissions.
    line.dataFolder = std::string(CommandLine::DefaultResourcesFolder()) + "/CoreConfig.asset/data";
    ASSERT_TRUE(line.PrepareFolders());
    EXPECT_NE(line.PrepareFolders()->find("'" + line.dataFolder + "' cannot be created"), std::string::npos);
    std::filesystem::remove_all(temp + "quintavo-command-line");
}

TEST(CommandLineTest, ParsesTheWindowScriptAndScreenshotOptions) {
    CommandLine line =
        CommandLine::Parse({"--size", "540x960", "--script", "demo.txt", "--screenshot", "out.png", "--audio",
                            "--headless", "--remote-config", "values.json", "--consent-region", "--deeplink",
                            "zizaruderav://notification?key=a&notification_time=b"});
    EXPECT_EQ(line.size, std::make_pair(540, 960));
    EXPECT_EQ(line.scriptFile, "demo.txt");
    EXPECT_EQ(line.screenshotFile, "out.png");
    EXPECT_TRUE(line.audio);
    EXPECT_EQ(line.remoteConfigFile, "values.json");
    EXPECT_TRUE(line.consentRegion);
    // The link is kept exactly as given, with its query characters neither split nor decoded.
    EXPECT_EQ(line.deeplink, "zizaruderav://notification?key=a&notification_time=b");
    EXPECT_FALSE(CommandLine::Parse({}).consentRegion);
    EXPECT_FALSE(CommandLine::Parse({}).size.has_value());
}
