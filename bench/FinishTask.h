#pragma once

#include <chrono>

#include "engine/loop/App.h"

// Runs frames until the task has completed, blocking on the workers' answers in between (so that a CPU time
// counts the main thread's work only), and gives its result.
template <class Task>
auto Finish(engine::App& app, Task task) {
    while (!task.IsCompleted()) {
        app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
        app.Step(1.0f / 60.0f);
    }
    return task.GetResult();
}
