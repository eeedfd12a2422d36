/*
 * Adds the game scene to those already loaded, and passes the stage's token to both of its waits.
 */
#include "app/loading/LoadGameSceneLoadingStage.h"

#include "core/loader/LoadingPriorities.h"
#include "engine/loop/App.h"
#include "engine/tasks/Await.h"

namespace Client::Loading {

int LoadGameSceneLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::LoadingGameScene;
}

engine::Task<> LoadGameSceneLoadingStage::LoadAsync(engine::CancellationToken token) {
    co_await engine::App::Current().Scenes().LoadSceneAsync(GAME_SCENE_BUILD_INDEX,
                                                            engine::LoadSceneMode::Additive, token);
    // Reached after the scene load has completed, so the stage does not end in the same frame as
    // the load.
    co_await engine::NextFrame(token);
}

}  // namespace Client::Loading
