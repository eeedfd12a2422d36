#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Client::Widgets {

// One level of a daily puzzle's row: completed (a check), unlocked (the next level, its button plays the day)
// or locked (a lock), one look shown at a time, with the animations from one look to the next.
class DailyLevelElement : public engine::Component {
  public:
    struct Parts {
        engine::ui::RectTransform* lockedItem = nullptr;
        engine::ui::RectTransform* unlockedItem = nullptr;
        engine::ui::RectTransform* completedItem = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::RectTransform* lockedIcon = nullptr;
        engine::ui::CanvasGroup* lockedCanvasGroup = nullptr;
        engine::ui::CanvasGroup* unlockedItemCanvasGroup = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::ui::Button* Button() const { return _button.Get(); }

    void SetCompleted();
    void SetUnlocked();
    void SetLocked();
    bool IsCompleted() const;
    bool IsUnlocked() const;
    bool IsLocked() const;

    // The completed look grows from nothing (0.5 s, OutBack).
    engine::Task<> AnimateSetCompletedAsync(engine::CancellationToken token);
    // The locked look fades out and its lock shrinks while the unlocked look fades in (0.5 s).
    engine::Task<> AnimateSetUnlockedAsync(engine::CancellationToken token);

  private:
    void Show(bool locked, bool unlocked, bool completed);

    engine::Ref<engine::ui::RectTransform> _lockedItem;
    engine::Ref<engine::ui::RectTransform> _unlockedItem;
    engine::Ref<engine::ui::RectTransform> _completedItem;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::RectTransform> _lockedIcon;
    engine::Ref<engine::ui::CanvasGroup> _lockedCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _unlockedItemCanvasGroup;
};

}  // namespace Client::Widgets
