#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/errors/Errors.h"

namespace Client::Gameplay {

// A router a level reaches back to. The routers start the levels, so a level holds its router weakly: a
// strong hold back would keep both alive after the container has let them go.
template <class TRouter>
class WeakRoute {
  public:
    WeakRoute(const std::shared_ptr<TRouter>& router, std::string name)
        : _router(router), _name(std::move(name)) {}

    // Throws engine::InvalidOperationError once the router is gone.
    TRouter& operator*() const {
        auto router = _router.lock();
        if (!router)
            throw engine::InvalidOperationError("The " + _name + " is gone.");
        return *router;
    }

  private:
    std::weak_ptr<TRouter> _router;
    std::string _name;
};

}  // namespace Client::Gameplay
