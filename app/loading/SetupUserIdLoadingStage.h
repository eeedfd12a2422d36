#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "services/user/UserDataService.h"

namespace Client::Loading {

// 1601: loads the user record and gives it the analytics user id when it has none; a stored id is kept.
class SetupUserIdLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Scripts::DataManger::Services::UserDataService>;

    explicit SetupUserIdLoadingStage(
        std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _userDataService;
};

}  // namespace Client::Loading
