#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace Orvanta::UI::Elements {

// A spinner: Play shows the spinning graphic and turns it a full circle every 1.5 s, each turn restarting
// from 0 degrees; Stop hides it. The game's own loaders replace both.
class LoaderAnimation : public engine::Component {
  public:
    void SetRectTransform(engine::ui::RectTransform* rectTransform) { _rectTransform = rectTransform; }

    virtual void Play();
    virtual void Stop();

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Sequence _sequence;
};

}  // namespace Orvanta::UI::Elements
