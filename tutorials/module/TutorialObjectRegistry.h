#pragma once

#include <map>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace Orvanta::Tutorials {

class TutorialObject;

// The scene objects a tutorial may point at, by their text id. The first object to register an id keeps it
// until that very object unregisters. Main thread only.
class TutorialObjectRegistry {
  public:
    void Register(TutorialObject& object);
    // Removes the object's id only when the id belongs to that object.
    void Unregister(TutorialObject& object);
    // The registered object's scene object, or none.
    engine::GameObject* Get(const std::string& id) const;
    // That scene object's component of the type, or none.
    template <class T>
    T* Get(const std::string& id) const {
        engine::GameObject* object = Get(id);
        return object ? object->GetComponent<T>() : nullptr;
    }

  private:
    std::map<std::string, engine::Ref<TutorialObject>> _registry;
};

}  // namespace Orvanta::Tutorials
