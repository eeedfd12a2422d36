#pragma once

#include <memory>

#include "services/progress/ProgressDataService.h"
#include "services/user/testing/WithUserRecord.h"

namespace Client::Scripts::DataManger::Services::testing {

// Adds to an App fixture a loaded user record and the live progress of the game language, as the services
// that keep their records in it find them after the start-up.
template <class Fixture>
class WithLiveProgress : public WithUserRecord<Fixture> {
  protected:
    WithLiveProgress() {
        this->Await(progressProvider->InitializeAsync());
        this->Await(progressDataService->LoadDataAsync());
    }

    std::shared_ptr<ProgressDataService::ProgressDataProvider> progressProvider =
        std::make_shared<ProgressDataService::ProgressDataProvider>();
    std::shared_ptr<ProgressDataService> progressDataService =
        std::make_shared<ProgressDataService>(progressProvider, this->userDataService);
};

}  // namespace Client::Scripts::DataManger::Services::testing
