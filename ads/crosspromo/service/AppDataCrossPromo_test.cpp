#include "ads/crosspromo/service/AppDataCrossPromo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "ads/crosspromo/data/PlayerPrefsData.h"
#include "ads/crosspromo/testing/CrossPromoServiceFixture.h"
#include "data/providers/DM.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::CrossPromo {
namespace {

using engine::net::testing::TestReply;
using ::testing::ElementsAre;
using Testing::FormFields;
using ::testing::Pair;

const AppSchemeData kThisGame{"com.orvanta.quintavo", "quintavo", "app-7"};

std::string Text(const engine::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class AppDataCrossPromoTest : public Testing::CrossPromoServiceFixture {
  protected:
    AppDataCrossPromoTest() { AppDataCrossPromo::Initialize(); }

    std::optional<CreativeDataList> Sync() {
        return Await(AppDataCrossPromo::SyncDataAndGetCreatives("user-1", kThisGame, {"wordsea", "tiles"},
                                                                0.25f, false));
    }
    std::filesystem::path Cached(const std::string& name) const {
        return std::filesystem::path(Core::DataManager::DM::PersistentPath()) / "LocalContainer" / name;
    }
};

TEST_F(AppDataCrossPromoTest, ContentServersComeFromTheStoredListThenTheServiceKeepingOnlyWebAddresses) {
    engine::PlayerPrefs::SetString("ov.cp.csj", R"(["https://stored.example/"])");
    api.SetReply(Api("/servers/content"), TestReply().Status(500));
    Await(AppDataCrossPromo::UpdateContentServers(false));
    EXPECT_THAT(AppDataCrossPromo::ContentServers(), ElementsAre("https://stored.example/"));

    const std::string fresh =
        R"(["https://cdn.example/", "ftp://old.example/", "/relative/", "http://b.example/"])";
    api.SetReply(Api("/servers/content"), TestReply().Body(fresh));
    Await(AppDataCrossPromo::UpdateContentServers(false));
    EXPECT_THAT(AppDataCrossPromo::ContentServers(),
                ElementsAre("https://cdn.example/", "http://b.example/"));
    EXPECT_EQ(PlayerPrefsData::ContentServersJson(), fresh);
}

TEST_F(AppDataCrossPromoTest, AnUnreadableStoredListIsIgnoredAndAnUnreadableFreshListFails) {
    engine::PlayerPrefs::SetString("ov.cp.csj", "not json");
    api.SetReply(Api("/servers/content"), TestReply().Body(R"({"servers": 1})"));
    auto update = AppDataCrossPromo::UpdateContentServers(false);
    StepUntil([&] { return update.IsCompleted(); });
    EXPECT_ANY_THROW(update.GetResult());
    EXPECT_EQ(AppDataCrossPromo::ContentServers().size(), 2u);
    EXPECT_EQ(PlayerPrefsData::ContentServersJson(), "not json");
}

TEST_F(AppDataCrossPromoTest, TheSyncPostsItsFieldsInOrderAndParsesTheDecryptedList) {
    ServeEncrypted("/user/creatives-and-sync", R"({
        "isChurn": true, "showRate": 3, "localization": {"stop_watch_cont": "Weiter"},
        "creatives": [
            {"key": 11, "type": 2, "prior": 5, "ecpm": 4.5, "video": "v11", "image": "i11",
             "link": "https://store.example/app?c={campaign}&k={creative}&again={creative}&p={platform}"},
            {"key": 12, "type": 1, "link": "https://store.example/plain"},
            {"key": 13, "type": 7}
        ]})");
    const auto list = Sync();
    ASSERT_TRUE(list);

    const auto requests = api.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/v1/user/creatives-and-sync");
    std::vector<std::string> names;
    for (std::size_t at = 0; at < requests[0].body.size();) {
        const std::size_t equals = requests[0].body.find('=', at);
        names.push_back(requests[0].body.substr(at, equals - at));
        const std::size_t amp = requests[0].body.find('&', equals);
        at = amp == std::string::npos ? requests[0].body.size() : amp + 1;
    }
    EXPECT_THAT(names, ElementsAre("userId", "os", "urlScheme", "appId", "apps", "lastAccess", "geo",
                                   "language", "first_ecpm", "idfa"));
    const auto fields = FormFields(requests[0].body);
    EXPECT_EQ(fields.at("userId"), "user-1");
    EXPECT_EQ(fields.at("os"), "android");
    EXPECT_EQ(fields.at("urlScheme"), "quintavo");
    EXPECT_EQ(fields.at("appId"), "app-7");
    EXPECT_EQ(fields.at("apps"), R"(["wordsea","tiles"])");
    EXPECT_EQ(fields.at("first_ecpm"), "0.25");
    EXPECT_FALSE(fields.at("lastAccess").empty());

    EXPECT_TRUE(list->IsChurn);
    EXPECT_EQ(list->ShowRate, 3);
    EXPECT_EQ(list->Localization.at("stop_watch_cont"), "Weiter");
    ASSERT_EQ(list->Creatives.size(), 3u);
    EXPECT_EQ(list->Creatives[0].Link, "https://store.example/app?c=quintavo&k=11&again=11&p=android");
    EXPECT_EQ(list->Creatives[1].Link, "https://store.example/plain");
    EXPECT_EQ(list->Creatives[0].Ecpm, 4.5f);
    EXPECT_FALSE(list->Creatives[1].Ecpm);
    ASSERT_EQ(list->VideoCreatives.size(), 1u);
    EXPECT_EQ(list->VideoCreatives[0].Key, 11);
    ASSERT_EQ(list->SimpleCreatives.size(), 1u);
    EXPECT_EQ(list->SimpleCreatives[0].Key, 12);
}

TEST_F(AppDataCrossPromoTest, BadDocumentsGiveNoListOrAnEmptyOne) {
    struct Case {
        const char* name;
        TestReply reply;
        bool hasList;
    };
    const Case cases[] = {
        {"failed request", TestReply().Status(500), false},
        {"not Base64", TestReply().Body("{not base64}"), false},
        {"wrong pass phrase",
         TestReply().Body(Testing::EncryptLikeOpenssl(R"({"creatives": []})", "another.phrase!")), false},
        {"not JSON", TestReply().Body(Testing::EncryptLikeOpenssl("creatives?", kPassPhrase)), true},
        {"wrong shape", TestReply().Body(Testing::EncryptLikeOpenssl(R"({"creatives": 5})", kPassPhrase)),
         true},
        {"no creatives", TestReply().Body(Testing::EncryptLikeOpenssl(R"({"isChurn": true})", kPassPhrase)),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api.SetReply(Api("/user/creatives-and-sync"), c.reply);
        const auto list = Sync();
        ASSERT_EQ(list.has_value(), c.hasList);
        if (list) {
            EXPECT_TRUE(list->Creatives.empty());
            EXPECT_TRUE(list->VideoCreatives.empty());
        }
    }
}

TEST_F(AppDataCrossPromoTest, TheSyncNeedsThisGamesEntry) {
    auto sync = AppDataCrossPromo::SyncDataAndGetCreatives("user-1", std::nullopt, {}, 1, false);
    StepUntil([&] { return sync.IsCompleted(); });
    EXPECT_ANY_THROW(sync.GetResult());
    EXPECT_TRUE(api.Requests().empty());
}

TEST_F(AppDataCrossPromoTest, TrackingPostsToTheTypesPathAndCallsBackOnlyOnAnAnswer) {
    struct Case {
        TrackType type;
        const char* path;
    };
    for (const Case c :
         {Case{TrackType::Impression, "/metrics/show"}, Case{TrackType::Click, "/metrics/click"},
          Case{TrackType::Install, "/metrics/install"}}) {
        SCOPED_TRACE(c.path);
        for (const bool answered : {false, true}) {
            api.SetReply(Api(c.path), answered ? TestReply().Body("ok") : TestReply().Status(503));
            const int before = api.RequestCount("POST", Api(c.path));
            // The flag outlives the iteration: a late answer must not write to a finished case.
            auto succeeded = std::make_shared<bool>(false);
            AppDataCrossPromo::TrackCreative(c.type, "app-9", "42", [succeeded] { *succeeded = true; });
            StepUntil([&] { return api.RequestCount("POST", Api(c.path)) == before + 1; });
            if (answered) {
                StepUntil([&] { return *succeeded; });
            } else {
                // The failed answer is given the frames a successful one needs; it never calls back.
                for (int frame = 0; frame < 30; ++frame) {
                    app->MainQueue().WaitForWork(std::chrono::milliseconds(20));
                    Step();
                }
                EXPECT_FALSE(*succeeded);
            }
            const auto fields = FormFields(api.Requests().back().body);
            EXPECT_EQ(fields.at("appId"), "app-9");
            EXPECT_EQ(fields.at("creativeId"), "42");
        }
    }
}

TEST_F(AppDataCrossPromoTest, FilesComeFromTheFirstContentServerThatHasThemAndAreCachedByExtension) {
    Await(AppDataCrossPromo::UpdateContentServers(false));
    firstContent.SetReply("/api/v1/apps/files/promo one", TestReply().Status(404));
    secondContent.SetReply("/api/v1/apps/files/promo one", TestReply().Body("bytes of promo"));

    const auto picture = Await(AppDataCrossPromo::GetFileBytesAsync("promo one", ""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(Text(*picture), "bytes of promo");
    EXPECT_TRUE(AppDataCrossPromo::IsFileExist("promo one", ""));
    EXPECT_FALSE(AppDataCrossPromo::IsFileExist("promo one", ".mov"));

    const auto video = Await(AppDataCrossPromo::GetLocalFilePath("promo one", ".mov"));
    ASSERT_TRUE(video);
    EXPECT_EQ(std::filesystem::path(*video), Cached("promo one.mov"));
    EXPECT_EQ(secondContent.RequestCount("GET", "/api/v1/apps/files/promo one"), 2);

    // A cached file is not asked for again.
    EXPECT_EQ(Await(AppDataCrossPromo::GetLocalFilePath("promo one", "")), Cached("promo one").string());
    EXPECT_TRUE(Await(AppDataCrossPromo::GetFileBytesAsync("promo one", "")));
    EXPECT_EQ(secondContent.RequestCount("GET", "/api/v1/apps/files/promo one"), 2);
}

TEST_F(AppDataCrossPromoTest, AFileNoServerHasGivesNoneAndWritesNothing) {
    Await(AppDataCrossPromo::UpdateContentServers(false));
    EXPECT_FALSE(Await(AppDataCrossPromo::GetFileBytesAsync("missing", "")));
    EXPECT_FALSE(Await(AppDataCrossPromo::GetLocalFilePath("missing", ".mov")));
    EXPECT_FALSE(std::filesystem::exists(Cached("missing")));
    EXPECT_EQ(firstContent.RequestCount("GET", "/api/v1/apps/files/missing"), 2);
    EXPECT_EQ(secondContent.RequestCount("GET", "/api/v1/apps/files/missing"), 2);
}

TEST_F(AppDataCrossPromoTest, NamesThatAreNotPlainFileNamesAreNeitherDownloadedNorCached) {
    Await(AppDataCrossPromo::UpdateContentServers(false));
    for (const char* name : {"", ".", "..", "../prefs", "a/b", "a\\b", "/etc/passwd", "C:evil"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Await(AppDataCrossPromo::GetFileBytesAsync(name, "")));
        EXPECT_FALSE(Await(AppDataCrossPromo::GetLocalFilePath(name, ".mov")));
        EXPECT_FALSE(AppDataCrossPromo::IsFileExist(name, ""));
    }
    EXPECT_TRUE(firstContent.Requests().empty());
    EXPECT_TRUE(secondContent.Requests().empty());
}

TEST_F(AppDataCrossPromoTest, TheBundleMapIsDecryptedAndItsSchemesCut) {
    ServeEncrypted("/apps/bundle-map/", R"({"android": [
        {"bundle": "com.a", "urlScheme": "wordsea://open", "key": "a1"},
        {"bundle": "com.b", "urlScheme": "://odd", "key": "b1"},
        {"bundle": "com.c", "urlScheme": "tiles", "key": "c1"}], "ios": []})");
    const auto map = Await(AppDataCrossPromo::RequestUrlSchemes(false));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->Android.size(), 3u);
    EXPECT_EQ(map->Android[0].UrlScheme, "wordsea");
    EXPECT_EQ(map->Android[1].UrlScheme, "://odd");
    EXPECT_EQ(map->Android[2].ToString(), "BundleId: com.c, UrlScheme: tiles, AppId: c1");
}

}  // namespace
}  // namespace Orvanta::CrossPromo
