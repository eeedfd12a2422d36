#pragma once

#include <memory>
#include <tuple>

#include "core/tools/IAdsSessionState.h"
#include "engine/di/EntryPoints.h"

namespace Modules::Core {

// Hands the session manager the ads controller's state when the root container is built, so that a return
// from a full-screen advertisement starts no session. The manager is a persistent component that makes
// itself on first use; the container cannot make it, so this makes it (starting the first session) and
// injects it.
class SessionManagerInjector : public engine::di::IInitializable {
  public:
    using Dependencies = std::tuple<Orvanta::Core::Tools::IAdsSessionState>;

    explicit SessionManagerInjector(std::shared_ptr<Orvanta::Core::Tools::IAdsSessionState> adsController);

    void Initialize() override;

  private:
    std::shared_ptr<Orvanta::Core::Tools::IAdsSessionState> _adsController;
};

}  // namespace Modules::Core
