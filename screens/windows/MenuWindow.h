#pragma once

#include <cstdint>
#include <memory>

#include "engine/event/Event.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "screens/widgets/buttons/AnimatedButton.h"
#include "screens/widgets/elements/DailyEntryPointView.h"
#include "screens/widgets/elements/MenuTooltip.h"
#include "screens/widgets/menu/MainTopPanel.h"
#include "screens/widgets/menu/MenuParts.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The main menu: header, daily entry card, the current theme's card, the daily goals, the gift buttons and
// the play button with the next level's number. The menu routing fills it and binds its controls; the window
// animates its parts in and out, raises events, answers the back key with the quit pop-up and quits on
// request. Parts that a layout lacks (gift buttons, theme card, goals, class badge, place panel) are skipped.
class MenuWindow : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    static constexpr float kTabletMargin = 150;
    static constexpr float kPhoneMargin = 75;

    struct Parts {
        engine::ui::CanvasGroup* contentGroup = nullptr;
        Widgets::MainTopPanel* mainTopPanel = nullptr;
        Widgets::DailyEntryPointView* dailyEntryPointView = nullptr;
        Widgets::AThemeEntryPointView* themeEntryPointView = nullptr;
        Widgets::ADailyGoalsView* dailyGoalsView = nullptr;
        engine::ui::Text* counterText = nullptr;
        Widgets::AnimatedButton* freeGiftButton = nullptr;
        Widgets::AnimatedButton* bonusHintsButton = nullptr;
        Widgets::AnimatedButton* playButton = nullptr;
        engine::ui::Text* playButtonText = nullptr;
        engine::ui::Text* levelNumberText = nullptr;
        engine::ui::HorizontalOrVerticalLayoutGroup* mainContainer = nullptr;
        // The tooltip's template (an object of no scene), copied under the window on first use.
        std::shared_ptr<Widgets::MenuTooltip> menuTooltipTemplate;
    };
    void SetParts(const Parts& parts);

    engine::Event<>& OnOpenDailyButtonWasClicked() { return _onOpenDailyButtonWasClicked; }
    engine::Event<>& OnStartShowing() { return _onStartShowing; }
    engine::Event<>& OnOpened() { return _onOpened; }
    engine::Event<>& OnHidden() { return _onHidden; }
    engine::Event<>& OnPlayClickSound() { return _onPlayClickSound; }

    Widgets::MainTopPanel* MainTopPanel() const { return _mainTopPanel.Get(); }
    Widgets::ADailyGoalsView* DailyGoalsView() const { return _dailyGoalsView.Get(); }
    engine::ui::CanvasGroup* ContentGroup() const { return _contentGroup.Get(); }
    Widgets::AnimatedButton* PlayButton() const { return _playButton.Get(); }
    Widgets::AnimatedButton* FreeGiftButton() const { return _freeGiftButton.Get(); }
    Widgets::AnimatedButton* BonusHintsButton() const { return _bonusHintsButton.Get(); }
    Widgets::AThemeEntryPointView* ThemeEntryPointView() const { return _themeEntryPointView.Get(); }
    Widgets::DailyEntryPointView* DailyEntryPoint() const { return _dailyEntryPointView.Get(); }
    // The daily entry's button background, where the locked-daily tooltip points.
    engine::ui::RectTransform* DailyEntryPointButtonRT() const;

    void Initialize(const Scripts::Routing::MenuThemeViewData& data, std::int64_t nextLevelNumber,
                    bool isLevelStarted);
    void InitDailyEntryPoint(bool isUnlocked);
    void UpdateDailyEntryPoint(bool isEnabled);

    // Makes the tooltip on first use, shows it with the request until it closes or the window goes, and arms
    // its close button. Without a tooltip template nothing is shown.
    template <class T>
    void ShowTooltip(const Orvanta::UI::Tooltips::KitTooltipDynamicData<T>& data) {
        if (!EnsureTooltip())
            return;
        // The canvas lives on the window's own object, so the window's end is the canvas's.
        _menuTooltip->ShowAsync(data, GetCancellationTokenOnDestroy()).Forget();
        _menuTooltip->InitClose();
    }
    void HideTooltip();
    Widgets::MenuTooltip* Tooltip() const { return _menuTooltip.Get(); }

    engine::Sequence Show() override;
    engine::Sequence Hide() override;
    // The back key: opens the quit pop-up, whose cancel gives the back key back while the menu is shown.
    void OnCloseButtonClicked() override;

  protected:
    void OnShowed() override;
    void OnStartHide() override;
    void OnHided() override;
    void OnDestroy() override;

  private:
    void SubscribeMenuBackKey();
    void UnsubscribeMenuBackKey();
    void CheckMenuBackKey();
    void RaiseOpenDaily() { _onOpenDailyButtonWasClicked.Invoke(); }
    bool EnsureTooltip();
    static void QuitApp();

    engine::Ref<engine::ui::CanvasGroup> _contentGroup;
    engine::Ref<Widgets::MainTopPanel> _mainTopPanel;
    engine::Ref<Widgets::DailyEntryPointView> _dailyEntryPointView;
    engine::Ref<Widgets::AThemeEntryPointView> _themeEntryPointView;
    engine::Ref<Widgets::ADailyGoalsView> _dailyGoalsView;
    engine::Ref<engine::ui::Text> _counterText;
    engine::Ref<Widgets::AnimatedButton> _freeGiftButton;
    engine::Ref<Widgets::AnimatedButton> _bonusHintsButton;
    engine::Ref<Widgets::AnimatedButton> _playButton;
    engine::Ref<engine::ui::Text> _playButtonText;
    engine::Ref<engine::ui::Text> _levelNumberText;
    engine::Ref<engine::ui::HorizontalOrVerticalLayoutGroup> _mainContainer;
    std::shared_ptr<Widgets::MenuTooltip> _menuTooltipTemplate;
    engine::Ref<Widgets::MenuTooltip> _menuTooltip;

    engine::Event<> _onOpenDailyButtonWasClicked;
    engine::Event<> _onStartShowing;
    engine::Event<> _onOpened;
    engine::Event<> _onHidden;
    engine::Event<> _onPlayClickSound;
    bool _isShown = false;
};

}  // namespace Client::Windows
