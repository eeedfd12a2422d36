/*
 * Connects the tutorial config to the module system: it hands out an installer, which registers
 * the config and the module's services in the container.
 */
#include "tutorials/module/TutorialModuleConfig.h"

#include "core/container/ContainerExtensions.h"
#include "engine/resources/Resources.h"
#include "tutorials/module/TutorialCanvasManager.h"
#include "tutorials/module/TutorialManager.h"
#include "tutorials/module/TutorialModule.h"
#include "tutorials/module/TutorialObjectRegistry.h"

namespace Orvanta::Tutorials {

using Core::Tools::Extensions::RegisterSingleton;

std::unique_ptr<Modules::Base::IModuleInstaller> TutorialModuleConfig::GetModuleInstaller() {
    // shared_from_this needs the config to be owned by a shared_ptr already; the installer then
    // shares that ownership.
    return std::make_unique<TutorialModuleInstaller>(
        std::static_pointer_cast<TutorialModuleConfig>(shared_from_this()));
}

void TutorialModuleConfig::RegisterAssetType() {
    engine::Resources::RegisterAssetType<TutorialModuleConfig>("TutorialModuleConfig");
}

void TutorialModuleInstaller::Install(engine::di::ContainerBuilder& builder) {
    // Registers the existing object, so TutorialCanvasManager, which depends on this type, reads
    // the very config that made the installer.
    builder.RegisterInstance(_config).AsSelf();
    RegisterSingleton<TutorialModule>(builder);
    RegisterSingleton<TutorialManager>(builder);
    RegisterSingleton<TutorialCanvasManager>(builder);
    RegisterSingleton<TutorialObjectRegistry>(builder);
}

}  // namespace Orvanta::Tutorials
