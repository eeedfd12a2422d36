#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ads/IAdsController.h"
#include "engine/di/IObjectResolver.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/lives/LivesController.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "screens/widgets/currencies/CurrenciesPanel.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"

namespace Client::Windows {

// The pop-up of a player out of lives, over the currencies panel: restore all the lives (online only, free)
// or watch an advertisement for one. It reports its opening, each action and the life an ad gave. Whoever
// opens it passes what runs after the close button and after lives came back.
class NotEnoughLivesWindow : public Orvanta::UI::BaseWindowAnimatedPosAlpha, public engine::di::IInjectable {
  public:
    static constexpr const char* AD_PLACEMENT = "out_of_lives";
    static constexpr const char* ECONOMY_PLACEMENT = "not_enough_lives_window";

    struct Parts {
        engine::ui::CanvasGroup* content = nullptr;
        Widgets::CurrenciesPanel* currenciesPanel = nullptr;
        engine::ui::Button* restoreAllButton = nullptr;
        // The gap beside the restore-all button, hidden by Initialize.
        engine::GameObject* restoreAllGap = nullptr;
        engine::ui::Button* rewardButton = nullptr;
        engine::ui::Button* closeButton = nullptr;
    };
    void SetParts(const Parts& parts);

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(
        std::shared_ptr<Orvanta::Core::Lives::LivesController> livesController,
        std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> gameEconomyAnalytics,
        std::shared_ptr<Orvanta::Analytics::Services::LevelProgressionAnalytics> progressionAnalytics,
        std::shared_ptr<Orvanta::Ads::IAdsController> adsController);

    // Keeps the two actions, hides the restore-all button's gap and reports the opening.
    void Initialize(std::function<void()> onClosed, std::function<void()> onLivesRestored);
    // Stops touches, reports the close, and runs the closed action once the close has finished.
    engine::Sequence Close() override;
    void BlockInput();
    void UnblockInput();

    void OnStartShow() override;
    void OnShowed() override;
    void OnHided() override;

    Widgets::CurrenciesPanel* Currencies() const { return _currenciesPanel.Get(); }
    engine::ui::Button* RestoreAllButton() const { return _restoreAllButton.Get(); }
    engine::ui::Button* RewardButton() const { return _rewardButton.Get(); }
    engine::ui::CanvasGroup* Content() const { return _content.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnClickRestoreAllLives();
    void OnRewardBtnClick();
    void OnRewardedAdEnded(Orvanta::Ads::RewardResult result);
    // Closes without the close report; the lives-restored action runs once the close has finished.
    void CloseAfterRestore();

    std::shared_ptr<Orvanta::Core::Lives::LivesController> _livesController;
    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> _gameEconomyAnalytics;
    std::shared_ptr<Orvanta::Analytics::Services::LevelProgressionAnalytics> _levelProgressionAnalytics;
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;

    engine::Ref<engine::ui::CanvasGroup> _content;
    engine::Ref<Widgets::CurrenciesPanel> _currenciesPanel;
    engine::Ref<engine::ui::Button> _restoreAllButton;
    engine::Ref<engine::GameObject> _restoreAllGap;
    engine::Ref<engine::ui::Button> _rewardButton;

    std::function<void()> _onClosed;
    std::function<void()> _onLivesRestored;
};

}  // namespace Client::Windows
