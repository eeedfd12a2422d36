#include "core/tools/ApplicationTickExecuter.h"

#include "core/tools/PersistentService.h"

namespace Orvanta::Core::Tools {
namespace {

struct TickState {
    engine::Ref<ApplicationTickExecuter> instance;
    engine::Event<> onEveryUpdateExecute;
    bool isActivate = false;
};

TickState& State() {
    return ServiceState<TickState>();
}

}  // namespace

ApplicationTickExecuter* ApplicationTickExecuter::Instance() {
    return State().instance.Get();
}

engine::Event<>& ApplicationTickExecuter::OnEveryUpdateExecute() {
    return State().onEveryUpdateExecute;
}

bool ApplicationTickExecuter::IsActivate() {
    return State().isActivate;
}

void ApplicationTickExecuter::SetIsActivate(bool isActivate) {
    State().isActivate = isActivate;
}

void ApplicationTickExecuter::Awake() {
    TickState& state = State();
    if (state.instance)
        return;
    state.instance = this;
    engine::DontDestroyOnLoad(*this);
}

void ApplicationTickExecuter::Update() {
    TickState& state = State();
    if (state.isActivate)
        state.onEveryUpdateExecute.Invoke();
}

}  // namespace Orvanta::Core::Tools
