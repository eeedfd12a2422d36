#pragma once

#include <memory>

#include "data/providers/DM.h"
#include "engine/tasks/Task.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services::testing {

// Adds to an App fixture the data manager and a loaded user record in the App's data folder.
template <class Fixture>
class WithUserRecord : public Fixture {
  protected:
    WithUserRecord() {
        Orvanta::Core::DataManager::DM::Initialize();
        Await(userDataProvider->InitializeAsync());
        Await(userDataService->LoadDataAsync());
    }

    template <class T>
    T Await(engine::Task<T> task) {
        this->StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    std::shared_ptr<UserDataService::UserDataProvider> userDataProvider =
        std::make_shared<UserDataService::UserDataProvider>();
    std::shared_ptr<UserDataService> userDataService = std::make_shared<UserDataService>(userDataProvider);
};

}  // namespace Client::Scripts::DataManger::Services::testing
