/*
 * Applies two app-wide engine settings early in loading: multi-touch off and a target frame rate.
 */
#include "app/loading/SetupAppParametersLoadingStage.h"

#include "core/loader/LoadingPriorities.h"
#include "engine/input/Input.h"
#include "engine/loop/App.h"

namespace Client::Loading {

// InitializeAnalyticsLoadingStage has this priority too; neither stage uses the other's result.
int SetupAppParametersLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::BeforeDataLoading;
}

engine::Task<> SetupAppParametersLoadingStage::LoadAsync(engine::CancellationToken) {
    engine::Input::SetMultiTouchEnabled(false);
    engine::App::Current().SetTargetFrameRate(TARGET_FRAME_RATE);
    co_return;
}

}  // namespace Client::Loading
