/*
 * Drives the theme pictures service against a served set of pictures and a real file cache, and
 * records each theme it announces. The tests judge it by four traces: the requests the server saw
 * for a path, the files in the cache, the textures the textures manager holds, and the list of
 * announced themes. Files written by hand stand for pictures cached earlier, and delayed replies
 * hold a download open while a second load or a cancel comes in.
 */
#include "services/images/ThemeImagesDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "services/testing/PictureBytes.h"
#include "services/textures/TexturesManager.h"
#include "services/themes/testing/ThemesContentFixture.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using Client::Managers::TexturesManager;
using Client::testing::PictureBytes;
using engine::net::testing::TestReply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The path and file helpers below name the phone's pictures; the tablet test spells out its own.
class ThemeImagesDataServiceTest : public testing::ThemesContentFixture {
  protected:
    ThemeImagesDataServiceTest() {
        service.OnSomeImageLoaded().Add([this](std::int64_t key) { loadedThemes.push_back(key); });
    }

    // The g in the path is the group key that Load passes, so a picture served here answers only
    // loads made with that group.
    static std::string BigPath(std::int64_t key) {
        return "db/themegroup-id/g/mobile_illustration/" + std::to_string(key);
    }
    static std::string SmallPath(std::int64_t key) {
        return "db/themegroup-id/g/icon_mobile_illustration/" + std::to_string(key);
    }
    std::string BigFile(std::int64_t key) const {
        return assets->ThemeImagePath(std::to_string(key) + "_mobile_illustration");
    }
    std::string SmallFile(std::int64_t key) const {
        return assets->ThemeImagePath(std::to_string(key) + "_icon_mobile_illustration");
    }
    void ServeBoth(std::int64_t key) {
        ServePicture(BigPath(key), PictureBytes(8, 6));
        ServePicture(SmallPath(key), PictureBytes(4, 4));
    }
    void Load(std::int64_t key) {
        engine::Task<> load = service.LoadImageAsync(key, "g");
        Await(load);
    }
    template <class T>
    T Run(engine::Task<T> task) {
        // The task was taken by value and lives until Await has its result, so a test can pass a
        // service call in directly.
        return Await(task);
    }

    ThemeImagesDataService service{assets, userDataService};
    std::vector<std::int64_t> loadedThemes;
};

TEST_F(ThemeImagesDataServiceTest, OnlyThePicturesMissingFromTheCacheAreDownloaded) {
    struct Case {
        std::int64_t key;
        bool bigCached;
        bool smallCached;
    };
    // In case 2 the big file exists and the small one does not, so the big path must see 0
    // requests and the small path 1. Each case has its own key, which keeps its files and requests
    // out of the next case's counts.
    for (const Case& c :
         {Case{1, true, true}, Case{2, true, false}, Case{3, false, true}, Case{4, false, false}}) {
        SCOPED_TRACE(c.key);
        if (c.bigCached)
            engine::io::WriteAllBytes(BigFile(c.key), PictureBytes(8, 6));
        if (c.smallCached)
            engine::io::WriteAllBytes(SmallFile(c.key), PictureBytes(4, 4));
        ServeBoth(c.key);

        Load(c.key);
        EXPECT_EQ(RequestsFor(BigPath(c.key)).size(), c.bigCached ? 0u : 1u);
        EXPECT_EQ(RequestsFor(SmallPath(c.key)).size(), c.smallCached ? 0u : 1u);
        EXPECT_TRUE(engine::io::FileExists(BigFile(c.key)));
        EXPECT_TRUE(engine::io::FileExists(SmallFile(c.key)));
        // One announcement is due in all four cases: LoadImageAsync itself makes it for theme 1,
        // and the download that completes the pair makes it for the other three.
        EXPECT_EQ(loadedThemes, std::vector<std::int64_t>{c.key});
        loadedThemes.clear();
    }
}

