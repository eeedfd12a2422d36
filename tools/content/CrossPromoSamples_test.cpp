/*
 * Builds a sample folder and a settings file on disk, fills a tree from them and checks the served
 * answers by path. The pass phrase takes the whole route, from the settings file through
 * encryption and back through decryption. A second, empty tree covers the case without samples.
 */
#include "tools/content/CrossPromoSamples.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/crypto/AESHelper.h"
#include "engine/io/testing/TempFolder.h"

namespace Quintavo::Content {
namespace {

TEST(CrossPromoSamplesTest, TheServiceAnswersLieBelowTheApiRootWithTheListEncryptedAndPicturesRendered) {
    engine::io::testing::TempFolder content;
    const auto folder = content.Path() / "crosspromo";
    std::filesystem::create_directories(folder / "files");
    std::ofstream(folder / "creatives.json") << R"({"creatives": []})";
    std::ofstream(folder / "files" / "boat.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    // Without an extension the file takes the branch that copies bytes, so its content can be
    // compared exactly.
    std::ofstream(folder / "files" / "boat-clip") << "stand-in";
    engine::io::testing::TempFolder resources;
    std::ofstream(resources.Path() / "CrossPromoSettings.asset") << R"({"PassPhrase": "sample.phrase15"})";

    DocumentTree served;
    CrossPromoSamples::Add(served, content.Path(), "http://127.0.0.1:9/",
                           CrossPromoSamples::PassPhrase(resources.Path()));
    // An assertion that stops the test, because the next check dereferences the found document.
    ASSERT_TRUE(served.Find("api/v1/user/creatives-and-sync"));
    EXPECT_EQ(Orvanta::Core::DataManager::AESHelper::DecryptAes(served.Find("api/v1/user/creatives-and-sync")->bytes,
                                                                 "sample.phrase15"),
              R"({"creatives": []})");
    EXPECT_EQ(served.Find("api/v1/servers/content")->bytes, "[\"http://127.0.0.1:9/\"]\n");
    EXPECT_EQ(served.Find("api/v1/metrics/install")->bytes, "ok\n");
    // A PNG starts with one non-text byte followed by the letters "PNG", hence the offset of 1.
    EXPECT_EQ(served.Find("api/v1/apps/files/boat")->bytes.substr(1, 3), "PNG");
    EXPECT_EQ(served.Find("api/v1/apps/files/boat-clip")->bytes, "stand-in");

    // The resources folder has no "crosspromo" subfolder, so the call returns before adding its
    // first document.
    DocumentTree none;
    CrossPromoSamples::Add(none, resources.Path(), "http://127.0.0.1:9/", "x");
    EXPECT_FALSE(none.Find("api/v1/servers/content"));
}

}  // namespace
}  // namespace Quintavo::Content
