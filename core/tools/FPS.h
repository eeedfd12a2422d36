#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Text.h"

namespace Orvanta::Core::Tools {

// A frame-rate label: one second after it starts, and then every second of scaled time, it takes the rate of
// the current frame (1 over its unscaled duration) and shows it as "FPS: 59.9" on its label, if it has one.
class FPS : public engine::Component {
  public:
    void SetText(engine::ui::Text* text) { _text = text; }
    float Fps() const { return _fps; }

    void RefreshFps();

  protected:
    void Start() override;
    void Update() override;

  private:
    static constexpr double kRefreshPeriod = 1;

    engine::Ref<engine::ui::Text> _text;
    float _fps = 0;
    double _nextRefresh = 0;  // scaled time
};

}  // namespace Orvanta::Core::Tools
