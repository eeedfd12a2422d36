#include "ui/windows/testing/WindowsFixture.h"

#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "engine/di/LifetimeScope.h"

namespace Orvanta::UI::testing {
namespace {

class WindowsScope : public engine::di::LifetimeScope {
  public:
    WindowsScope(std::shared_ptr<Ads::testing::RecordingAdsController> ads,
                 engine::Ref<WindowsManager> manager)
        : _ads(std::move(ads)), _manager(std::move(manager)) {}

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        LifetimeScope::Configure(builder);
        builder.RegisterInstance(_ads).As<Ads::IAdsController>().AsSelf();
        Core::Tools::Extensions::RegisterSingleton<Core::Container::InstantiateManager>(builder);
        builder.RegisterComponentInNewCopy(_manager, engine::di::OnSceneLoad::Keep);
    }

  private:
    std::shared_ptr<Ads::testing::RecordingAdsController> _ads;
    engine::Ref<WindowsManager> _manager;
};

}  // namespace

WindowsFixture::WindowsFixture()
    : ads(std::make_shared<Ads::testing::RecordingAdsController>()),
      config(std::make_shared<WindowsConfig>()),
      managerTemplate(engine::GameObject::CreateTemplate("WindowsManager")) {
    WindowsManager& managerInTemplate = BuildWindowsManager(*managerTemplate, kLayers);
    managerInTemplate.SetWindowsConfig(config);
    auto& scope = engine::GameObject::Create("Scope").AddComponent<WindowsScope>(ads, &managerInTemplate);
    scope.Build();
    manager = scope.Container().Resolve<WindowsManager>().get();
}

WindowLayer& WindowsFixture::Layer(WindowLayersEnum layer) const {
    for (WindowLayer* found : manager->GetGameObject().GetComponentsInChildren<WindowLayer>(true))
        if (found->LayerId == layer)
            return *found;
    throw std::logic_error("no such layer");
}

}  // namespace Orvanta::UI::testing
