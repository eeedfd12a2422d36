/*
 * Runs the consent flow as a loading stage: LoadAsync takes the startup parameters, hands them to
 * the static OrvantaLegal and polls a shared flag until the flow's callback has set it.
 */
#include "modules/core/stages/ShowGdprLoadingStage.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/tasks/Await.h"
#include "platform/consent/OrvantaLegal.h"

namespace OrvantaModules::Loading {

ShowGdprLoadingStage::ShowGdprLoadingStage(
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider)
    : _startupParametersProvider(std::move(startupParametersProvider)) {}

int ShowGdprLoadingStage::Priority() const {
    return Orvanta::Modules::Base::LoadingPriorities::GdprShow;
}

engine::Task<> ShowGdprLoadingStage::LoadAsync(engine::CancellationToken token) {
    const Orvanta::Core::Loading::StartupParameters& parameters = _startupParametersProvider->Parameters();
    // Shared with the callback, which the consent flow keeps until the step ends, perhaps after this wait was
    // cancelled.
    auto accepted = std::make_shared<bool>(false);
    // The callback ignores its bool: the flag says that the step has ended, not what was decided.
    Orvanta::Legal::OrvantaLegal::Initialize(
        parameters.GdprWindow, parameters.CmpErrorWindow, parameters.IsCmpBlockFlow, parameters.CmpDays,
        parameters.GdprAcceptValueKey, nullptr, [accepted](bool) { *accepted = true; });
    // Only the wait gets the token, so cancelling ends the waiting and not the consent flow.
    engine::Task<> ended = engine::WaitUntil([accepted] { return *accepted; }, token);
    co_await ended;
}

}  // namespace OrvantaModules::Loading
