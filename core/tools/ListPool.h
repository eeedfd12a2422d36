#pragma once

#include <memory>
#include <vector>

#include "core/tools/ObjectPool.h"

namespace Orvanta::Core::Tools {

// Temporary lists of T, reused through one process-wide pool per element type, so that search routines can
// collect results without a new list each time. A list is shared by handle, so that a list coming back can be
// told from the ones already idle. Main thread only.
template <class T>
class ListPool {
  public:
    using List = std::vector<T>;
    using Handle = std::shared_ptr<List>;

    // An empty list: an idle one, or a new one.
    static Handle Rent() { return Pool().Rent(); }
    // Clears the list (its capacity stays), keeps it and sets the caller's handle to none; a list that is
    // already idle is left alone, and so is the handle.
    static void Return(Handle& toRelease) { Pool().Return(toRelease); }

  private:
    static ObjectPool<Handle>& Pool() {
        static ObjectPool<Handle> pool([] { return std::make_shared<List>(); },
                                       [](const Handle&) { return true; },
                                       [](Handle& list) { list->clear(); });
        return pool;
    }
};

}  // namespace Orvanta::Core::Tools
