/*
 * Keeps one entry per id and checks on each access whether the object behind it still lives, since
 * an entry can outlast its object.
 */
#include "tutorials/module/TutorialObjectRegistry.h"

#include "tutorials/module/TutorialObject.h"

namespace Orvanta::Tutorials {

void TutorialObjectRegistry::Register(TutorialObject& object) {
    auto known = _registry.find(object.Id());
    // An entry whose object has gone no longer holds the id.
    if (known != _registry.end() && known->second)
        return;
    _registry.insert_or_assign(object.Id(), engine::Ref<TutorialObject>(&object));
}

void TutorialObjectRegistry::Unregister(TutorialObject& object) {
    auto known = _registry.find(object.Id());
    // An object that was turned away at Register also unregisters when destroyed; comparing
    // addresses keeps it from removing the holder's entry.
    if (known != _registry.end() && known->second.Get() == &object)
        _registry.erase(known);
}

engine::GameObject* TutorialObjectRegistry::Get(const std::string& id) const {
    auto known = _registry.find(id);
    if (known == _registry.end() || !known->second)
        return nullptr;
    return &known->second->GetGameObject();
}

}  // namespace Orvanta::Tutorials
