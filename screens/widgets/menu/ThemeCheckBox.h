#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace Client::Widgets {

// One level's box on the theme card: done (blue, its check), next to play (light grey, its play mark) or
// closed (white, its lock); exactly one mark shows.
class ThemeCheckBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::GameObject> _completedObject;
    engine::Ref<engine::GameObject> _playObject;
    engine::Ref<engine::GameObject> _lockedObject;

    void EnableCompleted();
    void EnablePlay();
    void EnableLocked();

    // A pulse to 1.1 in 0.25 s (OutBack) and back in 0.25 s; the token kills it and ends the wait as cancelled.
    engine::Task<> AnimateShowCompletedAsync(engine::CancellationToken token);

  private:
    void Show(engine::Color color, const engine::Ref<engine::GameObject>& mark);
};

}  // namespace Client::Widgets
