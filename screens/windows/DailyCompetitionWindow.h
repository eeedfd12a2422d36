#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "screens/widgets/competition/DailyCompetitionTheme.h"
#include "screens/widgets/elements/MenuTooltip.h"
#include "screens/widgets/menu/MainTopPanel.h"
#include "screens/widgets/menu/MenuParts.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The challenge of the day: the header, the title, four theme cards (completed, active or closed, with the
// points each gives), the daily goals and the start button with the next level's number. The competition
// service fills and wires it. Opened with the animation, its cards first show the state before the level
// just won and, once the window has opened, replay what that level changed (a level marked, or a theme
// closed and the next one opened); then the leaderboard place and the goals come in.
class DailyCompetitionWindow : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    using ThemeData = Managers::DailyCompetitionThemeData;
    using TooltipRequest = Widgets::ADailyGoalsView::TooltipRequest;

    static constexpr std::size_t kThemesCount = 4;
    static constexpr int kTabletMargin = 150;
    static constexpr int kPhoneMargin = 75;
    static constexpr int kBottomMargin = 48;
    static constexpr float kThemeStepPause = 0.5f;
    static constexpr float kAfterLevelPause = 0.5f;
    static constexpr float kGoalsSeconds = 0.3f;

    struct Parts {
        engine::ui::VerticalLayoutGroup* layoutGroup = nullptr;
        Widgets::MainTopPanel* mainTopPanel = nullptr;
        engine::ui::Text* titleText = nullptr;
        std::vector<Widgets::DailyCompetitionTheme*> themes;
        engine::ui::Button* startButton = nullptr;
        engine::ui::Text* startButtonDescription = nullptr;
        engine::GameObject* goalsContainer = nullptr;
        Widgets::ADailyGoalsView* dailyGoalsView = nullptr;
        // The tooltip's template (an object of no scene), copied under the window on first use.
        std::shared_ptr<Widgets::MenuTooltip> menuTooltipTemplate;
    };
    void SetParts(const Parts& parts);

    // Fills the window; a list without exactly four records sets only the title.
    void Initialize(const std::vector<ThemeData>& themeDataList, std::int32_t nextLevel, bool dailyGoalsEnabled,
                    const std::string& title, bool isAnimationRequired);
    void ShowTooltip(const TooltipRequest& data);

    // The sequence that replays the level just won: the active card's level, or the previous card's last
    // level, its completion and the active card's activation; empty when no theme is active.
    engine::Sequence AnimateCompleteLevel();
    static engine::Sequence AnimateCompleteThemeAnimation(
        const std::vector<engine::Ref<Widgets::DailyCompetitionTheme>>& themeViews, int activeThemeIndex,
        const std::vector<ThemeData>& themeDataList, const std::function<void(const std::string&)>& playSound);

    Widgets::MainTopPanel* MainTopPanel() const { return _mainTopPanel.Get(); }
    engine::ui::Button* StartButton() const { return _startButton.Get(); }
    const std::vector<engine::Ref<Widgets::DailyCompetitionTheme>>& ThemeViews() const { return _themes; }
    engine::ui::Text* TitleText() const { return _titleText.Get(); }
    engine::ui::Text* StartButtonDescription() const { return _startButtonDescription.Get(); }
    engine::GameObject* GoalsContainer() const { return _goalsContainer.Get(); }
    Widgets::ADailyGoalsView* DailyGoalsView() const { return _dailyGoalsView.Get(); }
    Widgets::MenuTooltip* Tooltip() const { return _menuTooltip.Get(); }

    engine::Event<>& Destroyed() { return _destroyed; }
    engine::Event<const std::string&>& OnPlaySound() { return _onPlaySound; }
    engine::Event<>& StartHide() { return _startHide; }

    engine::Sequence Show() override;

  protected:
    void Awake() override;
    void OnShowed() override;
    void OnStartHide() override;
    void OnDestroy() override;

  private:
    // The first active record and its index; -1 when none is.
    int ActiveThemeIndex() const;
    void PrepareForAnimation(const std::vector<ThemeData>& themeDataList);
    engine::Task<> AnimateAfterShow(engine::CancellationToken token);
    void PlaySound(const std::string& id) { _onPlaySound.Invoke(id); }
    void PlayGoalSound() { PlaySound("goal"); }

    engine::Ref<engine::ui::VerticalLayoutGroup> _layoutGroup;
    engine::Ref<Widgets::MainTopPanel> _mainTopPanel;
    engine::Ref<engine::ui::Text> _titleText;
    std::vector<engine::Ref<Widgets::DailyCompetitionTheme>> _themes;
    engine::Ref<engine::ui::Button> _startButton;
    engine::Ref<engine::ui::Text> _startButtonDescription;
    engine::Ref<engine::GameObject> _goalsContainer;
    engine::Ref<Widgets::ADailyGoalsView> _dailyGoalsView;
    std::shared_ptr<Widgets::MenuTooltip> _menuTooltipTemplate;
    engine::Ref<Widgets::MenuTooltip> _menuTooltip;

    std::vector<ThemeData> _themesDataList;
    bool _isAnimationRequired = false;
    bool _followsGoalsTooltip = false;
    engine::Event<> _destroyed;
    engine::Event<const std::string&> _onPlaySound;
    engine::Event<> _startHide;
};

}  // namespace Client::Windows
