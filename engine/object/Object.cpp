/*
 * Hands out instance ids from one atomic counter and keeps a per-thread stack of clone contexts,
 * linked through _previous, so a clone started within another leaves the outer one in place.
 */
#include "engine/object/Object.h"

#include <atomic>

namespace engine {
namespace {

int NextInstanceId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

thread_local detail::CloneContext* currentCloneContext = nullptr;

}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {}
Object::Object(std::string name) : _name(std::move(name)), _instanceId(NextInstanceId()) {}
// A copy gets its own id and starts out not destroyed, whatever the state of the source.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), _name(other._name), _instanceId(NextInstanceId()) {}

namespace detail {

CloneContext::CloneContext() : _previous(currentCloneContext) {
    currentCloneContext = this;
}
CloneContext::~CloneContext() {
    currentCloneContext = _previous;
}
CloneContext* CloneContext::Current() {
    return currentCloneContext;
}

void CloneContext::Remap() {
    for (RefBase* ref : _refs) {
        auto target = ref->_target.lock();
        if (!target)
            continue;
        // Targets outside the copied hierarchy are not in the map, and their handles stay
        // unchanged.
        auto found = _map.find(target.get());
        if (found != _map.end())
            ref->_target = found->second;
    }
    _refs.clear();
}

}  // namespace detail
}  // namespace engine
