#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/container/InstantiateManager.h"
#include "engine/di/EntryPoints.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "tutorials/module/ATutorialCanvas.h"
#include "tutorials/module/TutorialModuleConfig.h"

namespace Orvanta::Tutorials {

// Makes the configured tutorial canvases under "TutorialsParent", an object kept across scenes, and drawn at
// the configured sorting order. The tutorial that spawns a canvas destroys it. Main thread only.
class TutorialCanvasManager : public engine::di::IInitializable {
  public:
    using Dependencies = std::tuple<TutorialModuleConfig>;

    explicit TutorialCanvasManager(std::shared_ptr<TutorialModuleConfig> config)
        : _config(std::move(config)) {}

    // Creates "TutorialsParent".
    void Initialize() override;

    // A new injected copy of the canvas configured under the name; none when the name is not configured or
    // its template is not a T.
    template <class T>
    T* Spawn(const std::string& name) {
        static_assert(std::is_base_of_v<ATutorialCanvas, T>);
        auto configured = _config->Canvases.find(name);
        if (configured == _config->Canvases.end() || !_tutorialsParent)
            return nullptr;
        std::shared_ptr<T> original = engine::Resources::Load<T>(configured->second);
        if (!original)
            return nullptr;
        T& canvas = Core::Container::InstantiateManager::InstantiateAndInject(
            *original, _tutorialsParent->GetTransform());
        if (engine::ui::Canvas* drawn = canvas.Canvas())
            drawn->SetSortingOrder(_config->DefaultTutorialCanvasSortOrder);
        return &canvas;
    }
    void Destroy(ATutorialCanvas& canvas);

    engine::GameObject* TutorialsParent() const { return _tutorialsParent.Get(); }

  private:
    std::shared_ptr<TutorialModuleConfig> _config;
    engine::Ref<engine::GameObject> _tutorialsParent;
};

}  // namespace Orvanta::Tutorials
