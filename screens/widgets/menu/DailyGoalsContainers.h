#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/menu/DailyGoalItems.h"
#include "services/dailygoals/DailyGoalsViewData.h"

namespace Client::Widgets {

// One of the two halves of the daily goals card. At rest a container is on (opaque, tappable, at horizontal
// position 0) or off (invisible, not tappable). Show and Hide set their starting pose when called and return
// the sequence that animates from there.
class ADailyGoalsContainer : public engine::Component {
  public:
    // The horizontal travel of the slide-in.
    float _offset = 1000;

    void SetContainerParts(engine::ui::CanvasGroup* group, engine::ui::RectTransform* rect) {
        _group = group;
        _rect = rect;
    }

    // Show or Hide awaited; cancelled, the container takes its end state at once and the wait ends normally.
    virtual engine::Task<> ShowAsync(engine::CancellationToken token, engine::Ease ease, float duration);
    virtual engine::Task<> HideAsync(engine::CancellationToken token, engine::Ease ease, float duration);
    virtual void EnableContainer(bool enable);
    // The slide-in from _offset to the right.
    virtual engine::Sequence Show(engine::Ease ease, float duration);
    virtual engine::Sequence Hide(engine::Ease ease, float duration) = 0;
    virtual void ResetContainer();

    engine::ui::CanvasGroup* Group() const { return _group.Get(); }
    engine::ui::RectTransform* Rect() const { return _rect.Get(); }

  protected:
    engine::Ref<engine::ui::CanvasGroup> _group;
    engine::Ref<engine::ui::RectTransform> _rect;
};

// The goals list: item i shows the service's goal i.
class DailyGoalsContainer : public ADailyGoalsContainer {
  public:
    std::vector<engine::Ref<ADailyGoalItem>> _itemsGoals;

    void Initialize(const std::vector<Scripts::DataManger::Services::DailyGoalInfoData>& infos);
    void SetChangeInfo(const std::vector<Scripts::DataManger::Services::DailyGoalChangeInfoData>& changes,
                       bool fast);
    // The shown items open one after another, from the last to the first.
    engine::Sequence ShowItem(float duration);
    // Every pending change at the same time.
    engine::Sequence ChangeItems(engine::Ease ease, float duration);
    bool HasChangesItem() const;
    void PrepareToAppearAnimation();

    // The shown items close one after another, from the last to the first; the container stays on.
    engine::Sequence Hide(engine::Ease ease, float duration) override;
    void ResetContainer() override;
};

// The quiz offer: an info panel and the play button, whose graphic pulses after the show.
class DailyGoalsQuizContainer : public ADailyGoalsContainer {
  public:
    static constexpr float kInfoStart = 0.85f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.5f;

    void SetQuizParts(engine::ui::RectTransform* infoRect, engine::ui::CanvasGroup* infoGroup,
                      engine::ui::RectTransform* prevButton, engine::ui::Button* buttonPlayQuiz) {
        _infoRect = infoRect;
        _infoGroup = infoGroup;
        _prevButton = prevButton;
        _buttonPlayQuiz = buttonPlayQuiz;
    }
    engine::ui::Button* ButtonPlayQuiz() const { return _buttonPlayQuiz.Get(); }
    engine::ui::RectTransform* InfoRect() const { return _infoRect.Get(); }

    // Slides in with the info panel following at 0.85 of the duration, then the play button pulses twice.
    engine::Sequence Show(engine::Ease ease, float duration) override;
    // Off at once; the sequence only fades the already invisible opacity.
    engine::Sequence Hide(engine::Ease ease, float duration) override;
    void EnableContainer(bool enable) override;

  private:
    engine::Ref<engine::ui::RectTransform> _infoRect;
    engine::Ref<engine::ui::CanvasGroup> _infoGroup;
    engine::Ref<engine::ui::RectTransform> _prevButton;
    engine::Ref<engine::ui::Button> _buttonPlayQuiz;
};

}  // namespace Client::Widgets
