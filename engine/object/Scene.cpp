/*
 * Keeps the registered scene builders and the scenes now loaded, and moves between them. Loading
 * makes the new scene active, runs its builder with lifecycle calls held back, then wakes its
 * roots together. Unloading takes a scene off the list before destroying its roots, so callbacks
 * no longer find it there. The scene for kept objects lives outside that list, which is why a
 * Single load passes it by.
 */
#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/tasks/Await.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

// Build index -1 belongs to scenes without a registration, as registered ones count from 0.
SceneManager::SceneManager() : _dontDestroyOnLoad(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    _loaded.push_back(std::make_unique<Scene>("Untitled", -1));
    _active = _loaded.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::AddScene(std::string name, Builder builder) {
    _registered.push_back({std::move(name), std::move(builder)});
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // With duplicate names the one registered first is loaded.
    for (size_t i = 0; i < _registered.size(); ++i)
        if (_registered[i].name == name)
            return Load(static_cast<int>(i), mode);
    throw ArgumentError("Scene '" + std::string(name) + "' is not registered.");
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_registered.size()))
        throw ArgumentError("Scene build index out of range: " + std::to_string(buildIndex));
    return Load(buildIndex, mode);
}

Scene& SceneManager::Load(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // The old scenes stay alive in this local until the block ends, so _active can still point
        // at one of them while its objects are being destroyed.
        auto loaded = std::move(_loaded);
        _loaded.clear();
        for (auto& scene : loaded)
            DestroyRoots(*scene);
    }
    const Registration& registration = _registered[buildIndex];
    _loaded.push_back(std::make_unique<Scene>(registration.name, buildIndex));
    Scene& scene = *_loaded.back();
    Scene* previous = _active;
    // Active during the build, so that an Instantiate without a parent inside the builder lands in
    // this scene.
    _active = &scene;
    scene._building = true;
    try {
        registration.builder(scene);
    } catch (...) {
        scene._building = false;
        throw;
    }
    scene._building = false;
    // Restored before the roots wake: in an Additive load, parentless objects created while waking
    // go to the earlier active scene. In Single mode previous may already be freed and is not
    // used.
    if (mode == LoadSceneMode::Additive && previous)
        _active = previous;
    // A copy, because waking objects may add or remove roots; it also keeps each root alive
    // through the loop.
    auto roots = scene._roots;
    for (auto& root : roots)
        if (root->IsLive())
            root->ActivateTree();
    return scene;
}

Task<> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode, CancellationToken token) {
    co_await NextFrame(token);
    LoadScene(buildIndex, mode);
}

void SceneManager::UnloadScene(Scene& scene) {
    auto found =
        std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    if (found == _loaded.end())
        return;
    std::unique_ptr<Scene> owned = std::move(*found);
    _loaded.erase(found);
    // ActiveScene dereferences _active, so a replacement is needed at once. Unloading the only
    // scene leaves a fresh "Untitled"; otherwise the first one in the list takes over.
    if (_active == owned.get()) {
        if (_loaded.empty())
            _loaded.push_back(std::make_unique<Scene>("Untitled", -1));
        _active = _loaded.front().get();
    }
    owned->_loaded = false;
    DestroyRoots(*owned);
}

Task<> SceneManager::UnloadSceneAsync(int buildIndex) {
    co_await NextFrame();
    // Looked up after the wait, so a scene unloaded in the meantime gives null and nothing
    // happens.
    if (Scene* scene = GetSceneByBuildIndex(buildIndex))
        UnloadScene(*scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : _loaded)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& scene : _loaded)
        if (scene->BuildIndex() == buildIndex)
            return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> scenes;
    for (auto& scene : _loaded)
        scenes.push_back(scene.get());
    scenes.push_back(_dontDestroyOnLoad.get());
    return scenes;
}

void SceneManager::DestroyRoots(Scene& scene) {
    // Destroy detaches each root from its owner, so the loop walks a copy of the list.
    auto roots = scene._roots;
    for (auto& root : roots)
        Destroy(*root);
}

void SceneManager::UnloadAll() {
    // Objects may create others while they are destroyed, so the sweep repeats until no roots are
    // left. The limit of 8 rounds makes it end even if new ones keep appearing.
    for (int round = 0; round < 8; ++round) {
        bool any = !_dontDestroyOnLoad->_roots.empty();
        for (auto& scene : _loaded)
            any = any || !scene->_roots.empty();
        if (!any)
            break;
        for (Scene* scene : AllScenes())
            DestroyRoots(*scene);
    }
}

void DontDestroyOnLoad(Object& object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(&object);
    if (!gameObject)
        gameObject = &dynamic_cast<Component&>(object).GetGameObject();
    if (gameObject->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + gameObject->Name());
        return;
    }
    Scene* scene = gameObject->GetScene();
    SceneManager& scenes = App::Current().Scenes();
    if (!scene || scene == scenes._dontDestroyOnLoad.get())
        return;
    // Between the two owners this pointer alone is sure to keep the object alive.
    std::shared_ptr<GameObject> self = gameObject->DetachFromOwner();
    gameObject->AttachTo(nullptr, scenes._dontDestroyOnLoad.get(), std::move(self));
}

}  // namespace engine
