#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/App.h"

namespace engine::testing {

// A fresh App with the manual clock for every test. Step runs frames of 1/60 s unless told otherwise.
class AppFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit AppFixture(AppOptions options = {}) : app(std::make_unique<App>(std::move(options))) {}

    // The App goes first, while the test's fixture members that components may point at are still alive.
    void TearDown() override { app.reset(); }

    void Step(float seconds = kFrame) { app->Step(seconds); }
    void Steps(int frames, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i)
            app->Step(seconds);
    }
    // Runs frames until the condition holds, blocking on work posted from other threads (never sleeping).
    // Fails the test after maxFrames frames.
    template <class Condition>
    void StepUntil(Condition condition, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            app->MainQueue().WaitForWork(std::chrono::milliseconds(50));
            app->Step(kFrame);
        }
        ASSERT_TRUE(condition()) << "condition not reached within " << maxFrames << " frames";
    }

    // What the next run would read from the preferences file once the saves so far are written: hands them to
    // a worker as the frame's end does and waits for the write.
    PrefsStore SavedPrefs() {
        if (app->Prefs().SavePending())
            app->Prefs().Flush(app->FileWriters());
        app->Prefs().WaitForWrites();
        return PrefsStore(app->PersistentDataPath());
    }

    std::unique_ptr<App> app;
};

}  // namespace engine::testing
