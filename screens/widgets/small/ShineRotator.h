#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

// A shine that turns for as long as it is shown: by default one full clockwise turn every 20 s.
class ShineRotator : public engine::Component {
  public:
    engine::Ref<engine::ui::RectTransform> _transform;
    float _duration = 20;
    engine::Vector3 _angle{0, 0, -360};

    void Play();
    // Stops every tween of the turning rectangle where it stands.
    void Stop();
};

}  // namespace Client::Widgets
