/*
 * Runs the watchdog's Init as a start-up step: LoadAsync awaits nothing, so the task is already
 * complete when it returns, and the cancellation token is not looked at.
 */
#include "modules/tools/anr/ANRCatcherInitializingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"

namespace Orvanta::Tools::ANRCatcher::Loading {

ANRCatcherInitializingStage::ANRCatcherInitializingStage(std::shared_ptr<ANRCatcher> anrCatcher)
    : _anrCatcher(std::move(anrCatcher)) {}

int ANRCatcherInitializingStage::Priority() const {
    return Modules::Base::LoadingPriorities::AfterRemoteInitialized;
}

engine::Task<> ANRCatcherInitializingStage::LoadAsync(engine::CancellationToken) {
    _anrCatcher->Init();
    co_return;
}

}  // namespace Orvanta::Tools::ANRCatcher::Loading