TEST_F(ThemeImagesDataServiceTest, TwoLoadsOfOneThemeShareItsDownloadsAndTheThemeIsAnnouncedOnce) {
    // Whichever picture lands last, and whichever load started its download, completes the theme.
    for (bool bigLast : {true, false}) {
        SCOPED_TRACE(bigLast ? "the big picture lands last" : "the small picture lands last");
        // The second round needs a new key, because the files of the first round would count as
        // cached and no download would start.
        const std::int64_t key = bigLast ? 5 : 6;
        const engine::io::Bytes late = bigLast ? PictureBytes(8, 6) : PictureBytes(4, 4);
        ServeRaw(
            bigLast ? BigPath(key) : SmallPath(key),
            TestReply().Body(std::string(late.begin(), late.end())).Delay(std::chrono::milliseconds(300)));
        if (bigLast)
            ServePicture(SmallPath(key), PictureBytes(4, 4));
        else
            ServePicture(BigPath(key), PictureBytes(8, 6));

        engine::Task<> first = service.LoadImageAsync(key, "g");
        // With the big picture late, this load is turned away at the big path, fetches the small
        // picture and stays silent, and the first load's download completes the pair. With the
        // small picture late, the roles swap: this load's small download lands last and makes the
        // announcement.
        engine::Task<> second = service.LoadImageAsync(key, "g");
        Await(first);
        Await(second);
        EXPECT_THAT(loadedThemes, ElementsAre(key));
        EXPECT_EQ(RequestsFor(BigPath(key)).size(), 1u);
        EXPECT_EQ(RequestsFor(SmallPath(key)).size(), 1u);
        EXPECT_TRUE(engine::io::FileExists(BigFile(key)));
        EXPECT_TRUE(engine::io::FileExists(SmallFile(key)));
        loadedThemes.clear();
    }
}

TEST_F(ThemeImagesDataServiceTest, AStoppedDownloadWritesNothingAndALaterLoadFetchesIt) {
    const engine::io::Bytes big = PictureBytes(8, 6);
    ServeRaw(BigPath(5),
             TestReply().Body(std::string(big.begin(), big.end())).Delay(std::chrono::milliseconds(300)));
    // Served because the stopped load still goes on to its small picture.
    ServePicture(SmallPath(5), PictureBytes(4, 4));

    engine::Task<> stopped = service.LoadImageAsync(5, "g");
    // The download must have entered the map of running paths, or CancelLoading would find nothing
    // to stop.
    Step();
    service.CancelLoading();
    Await(stopped);
    // Whatever becomes of the small picture, the pair stays incomplete without the big file, so
    // nothing is announced.
    EXPECT_THAT(loadedThemes, IsEmpty());
    EXPECT_FALSE(engine::io::FileExists(BigFile(5)));

    // The big picture is now served without the delay. The cancel emptied the map, so the path is
    // free and the new load can fetch it.
    ServeBoth(5);
    Load(5);
    EXPECT_THAT(loadedThemes, ElementsAre(5));
}

TEST_F(ThemeImagesDataServiceTest, PicturesAreReadFromTheCacheOnlyAndTheirTexturesTracked) {
    for (std::int64_t key : {1, 2}) {
        engine::io::WriteAllBytes(BigFile(key), PictureBytes(8, 6));
        engine::io::WriteAllBytes(SmallFile(key), PictureBytes(4, 4));
    }
    // Theme 3 is served but not cached, so a read that turned to the server would show up as a
    // request below.
    ServeBoth(3);
    EXPECT_FALSE(Run(service.GetBigImage(3))) << "not cached: no picture";
    EXPECT_FALSE(Run(service.GetSmallImage(3)));
    EXPECT_TRUE(RequestsFor(BigPath(3)).empty());

    ASSERT_TRUE(Run(service.GetBigImage(1)));
    // The second big read replaces the tracked name, while the small reads that follow add to
    // theirs.
    ASSERT_TRUE(Run(service.GetBigImage(2)));
    ASSERT_TRUE(Run(service.GetSmallImage(1)));
    ASSERT_TRUE(Run(service.GetSmallImage(2)));
    EXPECT_EQ(service.LoadedBigImageName(), "2_mobile_illustration");

    service.UnloadBigImage();
    EXPECT_TRUE(TexturesManager::ContainsTexture("1_mobile_illustration"))
        << "only the last big one is tracked";
    EXPECT_FALSE(TexturesManager::ContainsTexture("2_mobile_illustration"));
    EXPECT_FALSE(service.LoadedBigImageName());

    service.UnloadSmallImages();
    EXPECT_FALSE(TexturesManager::ContainsTexture("1_icon_mobile_illustration"));
    EXPECT_FALSE(TexturesManager::ContainsTexture("2_icon_mobile_illustration"));
    EXPECT_THAT(service.LoadedSmallImageNames(), IsEmpty());
}

