#pragma once

#include <memory>

#include "engine/di/IObjectResolver.h"

namespace Client::GameLifecycle::Modes {

// The last registration of T; none when T is not registered.
template <class T>
std::shared_ptr<T> ResolveOptional(engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<T>();
    return all.empty() ? nullptr : all.back();
}

}  // namespace Client::GameLifecycle::Modes
