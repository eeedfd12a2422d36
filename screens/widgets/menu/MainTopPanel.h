#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/buttons/IAppearable.h"
#include "screens/widgets/menu/MenuParts.h"

namespace Client::Widgets {

// The header of the main menu and of the daily competition screen: class badge, leaderboard place, statistics
// and settings buttons. A click on either button raises OnClick (the screens play the click sound with it and
// wire the buttons' own actions separately). It comes in from 200 units above its place, fading in.
class MainTopPanel : public engine::Component, public IAppearable {
  public:
    static constexpr float kAppearOffset = 200;

    void SetParts(AClassBadge* classBadge, APlaceLeaderboardPanel* leaderboardPanel,
                  engine::ui::Button* statisticsButton, engine::ui::Button* settingsButton) {
        _classBadge = classBadge;
        _leaderboardPanel = leaderboardPanel;
        _statisticsButton = statisticsButton;
        _settingsButton = settingsButton;
    }
    AClassBadge* ClassBadge() const { return _classBadge.Get(); }
    APlaceLeaderboardPanel* LeaderboardPanel() const { return _leaderboardPanel.Get(); }
    engine::ui::Button* StatisticsButton() const { return _statisticsButton.Get(); }
    engine::ui::Button* SettingsButton() const { return _settingsButton.Get(); }
    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }

    engine::Event<>& OnClick() { return _onClick; }

    void PrepareForAppearAnimation() override;
    engine::Tween GetAppearTween(float duration, float delay) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void RaiseClick() { _onClick.Invoke(); }

    engine::Ref<AClassBadge> _classBadge;
    engine::Ref<APlaceLeaderboardPanel> _leaderboardPanel;
    engine::Ref<engine::ui::Button> _statisticsButton;
    engine::Ref<engine::ui::Button> _settingsButton;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Event<> _onClick;
};

}  // namespace Client::Widgets
