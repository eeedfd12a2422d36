#include "sdks/firebase/FirebasePerformance.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "sdks/firebase/PerformanceControl.h"

namespace sdks::firebase {
namespace {

class FirebasePerformanceTest : public engine::testing::AppFixture {
  protected:
    FirebasePerformance& performance = FirebasePerformance::getInstance();
    PerformanceControl& control = PerformanceControl::Current();
};

TEST_F(FirebasePerformanceTest, AStoppedTraceKeepsItsTimeMetricsAndAttributes) {
    auto trace = performance.newTrace("level_load");
    trace->incrementMetric("ignored_before_start", 1);
    trace->start();
    trace->incrementMetric("cells", 5);
    trace->incrementMetric("cells", 2);
    trace->putAttribute("theme", "forest");
    trace->putAttribute("mode", "daily");
    trace->removeAttribute("mode");
    Steps(30);
    trace->stop();
    trace->stop();

    ASSERT_EQ(control.Traces().size(), 1u);
    const TraceRecord& record = control.Traces()[0];
    EXPECT_EQ(record.name, "level_load");
    EXPECT_NEAR(record.seconds, 0.5, 1e-3);
    EXPECT_EQ(record.metrics, (std::map<std::string, std::int64_t, std::less<>>{{"cells", 7}}));
    EXPECT_EQ(record.attributes, (std::map<std::string, std::string, std::less<>>{{"theme", "forest"}}));
}

TEST_F(FirebasePerformanceTest, NothingIsRecordedWhileCollectionIsOff) {
    performance.setPerformanceCollectionEnabled(false);
    auto trace = performance.newTrace("t");
    trace->start();
    trace->stop();
    EXPECT_FALSE(control.CollectionEnabled());
    EXPECT_TRUE(control.Traces().empty());
}

}  // namespace
}  // namespace sdks::firebase
