/*
 * Looks for a level's picture on the disk first, asks the server only on a miss, and hands the
 * result to the listeners of one event instead of returning it. The control of the newest download
 * is what a running request shares with CancelLoading.
 */
#include "services/images/FactImageService.h"

#include <utility>

#include "data/providers/ServerRequestControl.h"

namespace Client::Scripts::DataManger::Services {

FactImageService::FactImageService(std::shared_ptr<AssetsDataProvider> assetsDataProvider)
    : _assetsDataProvider(std::move(assetsDataProvider)) {}

engine::Task<> FactImageService::GetFactImageAsync(std::int64_t key) {
    TexturePtr cached = co_await _assetsDataProvider->LoadFactImageFromDiskAsync(key);
    if (cached) {
        _onFactImageLoaded.Invoke(cached);
        co_return;
    }
    auto control = std::make_shared<Orvanta::Core::DataManager::Provider::ServerRequestControl>();
    _serverRequestControl = control;
    TexturePtr downloaded = co_await _assetsDataProvider->LoadFactImageFromServerAsync(key, control);
    // A later request may have replaced the control meanwhile: keep that one.
    if (_serverRequestControl == control)
        _serverRequestControl.reset();
    // Raised even when the texture is null, so that a listener also learns of a download that
    // failed or was cancelled.
    _onFactImageLoaded.Invoke(downloaded);
}

engine::Task<> FactImageService::GetTutorialFactImageAsync() {
    TexturePtr texture = co_await _assetsDataProvider->LoadTutorialFactImageFromCacheAsync();
    if (texture)
        _onFactImageLoaded.Invoke(texture);
}

void FactImageService::ClearFactImageCache(std::int64_t key) {
    _assetsDataProvider->ClearFactImageCache(key);
}

void FactImageService::CancelLoading() {
    if (_serverRequestControl)
        _serverRequestControl->SetShouldCancel(true);
    // After this a second cancel does nothing, and the waiting request finds that the member no
    // longer holds its control.
    _serverRequestControl.reset();
}

void FactImageService::Dispose() {
    CancelLoading();
}

}  // namespace Client::Scripts::DataManger::Services
