/*
 * Checks native pop-ups against a fake platform whose dialogs the test answers itself. Three
 * threads take part: the worker that shows the dialogs, a short-lived one that presses a button,
 * and the main thread, where callbacks run during a step.
 */
#include "ui/native/NativePopup.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "engine/platform/testing/FakePlatform.h"
#include "engine/testing/AppFixture.h"
#include "ui/native/AndroidNativeHelper.h"

namespace Orvanta::UI::Native {
namespace {

struct Phone {
    engine::FakePlatform phone;
    engine::AppOptions Options() {
        phone.platform.device.apiLevel = 33;
        engine::AppOptions options;
        options.platform = phone.platform;
        return options;
    }
};

// Phone comes before AppFixture in the base list so that it is constructed first; Options() reads
// it while AppFixture is being initialised.
class NativePopupTest : protected Phone, public engine::testing::AppFixture {
  protected:
    NativePopupTest() : AppFixture(Options()) { Core::Tools::EngineMainThreadDispatcher::Ensure(); }

    std::vector<engine::AlertDialog> Pending() const { return phone.alerts->Pending(); }
    // The player presses a button; the dialog answers on a thread of its own, as the platform's does.
    void Press(std::size_t index, engine::AlertButton button) {
        // Joining at once means the answer has been delivered when Press returns, so the checks
        // after it do not race.
        std::thread([&] { phone.alerts->Answer(index, button); }).join();
    }
    // A callback that notes on which thread it ran.
    std::function<void()> Note(std::vector<std::string>& calls, std::string name) {
        // Holds the list by reference, so the list must outlive the callback. A call on the wrong
        // thread changes the noted name and fails the comparison.
        return [&calls, name, this] {
            calls.push_back(name + (std::this_thread::get_id() == mainThread ? "" : " off the main thread"));
        };
    }

    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(NativePopupTest, TwoDialogsEachCallTheirOwnCallbackOnceOnTheMainThread) {
    std::vector<std::string> calls;
    NativePopup::ShowPopup("Quit?", "Your progress is saved.", "Yes", "No", Note(calls, "first yes"),
                           Note(calls, "first no"));
    NativePopup::ShowPopup("Quit?", "Again", "Yes", "No", Note(calls, "second yes"),
                           Note(calls, "second no"));
    // The worker thread shows the dialogs, so they may not be pending yet when ShowPopup returns.
    StepUntil([&] { return Pending().size() == 2; });
    EXPECT_EQ(Pending()[0].title, "Quit?");
    EXPECT_EQ(Pending()[0].message, "Your progress is saved.");
    EXPECT_EQ(Pending()[0].negativeButton, "No");

    // Answered in reverse, so index 0 still means the first dialog even if an answered one leaves
    // the list. The expected calls follow the order of the presses, not of the dialogs.
    Press(1, engine::AlertButton::Positive);
    Press(0, engine::AlertButton::Negative);
    EXPECT_TRUE(calls.empty()) << "callbacks wait for the main thread";
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second yes", "first no"}));
    // Further frames would reveal a callback that runs a second time.
    Steps(3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NativePopupTest, AnInfoDialogHasOneButton) {
    std::vector<std::string> calls;
    NativePopup::ShowDialogInfoPopup("Offline", "No connection.", "OK", Note(calls, "ok"));
    StepUntil([&] { return Pending().size() == 1; });
    EXPECT_EQ(Pending()[0].positiveButton, "OK");
    EXPECT_FALSE(Pending()[0].negativeButton.has_value());
    Press(0, engine::AlertButton::Positive);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
}

TEST_F(NativePopupTest, TheApiLevelIsReadOnceAndKept) {
    EXPECT_EQ(AndroidNativeHelper::AndroidSDKInt(), 33);
    // A second read of the device facts would return 21.
    app->GetPlatform().device.apiLevel = 21;
    EXPECT_EQ(AndroidNativeHelper::AndroidSDKInt(), 33);
}

}  // namespace
}  // namespace Orvanta::UI::Native
