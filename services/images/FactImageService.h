#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/di/EntryPoints.h"
#include "engine/event/Event.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IFactImageService.h"
#include "services/providers/AssetsDataProvider.h"

namespace Client::Scripts::DataManger::Services {

// The picture that goes with a level's fact: the cached copy when there is one, else one download, or the
// packaged picture of the tutorial level. The answer comes through OnFactImageLoaded. It holds the control of
// the download in flight, so that CancelLoading stops it. Main thread only.
class FactImageService final : public ::Client::GameLifecycle::Data::IFactImageService,
                               public engine::di::IDisposable {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IFactImageService>;
    using AssetsDataProvider = ::Client::DataManger::AppDataProvider::AssetsDataProvider;
    using Dependencies = std::tuple<AssetsDataProvider>;
    using TexturePtr = AssetsDataProvider::TexturePtr;

    explicit FactImageService(std::shared_ptr<AssetsDataProvider> assetsDataProvider);

    // Raises OnFactImageLoaded with the level's picture, from the disk or else the server; with none when
    // neither has it.
    engine::Task<> GetFactImageAsync(std::int64_t key) override;
    // Raises OnFactImageLoaded with the tutorial's packaged picture, only when it could be read.
    engine::Task<> GetTutorialFactImageAsync();
    void ClearFactImageCache(std::int64_t key) override;
    void CancelLoading() override;
    void Dispose() override;

    engine::Event<TexturePtr>& OnFactImageLoaded() override { return _onFactImageLoaded; }

  private:
    std::shared_ptr<AssetsDataProvider> _assetsDataProvider;
    AssetsDataProvider::ControlPtr _serverRequestControl;
    engine::Event<TexturePtr> _onFactImageLoaded;
};

}  // namespace Client::Scripts::DataManger::Services
