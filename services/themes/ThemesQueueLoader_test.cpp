/*
 * Drives the themes queue loader against a fake content server and checks the order of loads, the
 * dropping of duplicates, the retries of a failing head and cancellation. The tests serve
 * encrypted theme documents under the paths that PathOf builds, queue requests, and step the app
 * until the loader is idle or enough time has passed. Keys announced by OnThemeLoaded gather in
 * `loaded`, while the requests the server saw tell which paths were fetched and how often. Delays
 * on served replies keep a load in flight while a test cancels it or queues another.
 */
#include "services/themes/ThemesQueueLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/crypto/AESHelper.h"
#include "services/themes/testing/ThemeDocuments.h"
#include "services/themes/testing/ThemesContentFixture.h"

namespace Client::Scripts::DataManger {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::AESHelper;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using testing::Theme;
using testing::ThemeDocument;

class ThemesQueueLoaderTest : public testing::ThemesContentFixture {
  protected:
    ThemesQueueLoaderTest() {
        // Subscribing in the constructor body means `loaded`, declared after `loader`, is already
        // constructed when a theme is announced.
        loader.OnThemeLoaded().Add([this](const pb::ThemeData& theme) { loaded.push_back(theme.key()); });
    }

    // The request {"g", 0, -1} gives "db/last-user-themegroup/g/0/-1".
    static std::string PathOf(const ThemeRequestData& request) {
        return "db/last-user-themegroup/" + request.GroupKey + "/" + std::to_string(request.Index) + "/" +
               std::to_string(request.LoopIndex);
    }
    void ServeTheme(const ThemeRequestData& request, std::int64_t key, std::chrono::milliseconds delay = {}) {
        ServeRaw(PathOf(request),
                 TestReply().Body(AESHelper::EncryptTheme(ThemeDocument(Theme(key)))).Delay(delay));
    }
    // Suits only queues whose requests can all load: a head that keeps failing keeps Loading()
    // true.
    void StepUntilIdle() {
        StepUntil([&] { return !loader.Loading(); });
    }

    std::shared_ptr<Services::ThemeImagesDataService> images =
        std::make_shared<Services::ThemeImagesDataService>(assets, userDataService);
    // Must stay declared after `images`, which its initializer reads; `levels` was already filled
    // by the base constructor.
    ThemesQueueLoader loader{levels, images};
    std::vector<std::int64_t> loaded;
    const ThemeRequestData first{"g", 0, -1};
    const ThemeRequestData second{"g", 1, -1};
    // Shares index 0 with `first` and differs only in the group, so a mix-up of requests by index
    // alone would show.
    const ThemeRequestData otherGroup{"h", 0, -1};
};

TEST(ThemeRequestDataTest, EqualOnlyWhenAllThreeFieldsAre) {
    const ThemeRequestData base{"g", 3, 7};
    // A lookup in the set uses the hash as well as equality, so both have to agree on what the
    // same request is.
    const std::unordered_set<ThemeRequestData> seen{base};
    EXPECT_TRUE(seen.contains(ThemeRequestData{"g", 3, 7}));
    // Each of these differs from `base` in exactly one field: the case of the group key, the
    // index, then the loop index.
    for (const ThemeRequestData& other :
         {ThemeRequestData{"G", 3, 7}, ThemeRequestData{"g", 4, 7}, ThemeRequestData{"g", 3, -1}}) {
        EXPECT_NE(other, base);
        EXPECT_FALSE(seen.contains(other));
    }
}

TEST_F(ThemesQueueLoaderTest, RequestsEqualToALoadingOrQueuedOneAreIgnoredAndTheRestLoadInOrder) {
    // The head gets the slowest reply, so the order 10, 11, 12 below can't come from reply speed,
    // as it would be 10 last if all three were fetched side by side.
    ServeTheme(first, 10, std::chrono::milliseconds(200));
    ServeTheme(second, 11);
    ServeTheme(otherGroup, 12);

    loader.AddThemeToQueue(first);
    loader.AddThemeToQueue(first);  // the one loading
    loader.AddThemeToQueue(second);
    loader.AddThemeToQueue(second);  // a queued one
    loader.AddThemeToQueue(otherGroup);
    // Five adds leave three entries. The request being loaded stays at the front of the queue
    // until it is done, and it alone has a server path.
    EXPECT_THAT(loader.Queue(), ElementsAre(first, second, otherGroup));
    EXPECT_THAT(loader.ServerRequestPaths(), ElementsAre(Pair(0, PathOf(first))));

    StepUntilIdle();
    EXPECT_THAT(loaded, ElementsAre(10, 11, 12));
    // One fetch for each path shows that the repeated adds caused no second download.
    for (const ThemeRequestData& request : {first, second, otherGroup})
        EXPECT_EQ(RequestsFor(PathOf(request)).size(), 1u) << PathOf(request);
    EXPECT_THAT(loader.Queue(), IsEmpty());
    EXPECT_THAT(loader.ServerRequestPaths(), IsEmpty());
    // Each theme's pictures are asked for in its group.
    StepUntil([&] {
        // The loader can be idle before the pictures have been asked for, hence the extra wait.
        // The last path part is the theme key: 11 was served in group g and 12 in group h.
        return !RequestsFor("db/themegroup-id/g/mobile_illustration/11").empty() &&
               !RequestsFor("db/themegroup-id/h/mobile_illustration/12").empty();
    });
}

// A head that fails, whether its document is damaged or its theme is one the converters refuse, keeps its
// place: the request behind it waits, and the queue goes on once the head's document is mended.
TEST_F(ThemesQueueLoaderTest, AFailingHeadIsTriedAgainAndTheQueueGoesOnOnceItLoads) {
    struct Case {
        const char* fault;
        ThemeRequestData head, next;
        // Puts the faulty reply on the head's path; the test later replaces it there with a good
        // one.
        std::function<void(const std::string& path)> serveHead;
    };
    const Case cases[] = {
        // Base64 of a block that is no encrypted document.
        {"damaged", first, second,
         [&](const std::string& path) { ServeRaw(path, TestReply().Body("aGVsbG8gd29ybGQ=")); }},
        // A theme without a name.
        {"refused", otherGroup, ThemeRequestData{"h", 1, -1},
         [&](const std::string& path) { Serve(path, R"({"key": 10, "lang": "en", "levels": []})"); }},
    };
    // Both cases run on one loader, so each must end with an empty queue. Their paths don't
    // overlap, so the request counts below start from zero in the second case too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        loaded.clear();
        c.serveHead(PathOf(c.head));
        ServeTheme(c.next, 11);
        loader.AddThemeToQueue(c.head);
        loader.AddThemeToQueue(c.next);
        // A second request for the same path proves that the first try failed and that the head
        // was tried again.
        StepUntil([&] { return RequestsFor(PathOf(c.head)).size() >= 2; });
        EXPECT_THAT(loaded, IsEmpty());
        EXPECT_TRUE(loader.Loading());
        EXPECT_THAT(loader.Queue(), ElementsAre(c.head, c.next));
        EXPECT_TRUE(RequestsFor(PathOf(c.next)).empty());

        // The good document takes over the same path, so the next retry succeeds without the
        // request being queued again.
        ServeTheme(c.head, 10);
        StepUntilIdle();
        EXPECT_THAT(loaded, ElementsAre(10, 11));
    }
    // The log covers both cases, so this also shows that the damaged document adds no entry at the
    // Exception level.
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 1u) << "the refused theme, once while it repeats";
}

