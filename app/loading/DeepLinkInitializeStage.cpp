/*
 * Passes deep links from the links manager to the deep-link data along two paths: links pulled at
 * load and after a new-session reload, and links pushed by the manager's event. LoadAsync
 * subscribes first, pulls once and completes without suspending. A handler id of zero means not
 * subscribed, which lets Dispose run repeatedly.
 */
#include "app/loading/DeepLinkInitializeStage.h"

#include <utility>

#include "app/loading/ClientLoadingPriorities.h"
#include "engine/log/Log.h"

namespace Client::Loading {

DeepLinkInitializeStage::DeepLinkInitializeStage(
    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinkDataService,
    std::shared_ptr<Services::Reload::AppReloadService> appReloadService,
    std::shared_ptr<Orvanta::DeepLinks::DeepLinksManager> deepLinksManager)
    : _deepLinkDataService(std::move(deepLinkDataService)),
      _appReloadService(std::move(appReloadService)),
      _deepLinksManager(std::move(deepLinksManager)) {}

int DeepLinkInitializeStage::Priority() const {
    return ClientLoadingPriorities::INIT_DEEPLINK;
}

engine::Task<> DeepLinkInitializeStage::LoadAsync(engine::CancellationToken) {
    // Drops the handlers of an earlier load, so loading twice does not deliver each link twice.
    Dispose();
    _reloadHandler = _appReloadService->OnAppReloadAfterNewSession().Add([this] { CheckDeepLink(); });
    // This handler shares ownership of the data service and does not touch the stage. The reload
    // handler above captures this, so it must be removed before the stage is destroyed.
    _receiveHandler = _deepLinksManager->ReceiveDynamicLink().Add(
        [data = _deepLinkDataService](const std::string& type,
                                      const std::optional<Orvanta::DeepLinks::DeepLinkQuery>& query) {
            data->OnReceiveDynamicLinkHandle(type, query);
        });
    CheckDeepLink();
    co_return;
}

void DeepLinkInitializeStage::Dispose() {
    if (_reloadHandler)
        _appReloadService->OnAppReloadAfterNewSession().Remove(_reloadHandler);
    if (_receiveHandler)
        _deepLinksManager->ReceiveDynamicLink().Remove(_receiveHandler);
    _reloadHandler = _receiveHandler = 0;
}

void DeepLinkInitializeStage::CheckDeepLink() {
    if (auto link = _deepLinksManager->GrabDeeplink()) {
        engine::Log::Info("[DeepLinkInitializeStage] The start link of type " + link->Type +
                          " goes to the routing's deep-link data");
        _deepLinkDataService->OnReceiveDynamicLinkHandle(link->Type, link->Query);
    }
}

}  // namespace Client::Loading
