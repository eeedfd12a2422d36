#pragma once

#include <memory>
#include <vector>

#include "services/reload/IGlobalReInitable.h"

namespace Client::Services::Reload {

// The services that take part in a change of language, in the order they registered. One list per App;
// entities are held weakly, so one that has gone is skipped. Main thread only.
class GlobalReinitService {
  public:
    // Appends the entity unless the list already holds it.
    static void AddReinitableEntity(const std::shared_ptr<IGlobalReInitable>& entity);
    // The registered entities still alive, in registration order.
    static std::vector<std::shared_ptr<IGlobalReInitable>> ReinitableEntities();
};

}  // namespace Client::Services::Reload
