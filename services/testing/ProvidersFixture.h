#pragma once

#include <string>

#include "data/providers/DM.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/tasks/Task.h"
#include "engine/testing/AppFixture.h"

namespace Client::testing {

// A manual-clock App with its own empty data folder, the data manager set up and the log captured.
class ProvidersFixture : public engine::testing::AppFixture {
  protected:
    explicit ProvidersFixture(engine::AppOptions options = {}) : AppFixture(std::move(options)) {
        Orvanta::Core::DataManager::DM::Initialize();
    }

    // Runs frames until the task has completed and gives its result.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    // A path inside the data root ("LocalContainer").
    static std::string DataPath(const std::string& relative) {
        using Orvanta::Core::DataManager::DM;
        return engine::io::PathJoin(DM::PersistentPath(), DM::MAIN_FOLDER, relative);
    }

    engine::ScopedLogCapture log;
};

}  // namespace Client::testing
