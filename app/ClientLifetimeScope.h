#pragma once

#include <memory>
#include <string>

#include "core/container/GameLifetimeScope.h"

namespace Client {

// The game's root scope: the modules' services first (the base), then the game's own, in a fixed order: the
// ads controller, the remote defaults, the sounds, the input handler, the analytics group, the notification
// and deep-link managers, then the other groups below. Each group registers the game's
// classes of its kind; classes join their group as they are built.
class ClientLifetimeScope : public Orvanta::Core::Container::GameLifetimeScope {
  public:
    using GameLifetimeScope::GameLifetimeScope;

    // Whether the scopes made from now on give the ads controller the mock-up ad platform, whose placeholder
    // views stand in for an ad network. Off by default: without an ad platform the controller shows no ad,
    // and no window makes room for a banner yet.
    static void UseMockupAds(bool use);

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

  private:
    void RegisterAnalyticsServices(engine::di::ContainerBuilder& builder);
    void RegisterLoadingStages(engine::di::ContainerBuilder& builder);
    // The onboarding milestones' attribution tokens, from the packaged settings.
    void RegisterAttributionTokens(engine::di::ContainerBuilder& builder);
    void RegisterDataProviders(engine::di::ContainerBuilder& builder);
    void RegisterDataModels(engine::di::ContainerBuilder& builder);
    void RegisterDataServices(engine::di::ContainerBuilder& builder);
    void RegisterGameServices(engine::di::ContainerBuilder& builder);
    void RegisterRouting(engine::di::ContainerBuilder& builder);
    // One gameplay set each: context, gameplay and state machine, bound by one scope.
    void RegisterMainGameplay(engine::di::ContainerBuilder& builder);
    void RegisterTutorialGameplay(engine::di::ContainerBuilder& builder);
    void RegisterDailyGameplay(engine::di::ContainerBuilder& builder);
    void RegisterQuizGameplay(engine::di::ContainerBuilder& builder);
    void RegisterTutorials(engine::di::ContainerBuilder& builder);
    // The conversion of the previous edition's data: its storage, providers, service and loading stage.
    void RegisterMigrationServices(engine::di::ContainerBuilder& builder);
    // The game's sound configuration, from the packaged resources.
    void RegisterSounds(engine::di::ContainerBuilder& builder);
};

// Makes the game's packaged content known to the current App's resources, the modules' included: the root
// scope template "ClientLifetimeScope", whose module configuration list is the asset "ModuleConfigContainer",
// and the window templates of the catalogue "WindowsConfig".
void RegisterPackagedContent();

// The packaged folders of a resources folder: the packaged resources are the folder itself, the streaming
// assets its sub-folder "StreamingAssets" (the text tables in "Localizations").
void UsePackagedFolders(const std::string& resourcesFolder);

}  // namespace Client
