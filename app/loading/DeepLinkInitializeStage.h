#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "core/loader/ILoadingStage.h"
#include "engine/di/EntryPoints.h"
#include "platform/deeplinks/DeepLinksManager.h"
#include "services/deeplinks/DeepLinkDataService.h"
#include "services/reload/AppReloadService.h"

namespace Client::Loading {

// 1704: hands the link the app was opened with to the deep-link data, now and after every reload for a new
// session, and every link that arrives while the game runs. Dispose removes both subscriptions.
class DeepLinkInitializeStage : public Orvanta::Modules::Base::ILoadingStage, public engine::di::IDisposable {
  public:
    using Interfaces = std::tuple<Orvanta::Modules::Base::ILoadingStage>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::DeepLinkDataService,
                                    Services::Reload::AppReloadService, Orvanta::DeepLinks::DeepLinksManager>;

    DeepLinkInitializeStage(
        std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinkDataService,
        std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
        std::shared_ptr<Orvanta::DeepLinks::DeepLinksManager> deepLinksManager);

    std::string StageName() const override { return "DeepLinkInitializeStage"; }
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
    void Dispose() override;

  private:
    void CheckDeepLink();

    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> _deepLinkDataService;
    std::shared_ptr<Services::Reload::AppReloadService> _appReloadService;
    std::shared_ptr<Orvanta::DeepLinks::DeepLinksManager> _deepLinksManager;
    engine::HandlerId _reloadHandler{};
    engine::HandlerId _receiveHandler{};
};

}  // namespace Client::Loading