TEST_F(ThemeImagesDataServiceTest, AGroupChangeUnloadsButKeepsFilesAndAClearOfKeysDeletesThem) {
    for (std::int64_t key : {1, 2}) {
        engine::io::WriteAllBytes(BigFile(key), PictureBytes(8, 6));
        engine::io::WriteAllBytes(SmallFile(key), PictureBytes(4, 4));
    }
    int resets = 0;
    service.OnAppConfigFetched().Add([&] { ++resets; });
    ASSERT_TRUE(Run(service.GetBigImage(1)));
    ASSERT_TRUE(Run(service.GetSmallImage(1)));

    // Theme 1 has both textures and both files at this point, so the checks can tell the unloading
    // of one from the deletion of the other.
    service.ClearAndUnloadCache();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(TexturesManager::ContainsTexture("1_mobile_illustration"));
    EXPECT_FALSE(TexturesManager::ContainsTexture("1_icon_mobile_illustration"));
    EXPECT_TRUE(engine::io::FileExists(BigFile(1)));
    EXPECT_TRUE(engine::io::FileExists(SmallFile(1)));

    // Theme 2 is read only after the group change, so its textures are loaded when the clear of
    // its key runs and their absence afterwards is the work of that call.
    ASSERT_TRUE(Run(service.GetBigImage(2)));
    ASSERT_TRUE(Run(service.GetSmallImage(2)));
    service.ClearAndUnloadCache(std::vector<std::int64_t>{2});
    EXPECT_FALSE(TexturesManager::ContainsTexture("2_mobile_illustration"));
    EXPECT_FALSE(TexturesManager::ContainsTexture("2_icon_mobile_illustration"));
    EXPECT_FALSE(engine::io::FileExists(BigFile(2)));
    EXPECT_FALSE(engine::io::FileExists(SmallFile(2)));
    EXPECT_TRUE(engine::io::FileExists(BigFile(1))) << "other themes keep theirs";
    // Clearing by key does not raise OnAppConfigFetched, so the count stays at 1.
    EXPECT_EQ(resets, 1);

    service.RemoveAllListenersOnLoadingEvent();
    // The same call raised the count before; with the listeners removed it no longer can.
    service.ClearAndUnloadCache();
    EXPECT_EQ(resets, 1);
}

TEST_F(ThemeImagesDataServiceTest, APhoneAndATabletNameAndFetchTheirOwnPictures) {
    ServeBoth(6);
    ServePicture("db/themegroup-id/g/tablet_illustration/6", PictureBytes(16, 12));
    ServePicture("db/themegroup-id/g/icon_tablet_illustration/6", PictureBytes(8, 8));
    Load(6);

    // The switch comes once the phone's pair is cached, so the second load shows that those files
    // do not satisfy a tablet.
    UseTablet();
    Load(6);
    EXPECT_EQ(RequestsFor("db/themegroup-id/g/tablet_illustration/6").size(), 1u);
    EXPECT_EQ(RequestsFor("db/themegroup-id/g/icon_tablet_illustration/6").size(), 1u);
    EXPECT_EQ(RequestsFor(BigPath(6)).size(), 1u);
    EXPECT_TRUE(engine::io::FileExists(assets->ThemeImagePath("6_tablet_illustration")));
    EXPECT_TRUE(engine::io::FileExists(assets->ThemeImagePath("6_icon_tablet_illustration")));
    // Theme 6 is announced twice, once for each device's pair.
    EXPECT_THAT(loadedThemes, ElementsAre(6, 6));
    auto big = Run(service.GetBigImage(6));
    ASSERT_TRUE(big);
    // The tablet's big picture is 16 wide and the phone's 8, so the width proves which file was
    // read.
    EXPECT_EQ(big->Width(), 16);
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
