#include "app/ClientLifetimeScope.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/loading/InitializeAnalyticsLoadingStage.h"
#include "app/loading/SetupStartupParametersLoadingStage.h"
#include "core/container/ContainerExtensions.h"
#include "engine/resources/Resources.h"
#include "keyboard/input/InputHandler.h"
#include "model/progress/ProgressListDataModel.h"
#include "modules/PackagedContent.h"

namespace Client {

using Orvanta::Core::Tools::Extensions::RegisterSingleton;

void ClientLifetimeScope::Configure(engine::di::ContainerBuilder& builder) {
    GameLifetimeScope::Configure(builder);
    RegisterAnalyticsServices(builder);
    RegisterLoadingStages(builder);
    RegisterDataModels(builder);
    RegisterInput(builder);
}

void ClientLifetimeScope::RegisterAnalyticsServices(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Analytics::AnalyticsManager>(builder);
}

void ClientLifetimeScope::RegisterLoadingStages(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<Loading::SetupStartupParametersLoadingStage>(builder);
    RegisterSingleton<Loading::InitializeAnalyticsLoadingStage>(builder);
}

void ClientLifetimeScope::RegisterDataModels(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<DataModels::ProgressListDataModel>(builder);
}

void ClientLifetimeScope::RegisterInput(engine::di::ContainerBuilder& builder) {
    RegisterSingleton<ClientMigration::Scripts::InputHandler>(builder);
}

void RegisterPackagedContent() {
    Modules::RegisterPackagedContent();
    engine::Resources::RegisterTemplate("ClientLifetimeScope", [](engine::GameObject& root) {
        root.AddComponent<ClientLifetimeScope>(
            engine::Resources::Load<Orvanta::Modules::ModuleConfigContainer>("ModuleConfigContainer"));
    });
}

}  // namespace Client
