/*
 * Drives the order queue against a fake provider whose replies the tests give by hand, so a task
 * stays running exactly until a test ends it. Load and Save build a task and order it; the
 * provider's call list then shows what was started and in which order, and the results list shows
 * what the callbacks received. Time moves only when a test steps the application, which is how the
 * restart delays are measured. The tests cover slots, priorities, busy paths, folding of equal
 * loads, restarts, failures and cancelling.
 */
#include "data/order/OrderTask.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/order/LoadTaskKinds.h"
#include "data/order/SaveTaskKinds.h"
#include "data/order/testing/FakeProvider.h"
#include "engine/io/BinaryArchive.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"

namespace order_test {

// A record both JSON and the binary archive can carry, to see loads of one type but two forms fold.
struct Score {
    std::int32_t Points = 0;
    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Points", &Score::Points}}; }
};

// A loaded value that counts how often it was copied.
struct Counted {
    std::int32_t Points = 0;
    // Shared by all instances and never reset by the type itself, so a test has to zero it before
    // the part it measures.
    static inline int copies = 0;
    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Points", &Counted::Points}}; }

    Counted() = default;
    Counted(const Counted& other) : Points(other.Points) { ++copies; }
    // Moves are defaulted and leave the counter alone; only the copy constructor and copy
    // assignment raise it.
    Counted(Counted&&) = default;
    Counted& operator=(const Counted& other) {
        Points = other.Points;
        ++copies;
        return *this;
    }
    Counted& operator=(Counted&&) = default;
};

}  // namespace order_test

using order_test::Counted;
using order_test::Score;

// This specialisation has to stand before the first use of the archive type for Score, here the
// binary load task further down. Read must take the fields in the order Write puts them.
template <>
struct engine::io::ArchiveType<Score> {
    static constexpr std::string_view Name = "Test.Score";
    static void Write(ArchiveWriter& writer, const Score& score) { writer.Write(score.Points); }
    static void Read(ArchiveReader& reader, Score& score) { reader.Read(score.Points); }
};

namespace Orvanta::Core::DataManager {
namespace {

using ::testing::ElementsAre;
using testing::FakeProvider;
using ::testing::IsEmpty;

using Checker = LoadStringTaskInfo::CheckIfNeedsRestartDelegate;

class OrderTaskTest : public engine::testing::AppFixture {
  protected:
    // Calls the provider still holds are ended first, while the queue and the results list exist,
    // since the recording callbacks write into this fixture. The queue is released before the base
    // fixture is torn down.
    void TearDown() override {
        provider->CancelWaiting();
        queue.reset();
        AppFixture::TearDown();
    }

    // Records "<name>=<result>" for each result, "<none>" for the empty one.
    LoadStringTaskInfo::Callback Record(std::string name) {
        return [this, name](const std::optional<std::string>& result) {
            results.push_back(name + "=" + result.value_or("<none>"));
        };
    }

    // Orders a text load. Without a callback the result is recorded under the path. The one fake
    // provider serves every kind, so the kind decides only which provider's queue the task enters.
    OrderTaskInfoPtr Load(std::string path, std::int32_t priority = 0,
                          OrderTaskProvider kind = OrderTaskProvider::Files,
                          LoadStringTaskInfo::Callback callback = {}, Checker checker = {},
                          std::vector<float> delays = {}) {
        // The path is copied and not moved, because Record needs it in the same argument list and
        // the order of evaluation is not fixed.
        auto task =
            std::make_shared<LoadStringTaskInfo>(std::move(checker), std::move(delays), provider, kind, path,
                                                 callback ? std::move(callback) : Record(path), priority);
        queue->OrderTaskInfo(kind, task);
        return task;
    }

    void Save(std::string path, std::string subject, std::int32_t priority = 0) {
        auto task = std::make_shared<SaveStringTaskInfo>(
            provider, OrderTaskProvider::Files, path, subject,
            [this, path](bool saved) {
                results.push_back("saved " + path + "=" + (saved ? "true" : "false"));
            },
            priority);
        queue->OrderTaskInfo(OrderTaskProvider::Files, task);
    }