TEST_F(ThemesQueueLoaderTest, CancelWhileIdleOrDuringALoad) {
    // With nothing queued a cancel has to leave the loader idle and usable: the same loader takes
    // requests right below.
    loader.CancelLoading();
    EXPECT_FALSE(loader.Loading());
    EXPECT_THAT(loader.Queue(), IsEmpty());

    ServeTheme(first, 10, std::chrono::milliseconds(300));
    loader.AddThemeToQueue(first);
    loader.AddThemeToQueue(second);
    Step();
    loader.CancelLoading();
    EXPECT_FALSE(loader.Loading());
    EXPECT_THAT(loader.Queue(), IsEmpty());
    EXPECT_THAT(loader.ServerRequestPaths(), IsEmpty());
    // Thirty steps of 0.1 s make 3 s, ten times the delay of the reply, so a load that had
    // survived the cancel would have shown up in `loaded`.
    Steps(30, 0.1f);
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_TRUE(RequestsFor(PathOf(second)).empty());
}

TEST_F(ThemesQueueLoaderTest, ALoadStoppedByACancelLeavesTheLoopStartedAfterItAlone) {
    ServeTheme(first, 10, std::chrono::milliseconds(300));
    ServeTheme(otherGroup, 12, std::chrono::milliseconds(500));  // the same index in another group
    loader.AddThemeToQueue(first);
    Step();
    loader.CancelLoading();
    loader.AddThemeToQueue(otherGroup);

    // Runs past the 300 ms of the cancelled reply while the 500 ms one is still awaited.
    Steps(5, 0.1f);  // the stopped load has ended meanwhile
    EXPECT_TRUE(loader.Loading());
    EXPECT_THAT(loader.Queue(), ElementsAre(otherGroup));
    // Both requests have index 0, so a stopped load that cleared its path by index on ending would
    // remove the entry of the new one.
    EXPECT_THAT(loader.ServerRequestPaths(), ElementsAre(Pair(0, PathOf(otherGroup))));

    StepUntilIdle();
    EXPECT_THAT(loaded, ElementsAre(12));
}

}  // namespace
}  // namespace Client::Scripts::DataManger
