/*
 * Checks the walk over the observer list through both forms of AObservable, with and without a
 * value. Views append their names to a shared log, which shows who was called and in what order. A
 * hook on each view lets a test change the list or throw from inside an update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/AObservable.h"
#include "engine/errors/Errors.h"

namespace Orvanta::Core::Tools::Observing {
namespace {

using Log = std::vector<std::string>;

// Makes the update callable from the tests; it is protected in the form without a value, but
// public in the form that Score uses.
class Counter : public AObservable<> {
  public:
    using AObservable::UpdateObservers;
};

class Score : public AObservable<int> {};

struct View : IObserver<>, IObserver<int> {
    View(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void UpdateView() override {
        log.push_back(name);
        // The name is logged before the hook runs, so a view whose hook throws still appears in
        // the log.
        if (onUpdate)
            onUpdate();
    }
    void UpdateView(const int& type) override { log.push_back(name + ":" + std::to_string(type)); }

    Log& log;
    std::string name;
    std::function<void()> onUpdate;
};

class ObservableTest : public ::testing::Test {
  protected:
    // Declared before the views because they keep a reference to it.
    Log log;
    View a{log, "a"};
    View b{log, "b"};
    View c{log, "c"};
    Counter counter;
};

TEST_F(ObservableTest, UpdatesEntriesInListOrderSkippingNullOnes) {
    counter.AddObserver(&a);
    counter.AddObserver(nullptr);
    counter.AddObserver(&b);
    counter.AddObserver(&a);
    counter.UpdateObservers();
    EXPECT_EQ(log, (Log{"a", "b", "a"}));

    log.clear();
    // The list a, null, b, a becomes null, b, a, so the next update logs b before a.
    counter.RemoveObserver(&a);
    EXPECT_TRUE(counter.ContainsObserver(&a)) << "only the first entry goes";
    EXPECT_FALSE(counter.ContainsObserver(&c));
    // Removing an observer that isn't listed leaves the list as it was.
    counter.RemoveObserver(&c);
    counter.UpdateObservers();
    EXPECT_EQ(log, (Log{"b", "a"}));
}

TEST_F(ObservableTest, PassesTheValue) {
    Score score;
    score.AddObserver(&a);
    score.AddObserver(&b);
    score.UpdateObservers(42);
    EXPECT_EQ(log, (Log{"a:42", "b:42"}));
}

TEST(ObservableChangeTest, ChangingTheListDuringAnUpdateFailsAfterThatCall) {
    struct Case {
        const char* name;
        std::function<void(Counter&, View& self, View& next)> change;
    };
    const std::vector<Case> cases = {
        {"removes itself", [](Counter& counter, View& self, View&) { counter.RemoveObserver(&self); }},
        {"removes the next one", [](Counter& counter, View&, View& next) { counter.RemoveObserver(&next); }},
        {"adds one", [](Counter& counter, View& self, View&) { counter.AddObserver(&self); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        View first{log, "first"};
        View changing{log, "changing"};
        View next{log, "next"};
        Counter counter;
        counter.AddObserver(&first);
        counter.AddObserver(&changing);
        counter.AddObserver(&next);
        changing.onUpdate = [&] { c.change(counter, changing, next); };
        // Three additions bring the list's version to 3 and the hook's change makes it 4. The walk
        // compares versions right after each call, so it throws before reaching the third view,
        // whichever change was made.
        EXPECT_THROW(counter.UpdateObservers(), engine::InvalidOperationError);
        EXPECT_EQ(log, (Log{"first", "changing"}));
    }
}

TEST_F(ObservableTest, ChangeByTheLastObserverStillFails) {
    counter.AddObserver(&a);
    // The removal empties the list, so the loop would end by itself. The error still comes because
    // the version is compared inside the loop body, before the size is tested again; a check at
    // the start of the next round would miss this case.
    a.onUpdate = [&] { counter.RemoveObserver(&a); };
    EXPECT_THROW(counter.UpdateObservers(), engine::InvalidOperationError);
}

TEST_F(ObservableTest, FailingObserverStopsTheUpdate) {
    counter.AddObserver(&a);
    counter.AddObserver(&b);
    // The walk catches nothing, so the view's own exception reaches the caller and b is not
    // called.
    a.onUpdate = [] { throw std::runtime_error("view failed"); };
    EXPECT_THROW(counter.UpdateObservers(), std::runtime_error);
    EXPECT_EQ(log, (Log{"a"}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Observing
