#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/elements/LoaderAnimation.h"

namespace Client::Animations {

// A loading flower: its petals brighten in turn around the circle, one step every cycle / petals seconds,
// for as long as the component is enabled. Play and Stop switch its object on and off.
class FlowerAnimation : public Orvanta::UI::Elements::LoaderAnimation {
  public:
    static constexpr std::array<float, 8> kAlphas = {1.0f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};

    // Petals in order around the circle; one to eight of them.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> Petals;
    float CycleDuration = 1.0f;
    // The bright petal moves towards lower petal numbers.
    bool Clockwise = true;

    void Play() override;
    void Stop() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Task<> RunAsync(engine::CancellationToken token);

    // Shared so that the component stays copyable; only a live copy ever makes one.
    std::shared_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace Client::Animations
