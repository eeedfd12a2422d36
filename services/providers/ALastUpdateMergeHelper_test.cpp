/*
 * Exercises a helper that remembers one request path per key and stops a registered request when
 * its key is registered again or when everything is cancelled. The helper starts no requests
 * itself: a test registers a key with a path and then loads that path through the levels provider
 * which the helper also holds. Registration comes first, because it stops what is already running
 * for the key. A stopped request shows up as the answer 0, a finished one as the number its
 * document holds.
 */
#include "services/providers/ALastUpdateMergeHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "Levels.pb.h"
#include "data/crypto/AESHelper.h"
#include "services/providers/testing/ContentServerFixture.h"

namespace Client::Scripts::DataManger {
namespace {

using Client::DataManger::AppDataProvider::LevelsDataProvider;
using engine::net::testing::TestReply;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Localizations::SystemLanguageOrvanta;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// A helper that registers requests and shows its registry.
class RegisteringHelper final : public ALastUpdateMergeHelper<com::orvanta::quintavo::ThemeData> {
  public:
    explicit RegisteringHelper(
        std::shared_ptr<Client::DataManger::AppDataProvider::LevelsDataProvider> levels)
        : ALastUpdateMergeHelper(std::move(levels)) {}
    using ALastUpdateMergeHelper::CurrentLanguage;
    using ALastUpdateMergeHelper::GroupKey;
    using ALastUpdateMergeHelper::RemoveAndCancelDuplicateIfRequired;
    using ALastUpdateMergeHelper::ServerRequestPaths;
};

class LastUpdateMergeHelperTest : public Client::DataManger::AppDataProvider::testing::ContentServerFixture {
  protected:
    // The two documents hold different numbers, 3 and 4, so an awaited answer also tells which
    // request it belongs to.
    LastUpdateMergeHelperTest() {
        // Slow answers, so that a request is still running when the helper stops it.
        for (auto [path, number] : {std::pair{"db/slow/a", "3"}, std::pair{"db/slow/b", "4"}})
            ServeRaw(path,
                     TestReply().Body(AESHelper::EncryptTheme(number)).Delay(std::chrono::milliseconds(300)));
    }

    // A request whose answer is the number its document holds; 0 when none came.
    engine::Task<std::int32_t> Request(const std::string& path) {
        return levels->LoadMaxCountFromServerAsync(path, nullptr);
    }

    std::shared_ptr<LevelsDataProvider> levels = std::make_shared<LevelsDataProvider>(
        std::make_shared<Client::DataManger::AppDataProvider::testing::FixedGroupKeys>(), headers);
    // Declared after the provider because members are built in the order of declaration and this
    // initializer reads it. Sharing that one provider lets the helper reach the requests the tests
    // start.
    RegisteringHelper helper{levels};
};

TEST_F(LastUpdateMergeHelperTest, ANewPathForAKeyStopsTheOlderRequest) {
    helper.RemoveAndCancelDuplicateIfRequired(7, "db/slow/a");
    engine::Task<std::int32_t> older = Request("db/slow/a");
    // Key 7 moves from the first path to the second here. The second path has no request yet, so
    // only the older one can be stopped.
    helper.RemoveAndCancelDuplicateIfRequired(7, "db/slow/b");
    engine::Task<std::int32_t> newer = Request("db/slow/b");

    Step();  // a waiter checks once per frame; the slow answer is far off
    EXPECT_TRUE(older.IsCompleted()) << "the older waiter ends without its answer";
    EXPECT_EQ(Await(older), 0);
    EXPECT_EQ(Await(newer), 4);
    EXPECT_THAT(helper.ServerRequestPaths, ElementsAre(Pair(7, "db/slow/b")));
}

TEST_F(LastUpdateMergeHelperTest, TheSamePathAgainStopsItsRunningRequestBeforeTheNewOne) {
    helper.RemoveAndCancelDuplicateIfRequired(7, "db/slow/a");
    engine::Task<std::int32_t> older = Request("db/slow/a");
    // Both requests use one path, so the order matters: the stop hits what runs at this moment,
    // and the request started on the next line still brings its 3.
    helper.RemoveAndCancelDuplicateIfRequired(7, "db/slow/a");
    engine::Task<std::int32_t> newer = Request("db/slow/a");

    Step();
    EXPECT_TRUE(older.IsCompleted());
    EXPECT_EQ(Await(older), 0);
    EXPECT_EQ(Await(newer), 3) << "the new request runs on its own";
    EXPECT_THAT(helper.ServerRequestPaths, ElementsAre(Pair(7, "db/slow/a")));
}

TEST_F(LastUpdateMergeHelperTest, OtherKeysAreLeftAlone) {
    helper.RemoveAndCancelDuplicateIfRequired(1, "db/slow/a");
    engine::Task<std::int32_t> first = Request("db/slow/a");
    helper.RemoveAndCancelDuplicateIfRequired(2, "db/slow/b");
    // No frame has run since the second registration, so this check alone proves little; the 3
    // awaited next does, as a stopped request would give 0.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Await(first), 3);
    EXPECT_THAT(helper.ServerRequestPaths, ElementsAre(Pair(1, "db/slow/a"), Pair(2, "db/slow/b")));
}

TEST_F(LastUpdateMergeHelperTest, CancelLoadingStopsEveryRegisteredRequestAndEmptiesTheRegistry) {
    helper.CancelLoading();  // an empty registry: nothing happens
    EXPECT_THAT(helper.ServerRequestPaths, IsEmpty());

    helper.RemoveAndCancelDuplicateIfRequired(1, "db/slow/a");
    helper.RemoveAndCancelDuplicateIfRequired(2, "db/slow/b");
    Serve("db/max", "9");  // served before it is asked for, so the request cannot find it missing
    engine::Task<std::int32_t> first = Request("db/slow/a");
    engine::Task<std::int32_t> second = Request("db/slow/b");
    engine::Task<std::int32_t> unregistered = Request("db/max");  // not the helper's: keeps running
    helper.CancelLoading();
    Step();

    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Await(first), 0);
    EXPECT_EQ(Await(second), 0);
    // This path was never registered, so the 9 arrives although the cancel ran while it was
    // loading.
    EXPECT_EQ(Await(unregistered), 9);
    EXPECT_THAT(helper.ServerRequestPaths, IsEmpty());
}

TEST_F(LastUpdateMergeHelperTest, UpdateParamsKeepsTheLanguageAndGroup) {
    helper.UpdateParams(SystemLanguageOrvanta::Russian, "RU_Balanced_2");
    EXPECT_EQ(helper.CurrentLanguage, SystemLanguageOrvanta::Russian);
    EXPECT_EQ(helper.GroupKey, "RU_Balanced_2");
}

}  // namespace
}  // namespace Client::Scripts::DataManger
