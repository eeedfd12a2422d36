/*
 * Holds the advertisement session state from construction on and passes it to the one session
 * manager instance only when Initialize runs.
 */
#include "modules/core/SessionManagerInjector.h"

#include <utility>

#include "core/tools/SessionManager.h"

namespace Modules::Core {

SessionManagerInjector::SessionManagerInjector(
    std::shared_ptr<Orvanta::Core::Tools::IAdsSessionState> adsController)
    : _adsController(std::move(adsController)) {}

void SessionManagerInjector::Initialize() {
    Orvanta::Core::Tools::SessionManager::Instance().Inject(_adsController);
}

}  // namespace Modules::Core
