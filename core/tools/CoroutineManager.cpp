#include "core/tools/CoroutineManager.h"

#include "core/tools/PersistentService.h"

namespace Orvanta::Core::Tools {
namespace {

struct CoroutineManagerState {
    engine::Ref<CoroutineManager> instance;
};

CoroutineManager& Instance() {
    CoroutineManager::Exists();
    return *ServiceState<CoroutineManagerState>().instance;
}

}  // namespace

bool CoroutineManager::Exists() {
    auto& state = ServiceState<CoroutineManagerState>();
    if (!state.instance)
        state.instance = CreatePersistentComponent<CoroutineManager>("CoroutineManager");
    return true;
}

engine::Coroutine CoroutineManager::StartCoroutineStatic(engine::Routine routine) {
    return Instance().StartCoroutine(std::move(routine));
}

void CoroutineManager::StopCoroutineStatic(const engine::Coroutine& handle) {
    Instance().StopCoroutine(handle);
}

void CoroutineManager::StopCoroutineStatic(const engine::Routine& routine) {
    Instance().StopCoroutine(routine);
}

void CoroutineManager::StopCoroutineStatic(std::string_view coroutineName) {
    Instance().StopCoroutine(coroutineName);
}

}  // namespace Orvanta::Core::Tools