    // A checker that rejects the first `rejections` results it sees.
    static Checker RejectFirst(int rejections) {
        // The count sits behind a shared pointer so that copies of the checker go on counting
        // together. With two rejections, tries 1 and 2 give true, which asks for a restart, and
        // try 3 gives false.
        return [checks = std::make_shared<int>(0), rejections](const std::optional<std::string>&) {
            return ++*checks <= rejections;
        };
    }
    // A checker that rejects the empty text, as the content loaders' retrying loads do.
    static Checker RejectEmpty() {
        // Treats a missing result and an empty text alike: both ask for a restart.
        return [](const std::optional<std::string>& result) { return result.value_or("").empty(); };
    }

    // Counts the loads started for exactly this path, restarts included; saves are listed under
    // another word and are not counted.
    std::size_t CallsOf(const std::string& path) const {
        return std::ranges::count(provider->Calls(), "load " + path);
    }

    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::shared_ptr<OrderTask> queue = std::make_shared<OrderTask>();
    std::vector<std::string> results;
};

TEST_F(OrderTaskTest, EachProviderRunsItsNumberOfTasksAtOnce) {
    struct Case {
        OrderTaskProvider provider;
        std::size_t slots;
    };
    // Loads left running by one case do not disturb the next, because each provider has slots of
    // its own. The prefix keeps their paths apart.
    for (Case c : {Case{OrderTaskProvider::Files, 2}, Case{OrderTaskProvider::Server, 3},
                   Case{OrderTaskProvider::Resources, 2}, Case{OrderTaskProvider::StreamingAssets, 2},
                   Case{OrderTaskProvider::ServersAll, 3}}) {
        std::string prefix = std::string(ToString(c.provider)) + "/";
        // Orders one load more than there are slots. For Files, 0 and 1 start and 2 has to wait
        // until the reply to 0 frees a slot.
        for (std::size_t i = 0; i <= c.slots; ++i)
            Load(prefix + std::to_string(i), 0, c.provider);
        EXPECT_EQ(provider->Waiting(prefix + std::to_string(c.slots)), 0u) << ToString(c.provider);
        for (std::size_t i = 0; i < c.slots; ++i)
            EXPECT_EQ(provider->Waiting(prefix + std::to_string(i)), 1u) << ToString(c.provider);

        provider->Reply(prefix + "0", "done");
        EXPECT_EQ(provider->Waiting(prefix + std::to_string(c.slots)), 1u) << ToString(c.provider);
    }
}

TEST_F(OrderTaskTest, HigherPrioritiesStartFirstAndEqualOnesInOrder) {
    // The first two loads take both Files slots, so the four after them have to queue and can be
    // ordered by priority.
    Load("a");
    Load("b");
    Load("low", 1);
    Load("high", 5);
    Load("middle", 3);
    Load("middle2", 3);

    // Each reply frees one slot: "a" lets in "high" (5), "b" lets in "middle" (3), "high" lets in
    // "middle2", and "middle" lets in "low" (1).
    for (std::string ended : {"a", "b", "high", "middle", "middle2"})
        provider->Reply(ended, "x");

    EXPECT_THAT(provider->Calls(),
                ElementsAre("load a", "load b", "load high", "load middle", "load middle2", "load low"));
}

TEST_F(OrderTaskTest, ABusyPathHoldsBackTheProviderUntilItIsReleased) {
    Load("shared");
    Save("shared", "new", 10);  // waits for the load of its path
    Load("free");               // a slot is free, but the waiting save comes first
    EXPECT_THAT(provider->Calls(), ElementsAre("load shared"));

    provider->Reply("shared", "old");
    EXPECT_THAT(provider->Calls(),
                ElementsAre("load shared", "save shared new"));  // one start per end notice

    provider->ReplySave("shared", true);
    EXPECT_THAT(provider->Calls(), ElementsAre("load shared", "save shared new", "load free"));
    EXPECT_THAT(results, ElementsAre("shared=old", "saved shared=true"));
}

// Unlike equal loads, equal saves are not folded, since each carries its own content. The second
// starts when the first ends, and each callback gets the outcome of its own save.
TEST_F(OrderTaskTest, TwoSavesOfOnePathRunOneAfterTheOther) {
    Save("file", "first");
    Save("file", "second");
    EXPECT_THAT(provider->Calls(), ElementsAre("save file first"));
    provider->ReplySave("file", true);
    provider->ReplySave("file", false);
    EXPECT_THAT(results, ElementsAre("saved file=true", "saved file=false"));
}

TEST_F(OrderTaskTest, AnEqualLoadIsFoldedWhileWaitingOrRunning) {
    // Fills both slots so that the loads of "doc" meet while the first of them is still waiting.
    Load("busy1");
    Load("busy2");
    Load("doc", 1, OrderTaskProvider::Files, Record("first"));
    Load("doc", 7, OrderTaskProvider::Files, Record("second"));  // folded while waiting; keeps priority 1
    Load("other", 2);
    // Had the folded order raised "doc" to priority 7, it would start here ahead of "other", which
    // has 2.
    provider->Reply("busy1", "x");  // "other" has the higher priority
    EXPECT_EQ(CallsOf("doc"), 0u);
    provider->Reply("busy2", "x");
    Load("doc", 0, OrderTaskProvider::Files, Record("third"));  // folded while running
    provider->Reply("doc", "content");

    EXPECT_EQ(CallsOf("doc"), 1u);
    EXPECT_THAT(results,
                ElementsAre("busy1=x", "busy2=x", "first=content", "second=content", "third=content"));
}

TEST_F(OrderTaskTest, LoadsOfOneTypeInTwoFormsAreOneTask) {
    std::vector<int> points;
    auto record = [&](const std::optional<Score>& score) { points.push_back(score ? score->Points : -1); };
    // The form plays no part in whether two loads are equal: provider, path and result type agree,
    // so the binary load joins the JSON one and a single JSON reply answers both.
    queue->OrderTaskInfo(OrderTaskProvider::Files, std::make_shared<LoadJsonTaskInfo<Score>>(
                                                       nullptr, std::vector<float>(), provider,
                                                       OrderTaskProvider::Files, "score", record, 0));
    queue->OrderTaskInfo(OrderTaskProvider::Files, std::make_shared<LoadBinaryTaskInfo<Score>>(
                                                       nullptr, std::vector<float>(), provider,
                                                       OrderTaskProvider::Files, "score", record, 0));
    Load("score");  // another result type: a task of its own, held back by the busy path
    provider->Reply("score", R"({"Points":42})");

    EXPECT_THAT(points, ElementsAre(42, 42));
    // One call served both Score loads; the second is the text load, started once the reply had
    // released the path.
    EXPECT_EQ(CallsOf("score"), 2u);
}

// The result travels to a lone requester without a copy; requesters that joined share it, one copy each but
// the last.
TEST_F(OrderTaskTest, ALoadsResultIsMovedToItsRequesterAndCopiedOnlyForThoseThatJoined) {
    for (int requesters : {1, 3}) {
        SCOPED_TRACE(requesters);
        std::vector<int> points;
        // Takes the result by value, so a result handed over by move arrives without a copy and
        // the counter shows only the copies made for sharing.
        auto record = [&](std::optional<Counted> counted) {
            points.push_back(counted ? counted->Points : -1);
        };
        for (int i = 0; i < requesters; ++i)
            queue->OrderTaskInfo(
                OrderTaskProvider::Files,
                std::make_shared<LoadJsonTaskInfo<Counted>>(nullptr, std::vector<float>(), provider,
                                                            OrderTaskProvider::Files, "counted", record, 0));
        // Reset after ordering, so that only the delivery is measured. Three requesters give two
        // copies, a lone one none.
        Counted::copies = 0;
        provider->Reply("counted", R"({"Points":7})");

        EXPECT_EQ(points, std::vector<int>(requesters, 7));
        EXPECT_EQ(Counted::copies, requesters - 1);
    }
}

// A load that is delivering its result must no longer accept joiners: an order placed from inside
// the callback would otherwise attach to a task that is about to end.
TEST_F(OrderTaskTest, AnEqualLoadOrderedByAResultCallbackGetsATaskOfItsOwn) {
    bool reordered = false;
    Load("doc", 0, OrderTaskProvider::Files, [&](const std::optional<std::string>& result) {
        results.push_back("first=" + result.value_or("<none>"));
        // Limits this callback to a single further order, however often it is called.
        if (!reordered) {
            reordered = true;
            Load("doc", 0, OrderTaskProvider::Files, Record("again"));
        }
    });
    provider->Reply("doc", "v1");
    EXPECT_EQ(CallsOf("doc"), 2u);  // started once the first had ended
    provider->Reply("doc", "v2");
    EXPECT_THAT(results, ElementsAre("first=v1", "again=v2"));
}

TEST_F(OrderTaskTest, ARestartWaitsItsDelaysOnTheQuarterSecondTick) {
    // Tries 1 to 3 are rejected and try 4 is accepted, which needs three waits from a list of two
    // delays.
    Load("doc", 0, OrderTaskProvider::Files, {}, RejectFirst(3), {1.0f, 0.5f});

    auto stepsUntilCalled = [&](std::size_t calls) {
        int steps = 0;
        // The bound of 20 steps makes a restart that never comes fail the comparison instead of
        // looping forever.
        while (CallsOf("doc") < calls && steps < 20) {
            Step(0.25f);
            ++steps;
        }
        return steps;
    };
    provider->Reply("doc", "rejected");
    EXPECT_EQ(stepsUntilCalled(2), 4);  // 1.0 s: 0.75, 0.5, 0.25, then 0 is due
    provider->Reply("doc", "rejected");
    EXPECT_EQ(stepsUntilCalled(3), 2);
    provider->Reply("doc", "rejected");
    EXPECT_EQ(stepsUntilCalled(4), 2);  // the last delay repeats
    provider->Reply("doc", "accepted");
    // Rejected results do not reach the callback; only the accepted one is recorded.
    EXPECT_THAT(results, ElementsAre("doc=accepted"));
}

TEST_F(OrderTaskTest, ARestartWithoutDelayWaitsForTheNextTick) {
    // No delays and a delay of zero must behave alike. The list sizes 0 and 1 give the paths
    // "doc0" and "doc1".
    for (std::vector<float> delays : {std::vector<float>{}, std::vector<float>{0.0f}}) {
        std::string path = "doc" + std::to_string(delays.size());
        provider->AnswerAtOnce(path, "content");
        Load(path, 0, OrderTaskProvider::Files, {}, RejectFirst(2), delays);
        // The provider answers inside the order, so a restart made on the spot would already show
        // as a second call here.
        EXPECT_EQ(CallsOf(path), 1u);
        Step(0.25f);
        EXPECT_EQ(CallsOf(path), 2u);
        Step(0.25f);
        EXPECT_EQ(CallsOf(path), 3u);
        Step(0.25f);
        // The third try was accepted, so a further tick must not start a fourth.
        EXPECT_EQ(CallsOf(path), 3u);
    }
    EXPECT_THAT(results, ElementsAre("doc0=content", "doc1=content"));
}

TEST_F(OrderTaskTest, ADelayOfAFractionOfATickTakesWholeTicks) {
    // After the first tick 0.05 s of the 0.3 s remain, so the load is not due until the second
    // tick, at 0.5 s.
    Load("doc", 0, OrderTaskProvider::Files, {}, RejectFirst(1), {0.3f});
    provider->Reply("doc", "rejected");
    Step(0.25f);
    EXPECT_EQ(CallsOf("doc"), 1u);
    Step(0.25f);
    EXPECT_EQ(CallsOf("doc"), 2u);
}

TEST_F(OrderTaskTest, AnOrderForAParkedLoadQueuesItAtOnceWithBothCallbacks) {
    // This checker rejects tries 1 and 2. The first rejection parks the load for 1 s, and the
    // order that follows must not wait for that.
    Load("doc", 0, OrderTaskProvider::Files, Record("first"), RejectFirst(2), {1.0f});
    provider->Reply("doc", "rejected");
    Load("doc", 0, OrderTaskProvider::Files, Record("second"), RejectFirst(1), {1.0f});  // sees tries 2 and 3
    EXPECT_EQ(CallsOf("doc"), 2u);

    // Parked again: the tick must count it down once per quarter second, not once per order that emptied the
    // parked set.
    provider->Reply("doc", "rejected");
    Steps(3, 0.25f);
    EXPECT_EQ(CallsOf("doc"), 2u);
    Step(0.25f);
    EXPECT_EQ(CallsOf("doc"), 3u);
    // Both checkers accept try 3. The second one does so only because it was also asked about try
    // 2; had it been skipped then, this would be its first result and it would reject it.
    provider->Reply("doc", "good");
    EXPECT_THAT(results, ElementsAre("first=good", "second=good"));
}

// A requester without a checker accepts whatever the next try brings, even an empty text, and
// leaves the task. The requester with a checker stays in it and is parked for the next try.
TEST_F(OrderTaskTest, ASinglePassLoadJoiningARetryingOneGetsTheNextOutcomeAndTheRetriesGoOn) {
    Load("doc", 0, OrderTaskProvider::Files, Record("retrying"), RejectEmpty(), {1.0f});
    Load("doc", 0, OrderTaskProvider::Files, Record("joined running"));
    provider->Reply("doc", "");  // the try that was running when it joined
    EXPECT_THAT(results, ElementsAre("joined running="));

    Load("doc", 0, OrderTaskProvider::Files, Record("joined parked"));  // queued again at once
    EXPECT_EQ(CallsOf("doc"), 2u);
    provider->Reply("doc", "");
    EXPECT_THAT(results, ElementsAre("joined running=", "joined parked="));

    // The retrying load keeps its own delay: the single-pass joiners changed none.
    Steps(3, 0.25f);
    EXPECT_EQ(CallsOf("doc"), 2u);
    Step(0.25f);
    EXPECT_EQ(CallsOf("doc"), 3u);
    provider->Reply("doc", "good");
    // Each requester is answered once: the two joiners with the empty text of their try, the
    // retrying one with the first text its checker accepts.
    EXPECT_THAT(results, ElementsAre("joined running=", "joined parked=", "retrying=good"));
}

// The reverse case: the running load had neither checker nor delays. The joiner brings both, so
// after the empty reply only the first requester is done and the restart comes after 0.5 s, two
// ticks.
TEST_F(OrderTaskTest, ARetryingLoadJoiningASinglePassOneMakesItRetryWithItsDelays) {
    Load("doc", 0, OrderTaskProvider::Files, Record("single"));
    Load("doc", 0, OrderTaskProvider::Files, Record("retrying"), RejectEmpty(), {0.5f});
    provider->Reply("doc", "");
    EXPECT_THAT(results, ElementsAre("single="));
    Steps(2, 0.25f);
    EXPECT_EQ(CallsOf("doc"), 2u);
    provider->Reply("doc", "good");
    EXPECT_THAT(results, ElementsAre("single=", "retrying=good"));
}

TEST_F(OrderTaskTest, AFailingLoadEndsWithTheEmptyResultAndFreesItsSlot) {
    engine::ScopedLogCapture log;
    // Makes the provider throw from the call itself, for the load and the save of this path alike,
    // whereas "faults" is accepted first and fails later.
    provider->ThrowOnCall("throws");
    Load("throws");
    Save("throws", "data");
    Load("faults");
    // Files has two slots and two tasks have failed by now. If a failure kept its slot or its
    // path, neither "faults" nor this load would start and the replies below would find nothing
    // waiting.
    Load("next");
    provider->Fail("faults", std::make_exception_ptr(std::runtime_error("broken")));
    provider->Reply("next", "fine");

    EXPECT_THAT(results, ElementsAre("throws=<none>", "saved throws=false", "faults=<none>", "next=fine"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "the provider failed on throws"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "broken"));
}

TEST_F(OrderTaskTest, AThrowingCallbackIsLoggedAndTheTaskStillEnds) {
    engine::ScopedLogCapture log;
    Load("doc", 0, OrderTaskProvider::Files,
         [](const std::optional<std::string>&) { throw std::runtime_error("callback broke"); });
    Load("doc", 0, OrderTaskProvider::Files, Record("after"));  // folded: still called
    Load("a");
    // "doc" and "a" hold both slots, so "b" can start only if "doc" ends properly in spite of its
    // throwing callback.
    Load("b");
    provider->Reply("doc", "content");
    provider->Reply("a", "x");

    EXPECT_THAT(results, ElementsAre("after=content", "a=x"));
    EXPECT_EQ(provider->Waiting("b"), 1u);  // the slot of "doc" was given back
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "callback broke"));
}

