/*
 * Waits one frame and then has the tutorial module check its tutorials. The token is given only to
 * the frame's wait; the check is a plain call, and the stage ends when it returns.
 */
#include "app/loading/CheckTutorialLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/tasks/Await.h"

namespace Client::Loading {

CheckTutorialLoadingStage::CheckTutorialLoadingStage(
    std::shared_ptr<Orvanta::Tutorials::TutorialModule> tutorialModule)
    : _tutorialModule(std::move(tutorialModule)) {}

int CheckTutorialLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::AfterSplashHidden;
}

engine::Task<> CheckTutorialLoadingStage::LoadAsync(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    _tutorialModule->CheckTutorials();
}

}  // namespace Client::Loading
