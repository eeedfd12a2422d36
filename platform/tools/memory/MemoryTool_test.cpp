/*
 * Tests the memory tool at three levels: the checker alone, fed with scripted samples; the real
 * figures of the running process; and the assembled canvas, worked through its buttons. Time
 * passes only through the fixture's steps of a sixtieth of a second, which the checker sees as
 * engine time, so the interval test does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/Text.h"
#include "platform/tools/memory/DebugMemoryTab.h"
#include "platform/tools/memory/MemoryChecker.h"
#include "platform/tools/memory/MemoryToolCanvas.h"
#include "platform/tools/memory/MemoryUsage.h"
#include "platform/tools/testing/SaveRender.h"

namespace Orvanta::MemoryTool::Scripts {
namespace {

using Check::MemoryInfo;

class MemoryToolTest : public engine::testing::AppFixture {};

// Samples the checker takes, one per check, from a list the test fills.
struct Samples {
    std::vector<MemoryInfo> queued;
    size_t next = 0;
    // The returned function points back at this object, so the object must outlive the checker.
    // at() throws when the checker samples more often than the test has queued, which turns an
    // extra sample into a failure.
    MemoryChecker::Sampler Sampler() {
        return [this] { return queued.at(next++); };
    }
};

TEST_F(MemoryToolTest, TheFirstCheckReportsAndLaterOnesReportThePeaksOncePerInterval) {
    // One entry for each of the five checks below. The second has the highest first figure and the
    // third the highest other two, so the expected peaks {30, 120, 7} equal no single sample.
    Samples samples{{{10, 100, 5}, {30, 90, 5}, {20, 120, 7}, {15, 80, 6}, {12, 81, 4}}};
    MemoryChecker checker(1, samples.Sampler());
    MemoryInfo current;

    EXPECT_TRUE(checker.Check(current));
    EXPECT_EQ(current, (MemoryInfo{10, 100, 5}));
    Steps(20);  // a third of a second
    EXPECT_FALSE(checker.Check(current));
    EXPECT_EQ(current, (MemoryInfo{30, 90, 5})) << "the sample itself until the interval has passed";
    Steps(20);
    EXPECT_FALSE(checker.Check(current));
    // 20 + 20 + 21 = 61 steps, just over a second; the extra step keeps rounding in the float
    // comparison from deciding the result.
    Steps(21);  // past one second since the first report
    EXPECT_TRUE(checker.Check(current));
    EXPECT_EQ(current, (MemoryInfo{30, 120, 7})) << "the peak of each figure since the last report";
    Steps(70);
    // Each figure of the last sample is below the earlier peaks, so peaks kept past the report
    // would show here as {30, 120, 7}.
    EXPECT_TRUE(checker.Check(current));
    EXPECT_EQ(current, (MemoryInfo{12, 81, 4})) << "the peaks start afresh after a report";
}

TEST_F(MemoryToolTest, TheProcessFiguresAreInMebibytes) {
    const MemoryInfo now = MemoryInfo::Sample();
    EXPECT_GT(now.Engine, 0);
    EXPECT_GE(now.Engine, now.Managed) << "the heap in use lies in the resident memory";
    // 1 << 20 mebibytes is a tebibyte. A figure left in bytes would break this limit from 1 MiB of
    // resident memory upwards.
    EXPECT_LT(now.Engine, 1 << 20);
}

// The canvas starts hidden; shown, its memory line opens the tab, whose buttons work; the tab and the open
// canvas are drawn for a person to look at.
TEST_F(MemoryToolTest, TheToolStartsHiddenAndItsLineOpensTheTab) {
    // The display, the canvas and the saved picture share one size.
    engine::ui::Display::SetSize({540, 960});
    MemoryToolCanvas& tool = MemoryToolCanvas::Create(540, 960);
    EXPECT_FALSE(tool.GetGameObject().ActiveSelf());
    // The argument includes inactive objects in the search; the tab and the canvas are both
    // inactive at this point.
    auto* tab = tool.GetGameObject().GetComponentInChildren<DebugMemoryTab>(true);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->GetGameObject().ActiveSelf());

    tool.Show();
    // This search leaves inactive objects out, so it has to follow Show.
    tool.GetGameObject().GetComponentInChildren<MemoryUsage>()->OnClick();
    EXPECT_TRUE(tab->GetGameObject().ActiveSelf());
    // Looks a button up by the object name it was given in MemoryToolCanvas::Create; renaming one
    // there means renaming it here.
    auto button = [&](const char* name) {
        return tab->GetTransform().Find(name)->GetGameObject().GetComponent<engine::ui::Button>();
    };
    // Nothing is checked after these presses: the test only needs the handlers to run through.
    for (const char* name : {"GcUnload", "Gc", "Unload", "Snapshot", "AllocateHeap", "AllocateTexture"})
        button(name)->OnClick().Invoke();
    button("AutoSnapshot")->OnClick().Invoke();
    EXPECT_TRUE(tab->AutoSnapshot());
    EXPECT_EQ(button("AutoSnapshot")->GetGameObject().GetComponentInChildren<engine::ui::Text>()->GetText(),
              "Auto Snapshot ON");
    const std::string memory =
        tab->GetTransform().Find("MemoryInfo")->GetGameObject().GetComponent<engine::ui::Text>()->GetText();
    // rfind starting at position 0 can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(memory.rfind("Managed ", 0), 0u) << memory;

    // Rendered while the tab is still open; the press below closes it.
    Tools::testing::SaveRender(540, 960, QUINTAVO_PLATFORM_RENDERS "/memory_tab.png");

    tool.GetGameObject().GetComponentInChildren<MemoryUsage>()->OnClick();
    EXPECT_FALSE(tab->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Orvanta::MemoryTool::Scripts
