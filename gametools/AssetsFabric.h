#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/Transform.h"

namespace Client::Scripts::Tools {

// Copies templates under a parent with predictable names: one copy named exactly as its template, or a run
// named "<name>_0", "<name>_1", ... Failures are logged as errors and never thrown.
class AssetsFabric {
  public:
    // The copy, or null when the template is absent or cannot be copied.
    template <class T>
    T* Instantiate(const T* prefab, engine::Transform* parent) const {
        if (!prefab) {
            LogMissingPrefab();
            return nullptr;
        }
        return Copy(*prefab, parent, prefab->GetGameObject().Name());
    }

    // Up to `count` copies in order; those that cannot be made are left out. None when the template is
    // absent.
    template <class T>
    std::optional<std::vector<T*>> Instantiate(const T* prefab, int count, engine::Transform* parent) const {
        if (!prefab) {
            LogMissingPrefab();
            return std::nullopt;
        }
        std::vector<T*> copies;
        const std::string name = prefab->GetGameObject().Name();
        for (int i = 0; i < count; ++i)
            if (T* copy = Copy(*prefab, parent, name + "_" + std::to_string(i)))
                copies.push_back(copy);
        return copies;
    }

  private:
    template <class T>
    static T* Copy(const T& prefab, engine::Transform* parent, const std::string& name) {
        try {
            T& copy = engine::Instantiate(prefab, parent);
            copy.GetGameObject().SetName(name);
            return &copy;
        } catch (const std::exception& error) {
            LogFailure(prefab.GetGameObject().Name(), error);
            return nullptr;
        }
    }
    static void LogMissingPrefab();
    static void LogFailure(const std::string& prefabName, const std::exception& error);
};

}  // namespace Client::Scripts::Tools
