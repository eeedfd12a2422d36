#pragma once

#include <string_view>

#include "engine/object/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace Orvanta::Core::Tools {

// A persistent component on which any code can start and stop engine routines. A static facade over the
// current App's instance, named "CoroutineManager"; the first use makes it, and the next use after the engine
// has destroyed it makes a new one (the engine stops a destroyed component's routines). Main thread only.
class CoroutineManager : public engine::Component {
  public:
    // Makes the instance if it is missing; always true.
    static bool Exists();
    // Starts the routine on the instance; its first step runs inside the call.
    static engine::Coroutine StartCoroutineStatic(engine::Routine routine);
    static void StopCoroutineStatic(const engine::Coroutine& handle);
    static void StopCoroutineStatic(const engine::Routine& routine);
    static void StopCoroutineStatic(std::string_view coroutineName);
};

}  // namespace Orvanta::Core::Tools
