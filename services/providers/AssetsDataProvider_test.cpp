/*
 * Runs the picture provider against the fixture's server, with cache files on disk and the
 * textures manager behind it. The constructor first makes the group key available through remote
 * config and then sets up the cache folders for English, so tests can compare whole paths. Loads
 * and writes advance as frames are stepped, which is why tests await a task or step until a
 * condition holds before they check files, textures or request counts.
 */
#include "services/providers/AssetsDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/providers/DM.h"
#include "data/providers/StreamingConfig.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/providers/testing/ContentServerFixture.h"
#include "services/testing/PictureBytes.h"
#include "services/textures/TexturesManager.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace io = engine::io;
using Client::Managers::TexturesManager;
using Client::testing::PictureBytes;
using engine::net::testing::TestReply;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Scripts::Data::IconType;

// Built from the iterators, so zero bytes inside a picture do not cut the text short.
std::string AsText(const io::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class AssetsDataProviderTest : public testing::ContentServerFixture {
  protected:
    // The order matters: defaults are registered before remote config starts, and the wait ends
    // only when it is ready, as fact picture paths take their group key from it.
    AssetsDataProviderTest() {
        using namespace Orvanta::RemoteConfig;
        RemoteDefaults defaults;
        // The group "US_Balanced_4" in the expected fact picture paths comes from the folder name
        // in this value.
        defaults.Add("themesSuburlEN", std::make_shared<RemoteConfigValue>("themes/US_Balanced_4/", "unset"));
        RemoteConfigManager::RegisterValues(defaults);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
        assets.Initialize(SystemLanguageOrvanta::English);
    }

    // The device kind is read from the screen on each call, so a test can switch from phone to
    // tablet halfway through.
    void UseTablet() {
        engine::ScreenInfo& screen = app->GetPlatform().screen;
        screen.width = screen.height = 2048;
        screen.density = 2;
    }
    // Builds the expected location from DM directly, so that the provider's own path methods are
    // not checked against themselves.
    static std::string CachePath(const std::string& relative) {
        using Orvanta::Core::DataManager::DM;
        return io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, "cache", relative);
    }
    void ServePicture(const std::string& path, const io::Bytes& bytes) {
        ServeRaw(path, TestReply().Body(AsText(bytes)));
    }

    // Twelve pixels wide, which tells it from the 4 by 4 picture that one test holds beforehand.
    const io::Bytes picture = PictureBytes(12, 10);
    AssetsDataProvider assets;
};

TEST_F(AssetsDataProviderTest, ThemePicturePathsAndFileNames) {
    EXPECT_EQ(assets.GetPathForThemeIcon(5021, IconType::icon_mobile_illustration, "US_Balanced_4"),
              "db/themegroup-id/US_Balanced_4/icon_mobile_illustration/5021");
    EXPECT_EQ(assets.GetPathForThemeIcon(7, IconType::tablet_illustration, "../up"),
              "db/themegroup-id/..%2Fup/tablet_illustration/7")
        << "a group key stays one segment";
    EXPECT_EQ(assets.ThemeImagePath("5021_mobile_illustration"),
              CachePath("English/themes_icons/5021_mobile_illustration.icon"));
    EXPECT_EQ(assets.FactImagePath(88), CachePath("fact_icons/88.icon"));
    // Both folders exist although no picture was written, because the fixture's call to Initialize
    // created them.
    EXPECT_TRUE(io::FolderExists(CachePath("English/themes_icons")));
    EXPECT_TRUE(io::FolderExists(CachePath("fact_icons")));
}

TEST_F(AssetsDataProviderTest, FactPicturesFollowTheDevice) {
    EXPECT_EQ(AssetsDataProvider::FactImageType(), "fact_img");
    EXPECT_EQ(assets.GetPathForFactImage(88), "db/factV2/US_Balanced_4/88/fact_img");
    UseTablet();
    EXPECT_EQ(AssetsDataProvider::FactImageType(), "fact_tab_img");
    EXPECT_EQ(assets.GetPathForFactImage(88), "db/factV2/US_Balanced_4/88/fact_tab_img");
}

