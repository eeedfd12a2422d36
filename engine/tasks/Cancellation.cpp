/*
 * Implements cancellation as a state shared by a source and its tokens. Callbacks registered
 * through a token wait in that state until Cancel runs them or their registration removes them.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/errors/Errors.h"
#include "engine/log/Log.h"

namespace engine {
namespace detail {

void CancellationState::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(_mutex);
        // Just the first call gets false back from the exchange and goes on to run the callbacks.
        if (_canceled.exchange(true, std::memory_order_acq_rel))
            return;
        // Taken out under the lock but run after it is released, so a callback may itself call Add
        // or Remove without deadlocking on the mutex.
        callbacks.swap(_callbacks);
    }
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            // A callback's exception is logged, so the remaining callbacks still run.
            Log::Exception(e, "Cancellation callback");
        }
    }
}

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    {
        std::lock_guard lock(_mutex);
        if (!_canceled.load(std::memory_order_acquire)) {
            std::uint64_t id = _nextId++;
            _callbacks.emplace_back(id, std::move(callback));
            return id;
        }
    }
    // Runs outside the lock as well. Real ids start at 1, so 0 tells Register that there is
    // nothing to remove.
    callback();
    return 0;
}

void CancellationState::Remove(std::uint64_t id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace detail

void CancellationRegistration::Dispose() {
    if (_id == 0)
        return;
    if (auto state = _state.lock())
        state->Remove(_id);
    _state.reset();
    _id = 0;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state)
        return {};
    std::uint64_t id = _state->Add(std::move(callback));
    return id == 0 ? CancellationRegistration{} : CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (const auto& token : tokens) {
        // A token that is already cancelled runs this at once, so the new source is returned
        // cancelled.
        source._links.push_back(token.Register([weak] {
            if (auto state = weak.lock())
                state->Cancel();
        }));
    }
    return source;
}

}  // namespace engine