TEST_F(OrderTaskTest, CancellingAWaitingLoadNeverCallsTheProvider) {
    Load("a");
    Load("b");
    Load("c");
    queue->CancelTask<std::string>(OrderTaskProvider::Files, "c");
    // The requester hears of the cancelling at once, through the empty result, without the
    // provider having been called.
    EXPECT_THAT(results, ElementsAre("c=<none>"));
    // Frees a slot that "c" would have taken had it stayed in the queue.
    provider->Reply("a", "x");
    EXPECT_EQ(CallsOf("c"), 0u);
}

TEST_F(OrderTaskTest, CancellingARunningLoadFreesItsSlotAndDropsItsLaterResult) {
    Load("a");
    Load("b");
    Load("c");
    queue->CancelTask<std::string>(OrderTaskProvider::Files, "a");
    EXPECT_THAT(results, ElementsAre("a=<none>"));
    // The slot is handed on during the cancelling itself, although the provider has not yet
    // answered for "a".
    EXPECT_EQ(CallsOf("c"), 1u);
    // The provider's own answer still comes later. It must neither call the callback a second time
    // nor disturb the load now using the slot.
    provider->Reply("a", "late");
    EXPECT_THAT(results, ElementsAre("a=<none>"));
}

TEST_F(OrderTaskTest, CancellingAParkedLoadEndsItsWait) {
    Load("doc", 0, OrderTaskProvider::Files, {}, RejectFirst(5), {1.0f});
    provider->Reply("doc", "rejected");
    queue->CancelTask<std::string>(OrderTaskProvider::Files, "doc");
    // Eight ticks are 2 s, twice the delay, so a restart that was still pending would show as a
    // second call.
    Steps(8, 0.25f);
    EXPECT_EQ(CallsOf("doc"), 1u);
    EXPECT_THAT(results, ElementsAre("doc=<none>"));
}

// Each of the three calls misses the held load in one respect only: the result type, the provider,
// or the path. All three have to match for a load to be cancelled.
TEST_F(OrderTaskTest, CancellingSomethingNotHeldDoesNothing) {
    Load("doc");
    queue->CancelTask<Provider::Bytes>(OrderTaskProvider::Files, "doc");
    queue->CancelTask<std::string>(OrderTaskProvider::Server, "doc");
    queue->CancelTask<std::string>(OrderTaskProvider::Files, "other");
    provider->Reply("doc", "x");
    EXPECT_THAT(results, ElementsAre("doc=x"));
}

// The reply arrives while the queue is still starting the task, so ending a task has to work from
// within the order. Afterwards nothing of the first load may remain for the second to join.
TEST_F(OrderTaskTest, AProviderThatAnswersAtOnceCallsBackInsideTheOrder) {
    provider->AnswerAtOnce("doc", "now");
    Load("doc");
    EXPECT_THAT(results, ElementsAre("doc=now"));
    Load("doc");  // the first has ended: a new task
    EXPECT_EQ(CallsOf("doc"), 2u);
}

}  // namespace
}  // namespace Orvanta::Core::DataManager
