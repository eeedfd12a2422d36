#include "data/providers/SaveQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::DataManager::Provider {
namespace {

using ::testing::ElementsAre;

// A write that records what it was given and holds the worker until released; "refused" is refused and
// "broken" throws.
class GatedWrites {
  public:
    SaveQueue::Write Write() {
        return [this](const std::string& path, const std::string& content) {
            std::unique_lock lock(_mutex);
            ++_entered;
            _opened.notify_all();
            _opened.wait(lock, [this] { return _open; });
            _written.push_back(path + "=" + content);
            if (content == "broken")
                throw std::runtime_error("no room");
            return content != "refused";
        };
    }
    // Blocks until a write has started, so that what is saved next waits behind it.
    void AwaitStarted() {
        std::unique_lock lock(_mutex);
        _opened.wait(lock, [this] { return _entered > 0; });
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _opened.notify_all();
    }
    std::vector<std::string> Written() {
        std::lock_guard lock(_mutex);
        return _written;
    }

  private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
    int _entered = 0;
    std::vector<std::string> _written;
};

class SaveQueueTest : public engine::testing::AppFixture {
  protected:
    // The outcome of a save, seen by its continuation: "true", "false" or the error's text, and whether it
    // ran on the main thread.
    struct Outcome {
        std::string result;
        bool onMainThread = false;
    };

    std::shared_ptr<Outcome> Watch(engine::Task<bool> task) {
        auto outcome = std::make_shared<Outcome>();
        task.OnCompleted([task, outcome, main = std::this_thread::get_id()] {
            outcome->onMainThread = std::this_thread::get_id() == main;
            try {
                outcome->result = task.GetResult() ? "true" : "false";
            } catch (const std::exception& error) {
                outcome->result = error.what();
            }
        });
        return outcome;
    }

    void Finish(const std::vector<std::shared_ptr<Outcome>>& outcomes) {
        StepUntil([&] {
            for (const auto& outcome : outcomes)
                if (outcome->result.empty())
                    return false;
            return !queue->Busy();
        });
    }

    GatedWrites writes;
    std::shared_ptr<SaveQueue> queue = std::make_shared<SaveQueue>(writes.Write());
};

TEST_F(SaveQueueTest, SavesOfAPathLandInOrderAndAWaitingSaveIsReplacedByANewerOne) {
    auto first = Watch(queue->Save("a", "1"));
    writes.AwaitStarted();
    auto second = Watch(queue->Save("a", "2"));
    auto third = Watch(queue->Save("a", "3"));
    // Nothing is written within the call, and a load sees the newest content.
    EXPECT_TRUE(first->result.empty());
    ASSERT_TRUE(queue->LatestContent("a"));
    EXPECT_EQ(*queue->LatestContent("a"), "3");
    EXPECT_EQ(queue->LatestContent("b"), nullptr);

    writes.Open();
    Finish({first, second, third});
    EXPECT_THAT(writes.Written(), ElementsAre("a=1", "a=3"));
    for (const auto& outcome : {first, second, third}) {
        EXPECT_EQ(outcome->result, "true");
        EXPECT_TRUE(outcome->onMainThread);
    }
    EXPECT_EQ(queue->LatestContent("a"), nullptr);
}

TEST_F(SaveQueueTest, EachCallerGetsTheRealOutcomeOfTheWriteThatCarriedItsContent) {
    auto written = Watch(queue->Save("a", "1"));
    writes.AwaitStarted();
    auto replaced = Watch(queue->Save("a", "2"));
    auto broken = Watch(queue->Save("a", "broken"));
    auto refused = Watch(queue->Save("b", "refused"));
    writes.Open();
    Finish({written, replaced, broken, refused});

    EXPECT_EQ(written->result, "true");
    EXPECT_EQ(replaced->result, "no room");
    EXPECT_EQ(broken->result, "no room");
    EXPECT_EQ(refused->result, "false");

    // A later save of the path is written again.
    auto later = Watch(queue->Save("a", "4"));
    Finish({later});
    EXPECT_EQ(later->result, "true");
    EXPECT_EQ(writes.Written().back(), "a=4");
}

// The App's workers finish their work when it ends, so a save still waiting when the game quits is written.
TEST_F(SaveQueueTest, SavesWaitingWhenTheAppEndsAreWritten) {
    queue->Save("a", "1").Forget();
    writes.AwaitStarted();
    queue->Save("a", "2").Forget();
    writes.Open();
    app.reset();
    EXPECT_THAT(writes.Written(), ElementsAre("a=1", "a=2"));
}

}  // namespace
}  // namespace Orvanta::Core::DataManager::Provider