TEST_F(AssetsDataProviderTest, TheTutorialPictureIsShippedForPhonesAndTablets) {
    // Both roots hang on the working directory, so the test has to run where the "resources"
    // folder lies.
    engine::Resources::SetRoot((std::filesystem::current_path() / "resources").string());
    engine::StreamingAssets::SetRoot(
        (std::filesystem::current_path() / "resources/StreamingAssets").string());
    Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
    Orvanta::Core::DataManager::DM::Initialize();
    // The shipped files become known some frames after DM starts; until then the phone picture
    // counts as absent.
    StepUntil([] {
        return Orvanta::Core::DataManager::DM::Streaming().IsFileExist(
            "embedded/fact_image/tutorial_fact_mobile.png", false);
    });
    EXPECT_TRUE(Orvanta::Core::DataManager::DM::Streaming().IsFileExist(
        "embedded/fact_image/tutorial_fact_table.png", false));

    auto phone = assets.LoadTutorialFactImageFromCacheAsync();
    AssetsDataProvider::TexturePtr texture = Await(phone);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "tutorial_fact_mobile.png");
    UseTablet();
    auto tablet = assets.LoadTutorialFactImageFromCacheAsync();
    EXPECT_EQ(Await(tablet)->Name(), "tutorial_fact_table.png");
}

TEST_F(AssetsDataProviderTest, AFactPictureWhoseTextureIsHeldIsStillFetchedButNotWritten) {
    // Puts a small texture under the key of level 88 before the load, with a use count of 1.
    auto held =
        TexturesManager::LoadTextureAsync("88", PictureBytes(4, 4), engine::render::FilterMode::Point);
    AssetsDataProvider::TexturePtr kept = Await(held);
    ServePicture("db/factV2/US_Balanced_4/88/fact_img", picture);

    auto load = assets.LoadFactImageFromServerAsync(88, nullptr);
    // Compares pointers, so a second texture made from the served bytes would fail here.
    EXPECT_EQ(Await(load), kept);
    EXPECT_EQ(RequestsFor("db/factV2/US_Balanced_4/88/fact_img").size(), 1u);
    // Still 1: handing out the kept texture does not count as another use.
    EXPECT_EQ(TexturesManager::UseCount("88"), 1);
    // The write is not awaited by the load, so a few frames pass before its absence means
    // anything.
    Steps(3);
    EXPECT_FALSE(io::FileExists(assets.FactImagePath(88)));
}

TEST_F(AssetsDataProviderTest, AFactPictureFromTheServerIsKeptAndWrittenThenReadFromDisk) {
    ServePicture("db/factV2/US_Balanced_4/90/fact_img", picture);
    auto load = assets.LoadFactImageFromServerAsync(90, nullptr);
    AssetsDataProvider::TexturePtr texture = Await(load);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "90");
    EXPECT_EQ(texture->Width(), 12);
    // The load returns before the file is written, hence the wait for the file itself.
    StepUntil([&] { return io::FileExists(assets.FactImagePath(90)); });
    EXPECT_EQ(io::ReadAllBytes(assets.FactImagePath(90)), picture);

    assets.ClearFactImageCache(90);
    EXPECT_FALSE(TexturesManager::ContainsTexture("90"));
    EXPECT_FALSE(io::FileExists(assets.FactImagePath(90)));

    ServePicture("db/factV2/US_Balanced_4/91/fact_img", picture);
    auto again = assets.LoadFactImageFromServerAsync(91, nullptr);
    Await(again);
    StepUntil([&] { return io::FileExists(assets.FactImagePath(91)); });
    // Without this the disk load would return the kept texture, and the file would not be put to
    // the test.
    TexturesManager::UnloadTexture("91", true);
    auto fromDisk = assets.LoadFactImageFromDiskAsync(91);
    EXPECT_EQ(Await(fromDisk)->Width(), 12);
    auto missing = assets.LoadFactImageFromDiskAsync(92);
    EXPECT_EQ(Await(missing), nullptr);
}

TEST_F(AssetsDataProviderTest, AFactPictureThatDoesNotComeGivesNothingAndWritesNothing) {
    // Nothing is served under this path, and this load does not retry, so it ends by itself with
    // null.
    auto load = assets.LoadFactImageFromServerAsync(93, nullptr);
    EXPECT_EQ(Await(load), nullptr);
    Steps(3);
    EXPECT_FALSE(io::FileExists(assets.FactImagePath(93)));
    EXPECT_FALSE(TexturesManager::ContainsTexture("93"));
}

