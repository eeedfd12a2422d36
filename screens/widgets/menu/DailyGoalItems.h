#pragma once

#include <cstdint>

#include "engine/object/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/dailygoals/DailyGoalsViewData.h"

namespace Client::Widgets {

// One goal of the daily goals card: its title and two looks, active and completed, of which one is at full
// opacity at rest. It stands at a progress out of a maximum; a pending change is played by ChangeItem at the
// card's next show, a fast change only moves the numbers.
class ADailyGoalItem : public engine::Component {
  public:
    static constexpr float kSwitchSeconds = 0.3f;

    struct Parts {
        engine::ui::CanvasGroup* group = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::CanvasGroup* activeGroup = nullptr;
        engine::ui::CanvasGroup* completedGroup = nullptr;
    };
    void SetItemParts(const Parts& parts);

    std::int32_t ID = 0;
    bool IsChanged = false;
    bool IsCompleted = false;

    virtual void PrepareToAppearAnimation() = 0;
    virtual void SetItemData(const Scripts::DataManger::Services::DailyGoalInfoData& info);
    // Ignored for another goal, a change of 0 and a completed item.
    virtual void SetChangeInfoData(const Scripts::DataManger::Services::DailyGoalChangeInfoData& change,
                                   bool fast);
    virtual engine::Sequence OpenItem(float duration);
    virtual engine::Sequence CloseItem(engine::Ease ease, float duration);
    // The pending change: the item's own part, then the completed look when the change completes it. Empty
    // without a pending change.
    virtual engine::Sequence ChangeItem(engine::Ease ease, float duration);
    virtual engine::Sequence SwitchToActiveState(float duration);
    virtual engine::Sequence SwitchToCompletedState(float duration);
    virtual void SwitchStateInstantly(bool isCompleted);
    void ResetItem();

    std::int32_t TargetValue() const { return _targetValue; }
    std::int32_t MaxValue() const { return _maxValue; }
    engine::ui::Text* Title() const { return _titleText.Get(); }
    engine::ui::CanvasGroup* ActiveGroup() const { return _activeGroup.Get(); }
    engine::ui::CanvasGroup* CompletedGroup() const { return _completedGroup.Get(); }

  protected:
    // The title's margins and size, by the screen.
    void Start() override;
    virtual engine::Sequence OtherChangeItem(engine::Ease ease, float duration);

    engine::Ref<engine::ui::CanvasGroup> _group;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::CanvasGroup> _activeGroup;
    engine::Ref<engine::ui::CanvasGroup> _completedGroup;
    std::int32_t _targetValue = 0;
    std::int32_t _maxValue = 0;
    Scripts::DataManger::Services::DailyGoalChangeInfoData _changeData;
};

// A regular goal: its progress and maximum as two counters; a change rolls the progress counter.
class DailyGoalItem : public ADailyGoalItem {
  public:
    static constexpr float kRollDistance = 25;
    static constexpr float kRollSeconds = 0.5f;

    void SetCounters(engine::ui::Text* current, engine::ui::Text* max) {
        _counterCurrent = current;
        _counterMax = max;
    }
    engine::ui::Text* CounterCurrent() const { return _counterCurrent.Get(); }

    void SetItemData(const Scripts::DataManger::Services::DailyGoalInfoData& info) override;
    void PrepareToAppearAnimation() override;

  protected:
    engine::Sequence OtherChangeItem(engine::Ease ease, float duration) override;

  private:
    engine::Ref<engine::ui::Text> _counterCurrent;
    engine::Ref<engine::ui::Text> _counterMax;
};

// The quiz goal: its title only.
class DailyGoalQuiz : public ADailyGoalItem {
  public:
    void PrepareToAppearAnimation() override {}
};

}  // namespace Client::Widgets
