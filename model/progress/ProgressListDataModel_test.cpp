/*
 * Checks that progress saved in one run is read back in the next. Each run builds an App on the
 * same temporary folder, initializes DM, then creates and loads the model, in that order; the
 * first run also saves, stepping frames until the save ends.
 */
#include "model/progress/ProgressListDataModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "data/providers/DM.h"
#include "engine/io/Paths.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/testing/AppFixture.h"

namespace Client::DataModels {
namespace {

using Orvanta::Core::DataManager::DM;

engine::AppOptions InFolder(const engine::io::testing::TempFolder& folder) {
    engine::AppOptions options;
    options.dataFolder = folder.Path().string();
    return options;
}

// Runs the App's frames until the save, written on a worker, has completed.
void Finish(engine::App& app, engine::Task<> save) {
    while (!save.IsCompleted()) {
        // The wait is capped at 50 ms, so the loop gets back to IsCompleted even when no work
        // arrives.
        app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
        app.Step(1.0f / 60.0f);
    }
    save.GetResult();
}

TEST(ProgressListDataModelTest, TheListIsKeptInItsFileFromOneRunToTheNext) {
    engine::io::testing::TempFolder folder;
    {
        // The inner scope ends the first App and model, so the second run starts with a new model.
        engine::App app(InFolder(folder));
        DM::Initialize();
        ProgressListDataModel model;
        EXPECT_EQ(model.GetFilePath(), engine::io::PathJoin(folder.Path().string(), "LocalContainer",
                                                            "DataModels", "ProgressListDataModel.bin"));
        model.LoadAsync().GetResult();
        ASSERT_TRUE(model.Data());
        // The folder is new, so the first load starts from an empty list.
        EXPECT_EQ(model.Data()->progresses_size(), 0);
        (*model.Data()->mutable_progresses())[-7].set_trycount(3);
        Finish(app, model.SaveAsync());
    }
    engine::App app(InFolder(folder));
    DM::Initialize();
    ProgressListDataModel model;
    model.LoadAsync().GetResult();
    EXPECT_EQ(model.Data()->progresses().at(-7).trycount(), 3);
}

}  // namespace
}  // namespace Client::DataModels
