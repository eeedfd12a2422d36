/*
 * Checks how the root is normalised and how addresses are encoded, then reads a file back through
 * a web request to show that both sides agree on the encoding.
 */
#include "engine/resources/StreamingAssets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

using StreamingAssetsTest = testing::AppFixture;

TEST_F(StreamingAssetsTest, TheRootIsAbsoluteAndFileAddressesAreEncoded) {
    EXPECT_THROW(StreamingAssets::Root(), InvalidOperationError);
    StreamingAssets::SetRoot("/opt/quintavo/streaming assets/");
    EXPECT_EQ(StreamingAssets::Root(), "/opt/quintavo/streaming assets");
    // The two UTF-8 bytes of the first character become %C3%BC, the space %20 and "#" %23, while
    // the slashes stay as separators.
    EXPECT_EQ(StreamingAssets::FileUrl("embedded/fact_image/\xC3\xBC #1.png"),
              "file:///opt/quintavo/streaming%20assets/embedded/fact_image/%C3%BC%20%231.png");
    EXPECT_THROW(StreamingAssets::FileUrl("../prefs.json"), ArgumentError);
    EXPECT_THROW(StreamingAssets::FileUrl("/etc/passwd"), ArgumentError);

    // A relative folder is resolved against the current directory when it is set.
    StreamingAssets::SetRoot("streaming");
    EXPECT_EQ(StreamingAssets::Root(), (std::filesystem::current_path() / "streaming").string());
}

TEST_F(StreamingAssetsTest, AFileAddressReadsTheFile) {
    io::testing::TempFolder folder;
    io::CreateFolder(folder / "embedded/fact image");
    // The name holds a literal "%", which the address has to carry in encoded form for the request
    // to find this file.
    io::WriteAllText(folder / "embedded/fact image/\xC3\xBC #1%.txt", "fact");
    StreamingAssets::SetRoot(folder.Path().string());

    auto request = net::WebRequest::Get(StreamingAssets::FileUrl("embedded/fact image/\xC3\xBC #1%.txt"));
    request->SendBlocking();
    EXPECT_TRUE(request->IsSuccess()) << request->Error();
    EXPECT_EQ(request->Text(), "fact");
}

}  // namespace
}  // namespace engine
