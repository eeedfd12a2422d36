#include "model/progress/ProgressListDataModel.h"

#include <gtest/gtest.h>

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

TEST(ProgressListDataModelTest, TheListIsKeptInItsFileFromOneRunToTheNext) {
    engine::io::testing::TempFolder folder;
    {
        engine::App app(InFolder(folder));
        DM::Initialize();
        ProgressListDataModel model;
        EXPECT_EQ(model.GetFilePath(), engine::io::PathJoin(folder.Path().string(), "LocalContainer",
                                                            "DataModels", "ProgressListDataModel.bin"));
        model.LoadAsync().GetResult();
        ASSERT_TRUE(model.Data());
        EXPECT_EQ(model.Data()->progresses_size(), 0);
        (*model.Data()->mutable_progresses())[-7].set_trycount(3);
        model.SaveAsync().GetResult();
    }
    engine::App app(InFolder(folder));
    DM::Initialize();
    ProgressListDataModel model;
    model.LoadAsync().GetResult();
    EXPECT_EQ(model.Data()->progresses().at(-7).trycount(), 3);
}

}  // namespace
}  // namespace Client::DataModels
