#pragma once

#include <memory>
#include <string>

#include "core/container/GameLifetimeScope.h"

namespace Client {

// The game's root scope: the modules' services first (the base), then the game's own. The game's services
// join it as they are built; for now these are its analytics manager, its start-up stages that publish the
// parameters the core stages read, the progress list's data model and the input handler.
class ClientLifetimeScope : public Orvanta::Core::Container::GameLifetimeScope {
  public:
    using GameLifetimeScope::GameLifetimeScope;

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

  private:
    void RegisterAnalyticsServices(engine::di::ContainerBuilder& builder);
    void RegisterLoadingStages(engine::di::ContainerBuilder& builder);
    // The onboarding milestones' attribution tokens, from the packaged settings.
    void RegisterAttributionTokens(engine::di::ContainerBuilder& builder);
    void RegisterDataModels(engine::di::ContainerBuilder& builder);
    // The first-touch reader, ticked once per frame.
    void RegisterInput(engine::di::ContainerBuilder& builder);
    // The game's sound configuration, from the packaged resources.
    void RegisterSounds(engine::di::ContainerBuilder& builder);
};

// Makes the game's packaged content known to the current App's resources, the modules' included: the root
// scope template "ClientLifetimeScope", whose module configuration list is the asset "ModuleConfigContainer".
void RegisterPackagedContent();

// The packaged folders of a resources folder: the packaged resources are the folder itself, the streaming
// assets its sub-folder "StreamingAssets" (the text tables in "Localizations").
void UsePackagedFolders(const std::string& resourcesFolder);

}  // namespace Client
