/*
 * Steps a fixed ramp of opacities round the petals in a task that starts when the component is
 * enabled and is cancelled when it is disabled.
 */
#include "gameplay/animations/FlowerAnimation.h"

#include <cstddef>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"

namespace Client::Animations {

void FlowerAnimation::Play() {
    GetGameObject().SetActive(true);
}

void FlowerAnimation::Stop() {
    GetGameObject().SetActive(false);
}

void FlowerAnimation::OnEnable() {
    // No petals would mean dividing by zero, and more than eight reading past kAlphas.
    if (Petals.empty() || Petals.size() > kAlphas.size()) {
        engine::Log::Error("[FlowerAnimation] A flower needs 1 to " + std::to_string(kAlphas.size()) +
                           " petals, not " + std::to_string(Petals.size()));
        return;
    }
    _cts = std::make_shared<engine::CancellationTokenSource>();
    RunAsync(_cts->Token()).Forget();
}

void FlowerAnimation::OnDisable() {
    // Unset when OnEnable refused the petals.
    if (_cts)
        _cts->Cancel();
    _cts.reset();
}

engine::Task<> FlowerAnimation::RunAsync(engine::CancellationToken token) {
    const std::size_t count = Petals.size();
    const float step = CycleDuration / static_cast<float>(count);
    std::size_t offset = 0;
    while (!token.IsCancellationRequested()) {
        for (std::size_t k = 0; k < count; ++k)
            if (Petals[k])
                Petals[k]->SetAlpha(kAlphas[(k + offset) % count]);
        // With four petals, going from offset 0 to 1 moves full brightness from petal 0 to petal
        // 3; adding count - 1 steps back without dropping below zero in unsigned arithmetic.
        offset = Clockwise ? (offset + 1) % count : (offset + count - 1) % count;
        co_await engine::DelaySeconds(step, engine::DelayType::DeltaTime, token);
    }
}

}  // namespace Client::Animations
