#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

class GameObject;
class Object;

// A loaded scene: the root objects it owns.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    // While a scene is being built its objects get no lifecycle calls; they wake together when it is done.
    bool IsBuilding() const { return _building; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }

  private:
    friend class GameObject;
    friend class SceneManager;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    bool _building = false;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

// The scenes of the App. A scene is registered with a builder that creates its objects; its build index is
// its registration order. Loading in Single mode unloads every loaded scene first (objects kept with
// DontDestroyOnLoad survive in a scene of their own). Before any load the active scene is an empty
// "Untitled".
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void AddScene(std::string name, Builder builder);

    Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the next frame and completes then.
    Task<> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single,
                          CancellationToken token = {});
    void UnloadScene(Scene& scene);
    Task<> UnloadSceneAsync(int buildIndex);

    Scene& ActiveScene() { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    Scene* GetSceneByName(std::string_view name);
    Scene* GetSceneByBuildIndex(int buildIndex);
    int SceneCount() const { return static_cast<int>(_loaded.size()); }
    Scene& GetSceneAt(int index) { return *_loaded.at(index); }
    Scene& DontDestroyOnLoadScene() { return *_dontDestroyOnLoad; }

    // The first component of type T on an object of any loaded scene (active objects only unless asked).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false);

    // Destroys every scene, the kept objects included. Used when the App ends.
    void UnloadAll();

  private:
    friend void DontDestroyOnLoad(Object& object);
    struct Registration {
        std::string name;
        Builder builder;
    };
    Scene& Load(int buildIndex, LoadSceneMode mode);
    void DestroyRoots(Scene& scene);
    std::vector<Scene*> AllScenes();

    std::vector<Registration> _registered;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _dontDestroyOnLoad;
    Scene* _active = nullptr;
};

// Keeps a root object (or the object of a component) alive across scene loads. Non-root objects are refused
// with a warning.
void DontDestroyOnLoad(Object& object);

}  // namespace engine

#include "engine/object/GameObject.h"

namespace engine {

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : AllScenes())
        for (const auto& root : scene->Roots())
            if (T* found = root->template GetComponentInChildren<T>(includeInactive))
                return found;
    return nullptr;
}

}  // namespace engine
