#include "main/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLineTest, ParsesHeadlessFrames) {
    CommandLine line = CommandLine::Parse({"--headless", "--frames", "3", "--data-dir", "/tmp/q"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 3);
    EXPECT_EQ(line.dataFolder, "/tmp/q");
    EXPECT_FALSE(CommandLine::Parse({}).frames.has_value());
}

TEST(CommandLineTest, ResourcesDefaultToTheRepositoryFolder) {
    EXPECT_EQ(CommandLine::Parse({}).resourcesFolder, CommandLine::DefaultResourcesFolder());
    EXPECT_TRUE(std::string(CommandLine::DefaultResourcesFolder()).ends_with("/resources"));
    EXPECT_EQ(CommandLine::Parse({"--resources", "/opt/q"}).resourcesFolder, "/opt/q");
}

TEST(CommandLineTest, RejectsBadArguments) {
    for (auto arguments : std::vector<std::vector<std::string>>{{"--frames"},
                                                                {"--data-dir"},
                                                                {"--resources"},
                                                                {"--resources", ""},
                                                                {"--frames", "x"},
                                                                {"--frames", "-1"},
                                                                {"--frames", "3x"},
                                                                {"--fast"}}) {
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << arguments.back();
    }
}
