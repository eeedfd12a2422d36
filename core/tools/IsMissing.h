#pragma once

#include "engine/object/Object.h"

namespace Orvanta::Core::Tools {

// True for no object or a destroyed one: what the helpers that accept a missing object test first.
inline bool IsMissing(const engine::Object* object) {
    return object == nullptr || object->IsDestroyed();
}

}  // namespace Orvanta::Core::Tools
