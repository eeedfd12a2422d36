#pragma once

#include <memory>

#include "core/container/IModuleInstaller.h"
#include "engine/object/Object.h"
#include "modules/core/CoreConfig.h"
#include "ui/windows/WindowsManager.h"

namespace Modules::Core {

// Registers the framework's services: the core configuration itself, the screen, the instantiation service,
// the window manager (a copy of the packaged template "WindowsManager", loaded first), the pause
// notifications, the loader, the content-server host list, the analytics services, vibration, the start-up
// parameter holders, the core signals, the core loading stages (with the watchdog, started at 1300), audio,
// currencies and lives; then the ads
// controller of a build without an ad platform (a later registration, the game's, takes its place) and the
// session manager's injection.
class CoreModuleInstaller : public Orvanta::Modules::Base::IModuleInstaller {
  public:
    explicit CoreModuleInstaller(std::shared_ptr<CoreConfig> config);

    // Loads the window manager template; when the resource is missing or no window manager, none is kept.
    engine::Task<> LoadResourcesAsync(engine::CancellationToken token) override;
    void Install(engine::di::ContainerBuilder& builder) override;

  private:
    void RegisterAnalytics(engine::di::ContainerBuilder& builder);
    void RegisterVibrationWrapper(engine::di::ContainerBuilder& builder);
    void RegisterParameterProviders(engine::di::ContainerBuilder& builder);
    void RegisterSignaling(engine::di::ContainerBuilder& builder);
    // The core stages, in the order the loader receives them before it sorts them by priority.
    void RegisterLoadingStages(engine::di::ContainerBuilder& builder);
    void RegisterAudio(engine::di::ContainerBuilder& builder);
    void RegisterCurrencies(engine::di::ContainerBuilder& builder);
    void RegisterLives(engine::di::ContainerBuilder& builder);
    void RegisterAdsController(engine::di::ContainerBuilder& builder);

    std::shared_ptr<CoreConfig> _config;
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
};

}  // namespace Modules::Core