TEST_F(AssetsDataProviderTest, AThemePictureDownloadWithoutBytesAnswersFalseAndLeavesNoFile) {
    const std::string path = assets.GetPathForThemeIcon(5021, IconType::mobile_illustration, "US_Balanced_4");
    auto load =
        assets.LoadThemeImageFromServerAsyncWithRetryPolicyAndSave(path, IconType::mobile_illustration, 5021);
    // The request must be on its way before the stop, so that there is a running order to cancel.
    StepUntil([&] { return Starts() == 1 && RequestsFor(path).size() == 1; });
    // With nothing served, the retrying load would go on trying; the stop is what lets the await
    // below finish.
    assets.StopImageLoadingForServersAll(path);
    EXPECT_FALSE(Await(load));
    EXPECT_FALSE(assets.IsThemeImageExists("5021_mobile_illustration"));
}

TEST_F(AssetsDataProviderTest, TheRetryingDownloadTriesEveryTenSecondsUntilBytesCome) {
    const std::string path = "db/themegroup-id/US_Balanced_4/mobile_illustration/5021";
    auto load =
        assets.LoadThemeImageFromServerAsyncWithRetryPolicyAndSave(path, IconType::mobile_illustration, 5021);
    StepUntil([&] { return RequestsFor(path).size() == 1; });
    StepUntil([&] { return performance->stops == 1; });  // the 404 has come back; the wait starts
    // 36 steps of a quarter second make nine seconds, one short of the delay; the four steps after
    // the check complete the ten.
    Steps(9 * 4, 0.25f);
    EXPECT_EQ(RequestsFor(path).size(), 1u) << "no second try before ten seconds";
    Steps(4, 0.25f);
    StepUntil([&] { return RequestsFor(path).size() == 2 && performance->stops == 2; });

    // Served only after the second failure has come back, so the third request is the first that
    // can succeed.
    ServePicture(path, picture);
    Steps(10 * 4, 0.25f);
    StepUntil([&] { return load.IsCompleted(); });
    EXPECT_TRUE(load.GetResult());
    EXPECT_EQ(RequestsFor(path).size(), 3u);
    EXPECT_TRUE(assets.IsThemeImageExists("5021_mobile_illustration"));
    EXPECT_EQ(io::ReadAllBytes(assets.ThemeImagePath("5021_mobile_illustration")), picture);
}

TEST_F(AssetsDataProviderTest, ThemePicturesLiveInTheFolderOfTheLanguage) {
    const std::string name = "5021_mobile_illustration";
    // Written directly, together with a ".tmp" twin, so that the clearing further down has both
    // files to delete.
    io::WriteAllBytes(assets.ThemeImagePath(name), picture);
    io::WriteAllBytes(assets.ThemeImagePath(name) + ".tmp", picture);
    // Besides checking the cached file, this puts a texture under the name, which
    // ClearThemeImagesCache must drop later.
    auto cached = assets.LoadCachedThemeIconAsync(name);
    EXPECT_EQ(Await(cached)->Name(), name);
    EXPECT_TRUE(assets.IsThemeImageExists(name));

    assets.InitThemesFolderIfRequired(SystemLanguageOrvanta::Russian);
    EXPECT_FALSE(assets.IsThemeImageExists(name)) << "another language has its own folder";
    EXPECT_TRUE(io::FolderExists(CachePath("Russian/themes_icons")));
    auto missing = assets.LoadCachedThemeIconAsync("6000_mobile_illustration");
    EXPECT_EQ(Await(missing), nullptr);

    // Going back to English finds the earlier file again, as changing the folder deletes nothing.
    assets.InitThemesFolderIfRequired(SystemLanguageOrvanta::English);
    EXPECT_TRUE(assets.IsThemeImageExists(name));
    assets.ClearThemeImagesCache(name);
    EXPECT_FALSE(assets.IsThemeImageExists(name));
    EXPECT_FALSE(io::FileExists(assets.ThemeImagePath(name) + ".tmp"));
    EXPECT_FALSE(TexturesManager::ContainsTexture(name));

    // RemoveLocalImage looks for the bare number, so this file is named without an icon type.
    io::WriteAllBytes(assets.ThemeImagePath("5021"), picture);
    assets.RemoveLocalImage(5021);
    EXPECT_FALSE(assets.IsThemeImageExists("5021"));
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
