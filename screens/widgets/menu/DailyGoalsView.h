#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/container/IAutoInjectable.h"
#include "engine/di/IObjectResolver.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/widgets/menu/DailyGoalsContainers.h"
#include "screens/widgets/menu/MenuParts.h"
#include "services/dailygoals/DailyGoalsService.h"
#include "services/dailygoals/IDailyGoalsView.h"
#include "ui/audio/AudioManager.h"

namespace Client::Widgets {

// The card of today's goals: the goals list with its counters, or once the regular goals are done the quiz
// offer with its play button; the countdown to the next goals and an info button asking for a tooltip. The
// card registers with the goals service under its key at its first frame; the changes counted since a card
// last showed are animated by the first card that shows, the others take them at once. Without the service
// the card is hidden; with the goals off, its content.
class DailyGoalsView : public ADailyGoalsView,
                       public Scripts::DataManger::Services::IDailyGoalsView,
                       public engine::di::IInjectable,
                       public Orvanta::Core::Container::IAutoInjectable {
  public:
    using Status = Scripts::DataManger::Services::TypeStatusDailyGoalsView;
    using DailyGoalsService = Scripts::DataManger::Services::DailyGoalsService;

    static constexpr const char* kDefaultId = "goals_daily";
    static constexpr float kChangeSeconds = 0.3f;
    static constexpr float kGoalSoundAt = 0.15f;
    static constexpr float kItemSeconds = 0.1f;
    static constexpr float kQuizShowSeconds = 0.4f;
    static constexpr float kHideQuizPause = 0.5f;
    static constexpr float kQuizFadeSeconds = 0.2f;
    static constexpr float kTooltipRise = 12;
    // The card's height beyond one goal cell and the layout's spacing and insets.
    static constexpr float kHeightExtra = 60;
    static constexpr float kCellInset = 36;
    static constexpr float kCellShare = 0.25f;

    struct Parts {
        engine::GameObject* rootView = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        engine::ui::Text* timerText = nullptr;
        engine::ui::Button* buttonOpenToolkit = nullptr;
        DailyGoalsContainer* containerGoals = nullptr;
        DailyGoalsQuizContainer* containerQuiz = nullptr;
        engine::ui::VerticalLayoutGroup* layoutGroup = nullptr;
        engine::ui::LayoutElement* layoutElement = nullptr;
    };
    void SetParts(const Parts& parts);

    std::string _identifierView = kDefaultId;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<DailyGoalsService> dailyGoalsService,
                   std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager);

    // ADailyGoalsView.
    void PrepareForAppearAnimation() override;
    engine::Sequence Show(float duration, float delay, engine::Ease ease) override;
    engine::Sequence Hide(float duration, float delay, engine::Ease ease) override;

    // IDailyGoalsView.
    std::string ViewId() const override { return _identifierView; }
    void EnableView(bool enable) override;
    void Initialize(const std::vector<Scripts::DataManger::Services::DailyGoalInfoData>& infos) override;
    void SetNewInfo(const std::vector<Scripts::DataManger::Services::DailyGoalChangeInfoData>& infos,
                    Status status) override;
    void SetTimerText(const std::string& text) override;
    engine::Event<>& OnPlayQuiz() override { return _onPlayQuiz; }

    Status StatusView() const { return _statusView; }
    engine::ui::Text* TimerText() const { return _timerText.Get(); }
    engine::ui::Button* InfoButton() const { return _buttonOpenToolkit.Get(); }
    DailyGoalsContainer* ContainerGoals() const { return _containerGoals.Get(); }
    DailyGoalsQuizContainer* ContainerQuiz() const { return _containerQuiz.Get(); }
    bool IsContentShown() const { return _rootView && _rootView->ActiveSelf(); }

  protected:
    virtual void SetStatusBeforeQuiz();
    virtual void SetStatusQuiz();
    virtual void SetStatusCompleted();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ApplyStatusView(Status status);
    engine::Sequence ChangeItems();
    engine::Sequence ChangeItemsAndShowQuiz();
    engine::Sequence ChangeItemsAndHideQuiz();
    engine::Task<> UpdateLayoutHeightAsync();
    void PlaySound(const char* key) const;
    void OpenTooltip();
    void PlayQuiz();

    engine::Ref<engine::GameObject> _rootView;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _timerText;
    engine::Ref<engine::ui::Button> _buttonOpenToolkit;
    engine::Ref<DailyGoalsContainer> _containerGoals;
    engine::Ref<DailyGoalsQuizContainer> _containerQuiz;
    engine::Ref<engine::ui::VerticalLayoutGroup> _layoutGroup;
    engine::Ref<engine::ui::LayoutElement> _layoutElement;
    std::shared_ptr<DailyGoalsService> _dailyGoalsService;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;
    Status _statusView = Status::BeforeQuiz;
    engine::HandlerId _loadedHandler = 0;
    engine::Event<> _onPlayQuiz;
};

}  // namespace Client::Widgets
