#pragma once

#include <memory>
#include <string>

#include "core/container/IAutoInjectable.h"
#include "engine/di/IObjectResolver.h"
#include "engine/object/Component.h"
#include "tutorials/module/TutorialObjectRegistry.h"

namespace Orvanta::Tutorials {

// Announces its scene object to the tutorials under an id: registered from its first frame until it is
// destroyed.
class TutorialObject : public engine::Component,
                       public engine::di::IInjectable,
                       public Core::Container::IAutoInjectable {
  public:
    TutorialObject() = default;
    explicit TutorialObject(std::string id) : _id(std::move(id)) {}

    // A scope without the tutorials' registry (a window shown outside the game) announces nothing.
    void InjectFrom(engine::di::IObjectResolver& resolver) override {
        auto registries = resolver.ResolveAll<TutorialObjectRegistry>();
        _registry = registries.empty() ? nullptr : registries.back();
    }
    const std::string& Id() const { return _id; }

  protected:
    void Start() override {
        if (_registry)
            _registry->Register(*this);
    }
    void OnDestroy() override {
        if (_registry)
            _registry->Unregister(*this);
    }

  private:
    std::string _id;
    std::shared_ptr<TutorialObjectRegistry> _registry;
};

}  // namespace Orvanta::Tutorials
