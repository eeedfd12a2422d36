/*
 * Keeps the services to re-initialise as weak pointers in storage local to the current App, so
 * registering does not prolong a service's life. Reading locks each pointer into an owning copy,
 * which keeps those services alive while the caller works through them.
 */
#include "services/reload/GlobalReinitService.h"

#include <algorithm>

#include "engine/loop/App.h"

namespace Client::Services::Reload {

namespace {

struct ReinitableList {
    std::vector<std::weak_ptr<IGlobalReInitable>> entities;
};

std::vector<std::weak_ptr<IGlobalReInitable>>& Entities() {
    return engine::App::Current().Local<ReinitableList>().entities;
}

}  // namespace

void GlobalReinitService::AddReinitableEntity(const std::shared_ptr<IGlobalReInitable>& entity) {
    auto& entities = Entities();
    const bool held = std::ranges::any_of(entities, [&](const std::weak_ptr<IGlobalReInitable>& registered) {
        return registered.lock() == entity;
    });
    // A null entity compares equal to an expired entry, but is refused either way.
    if (entity && !held)
        entities.push_back(entity);
}

std::vector<std::shared_ptr<IGlobalReInitable>> GlobalReinitService::ReinitableEntities() {
    std::vector<std::shared_ptr<IGlobalReInitable>> alive;
    for (const std::weak_ptr<IGlobalReInitable>& entity : Entities())
        if (std::shared_ptr<IGlobalReInitable> held = entity.lock())
            alive.push_back(std::move(held));
    return alive;
}

}  // namespace Client::Services::Reload
