/*
 * Runs the preference models' synchronous Load calls in a loop and checks the clock between them.
 * With models of 200 ms each, the checks see 0, 200 and 400 ms, so the wait comes before the
 * third.
 */
#include "data/models/LoadPlayerPrefsDataModelsLoadingStage.h"

#include <chrono>
#include <utility>

#include "engine/loop/App.h"
#include "engine/tasks/Await.h"

namespace Orvanta::Core::Loading::DataModel {

namespace {

constexpr auto kSlice = std::chrono::milliseconds(300);

}  // namespace

LoadPlayerPrefsDataModelsLoadingStage::LoadPlayerPrefsDataModelsLoadingStage(
    std::vector<std::shared_ptr<Core::DataModel::PlayerPrefs::IPlayerPrefsDataModel>> dataModels)
    : _dataModels(std::move(dataModels)) {}

engine::Task<> LoadPlayerPrefsDataModelsLoadingStage::LoadAsync(engine::CancellationToken token) {
    std::shared_ptr<engine::IWallClock> clock = engine::App::Current().WallClockPtr();
    auto sliceStart = clock->UtcNow();
    for (const auto& model : _dataModels) {
        if (clock->UtcNow() - sliceStart >= kSlice) {
            co_await engine::NextFrame();
            // Read again after the wait, so time spent in the rest of the frame does not count
            // against the new slice.
            sliceStart = clock->UtcNow();
        }
        model->Load();
    }
}

}  // namespace Orvanta::Core::Loading::DataModel
