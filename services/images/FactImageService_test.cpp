/*
 * Runs the service against picture files and server replies set up by the tests, and records every
 * texture the event delivers. A list with one null entry therefore means that the request was
 * answered without a picture, while an empty list would mean that it was not answered.
 */
#include "services/images/FactImageService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "services/testing/PictureBytes.h"
#include "services/themes/testing/ThemesContentFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using Client::testing::PictureBytes;

class FactImageServiceTest : public testing::ThemesContentFixture {
  protected:
    FactImageServiceTest() {
        service.OnFactImageLoaded().Add(
            [this](FactImageService::TexturePtr texture) { loaded.push_back(texture); });
    }

    // Runs the request and steps until it answered.
    void Get(std::int64_t key) {
        engine::Task<> request = service.GetFactImageAsync(key);
        Await(request);
    }

    FactImageService service{assets};
    std::vector<FactImageService::TexturePtr> loaded;
};

TEST_F(FactImageServiceTest, ACachedPictureAnswersWithoutADownload) {
    // The cached picture is 6 wide and the served one 12, so the width tells which source
    // answered.
    engine::io::WriteAllBytes(assets->FactImagePath(88), PictureBytes(6, 4));
    ServePicture("db/factV2/g/88/fact_img", PictureBytes(12, 10));

    Get(88);
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_TRUE(loaded[0]);
    EXPECT_EQ(loaded[0]->Width(), 6);
    EXPECT_TRUE(RequestsFor("db/factV2/g/88/fact_img").empty());
}

TEST_F(FactImageServiceTest, AMissingPictureIsDownloadedOnceAndCached) {
    ServePicture("db/factV2/g/88/fact_img", PictureBytes(12, 10));

    Get(88);
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_TRUE(loaded[0]);
    EXPECT_EQ(loaded[0]->Width(), 12);
    EXPECT_EQ(RequestsFor("db/factV2/g/88/fact_img").size(), 1u);
    // The file may appear later than the event, so the test steps until it exists instead of
    // checking at once.
    StepUntil([&] { return engine::io::FileExists(assets->FactImagePath(88)); });

    service.ClearFactImageCache(88);
    EXPECT_FALSE(engine::io::FileExists(assets->FactImagePath(88)));
}

TEST_F(FactImageServiceTest, APictureNeitherCachedNorServedAnswersNone) {
    Get(88);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0]);
}

TEST_F(FactImageServiceTest, ACancelledDownloadGivesNoPicture) {
    const engine::io::Bytes picture = PictureBytes(12, 10);
    // The delay keeps the reply outstanding while the test cancels.
    ServeRaw("db/factV2/g/88/fact_img", engine::net::testing::TestReply()
                                            .Body(std::string(picture.begin(), picture.end()))
                                            .Delay(std::chrono::milliseconds(300)));
    engine::Task<> request = service.GetFactImageAsync(88);
    // The download has to be under way before the cancel, because CancelLoading has nothing to
    // stop while no control is stored.
    Step();
    service.CancelLoading();
    Await(request);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0]);
    EXPECT_FALSE(engine::io::FileExists(assets->FactImagePath(88)));
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
