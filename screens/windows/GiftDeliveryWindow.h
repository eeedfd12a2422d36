#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/IObjectResolver.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/FlagsAnimation.h"
#include "gameplay/animations/GiftAnimation.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "screens/widgets/elements/MenuTooltip.h"
#include "screens/widgets/menu/MenuParts.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The welcome gift after the tutorial level: a gift box comes in and opens, the flags wave, a title and a
// subtitle fade in and out, the hint icon jumps and settles, the daily goals show when they are on, and the
// continue button fades in last, pressable only then. Once shown, the hint balance is set to its starting
// amount, which is reported. The show's steps end with the window.
class GiftDeliveryWindow : public Orvanta::UI::BaseWindowAnimatedMultiple, public engine::di::IInjectable {
  public:
    static constexpr const char* ECONOMY_PLACEMENT = "level";
    static constexpr float TEXT_FADE = 0.6f;
    static constexpr float TEXT_FADE_OUT = 0.5f;
    static constexpr float TOP_SCALE = 0.7f;
    static constexpr float TEXT_GROUP_SHARE = 0.7f;
    static constexpr float GOALS_FADE = 0.5f;
    static constexpr float GOALS_SHOW = 0.3f;
    static constexpr float BUTTON_FADE = 0.3f;
    static constexpr std::int32_t NEXT_LEVEL_NUMBER = 2;

    struct Parts {
        engine::ui::Button* continueButton = nullptr;
        engine::ui::Text* hintsCountText = nullptr;
        engine::ui::Text* nextLevelText = nullptr;
        Animations::GiftAnimation* giftAnimator = nullptr;
        Animations::FlagsAnimation* flagsAnimator = nullptr;
        // The hint display that jumps.
        engine::ui::RectTransform* target = nullptr;
        engine::ui::CanvasGroup* fadeGroup = nullptr;
        engine::ui::CanvasGroup* textGroup = nullptr;
        engine::ui::CanvasGroup* titleGroup = nullptr;
        engine::ui::CanvasGroup* subtitleGroup = nullptr;
        engine::ui::CanvasGroup* buttonGroup = nullptr;
        // The daily goals panel; optional.
        engine::ui::CanvasGroup* dailyGoalsCanvasGroup = nullptr;
        Widgets::ADailyGoalsView* dailyGoalsView = nullptr;
        // An object of no scene, copied under the window on first use.
        std::shared_ptr<Widgets::MenuTooltip> tooltipTemplate;
    };
    void SetParts(const Parts& parts);
    // The daily goals panel and its group, for a layout that has one.
    void SetDailyGoalsPanel(engine::ui::CanvasGroup* group, Widgets::ADailyGoalsView* view) {
        _dailyGoalsCanvasGroup = group;
        _dailyGoalsView = view;
    }

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints,
                   std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy,
                   std::shared_ptr<Orvanta::Core::Audio::AudioManager> audio);

    // The next level's text, the goals' tooltip when they are on, and every animated part hidden.
    void Initialize(bool isDailyGoalsEnabled);
    // The base show, then the show's steps, which are not awaited.
    engine::Sequence Show() override;
    void OnShowed() override;

    void ShowTooltip(const Widgets::ADailyGoalsView::TooltipRequest& request);
    void HideTooltip();

    engine::ui::Button* ContinueButton() const { return _continueButton.Get(); }
    engine::ui::Text* HintsCountText() const { return _hintsCountText.Get(); }
    engine::ui::Text* NextLevelText() const { return _nextLevelText.Get(); }
    engine::ui::CanvasGroup* ButtonGroup() const { return _buttonGroup.Get(); }
    engine::ui::CanvasGroup* DailyGoalsGroup() const { return _dailyGoalsCanvasGroup.Get(); }
    Widgets::MenuTooltip* Tooltip() const { return _menuTooltip.Get(); }
    std::int32_t HintsCount() const { return _hintsCount; }
    // The translation key of the hint count's text for a balance.
    static const char* HintCountKey(std::int32_t balance);

    float jumpHeight = 300;
    float durationUp = 0.6f;
    float durationDown = 0.6f;

  protected:
    void OnDestroy() override;

  private:
    engine::Task<> ShowStepsAsync(engine::CancellationToken token);
    engine::Task<> ShowTextsAsync(engine::CancellationToken token);
    engine::Task<> JumpAsync(engine::CancellationToken token);
    engine::Task<> SettleAsync(engine::CancellationToken token);
    engine::Task<> ShowDailyGoalsAsync(engine::CancellationToken token);
    engine::Task<> ShowButtonAsync(engine::CancellationToken token);
    void UpdateHintsCountText();
    void PlayTap();

    std::shared_ptr<Currencies::DefaultHintCurrencyManager> _defaultHintCurrencyManager;
    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> _gameEconomyAnalytics;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;

    engine::Ref<engine::ui::Button> _continueButton;
    engine::Ref<engine::ui::Text> _hintsCountText;
    engine::Ref<engine::ui::Text> _nextLevelText;
    engine::Ref<Animations::GiftAnimation> _giftAnimator;
    engine::Ref<Animations::FlagsAnimation> _flagsAnimator;
    engine::Ref<engine::ui::RectTransform> _target;
    engine::Ref<engine::ui::CanvasGroup> _fadeGroup;
    engine::Ref<engine::ui::CanvasGroup> _textGroup;
    engine::Ref<engine::ui::CanvasGroup> _titleGroup;
    engine::Ref<engine::ui::CanvasGroup> _subtitleGroup;
    engine::Ref<engine::ui::CanvasGroup> _buttonGroup;
    engine::Ref<engine::ui::CanvasGroup> _dailyGoalsCanvasGroup;
    engine::Ref<Widgets::ADailyGoalsView> _dailyGoalsView;
    std::shared_ptr<Widgets::MenuTooltip> _tooltipTemplate;
    engine::Ref<Widgets::MenuTooltip> _menuTooltip;
    bool _followsGoalsTooltip = false;
    std::int32_t _hintsCount = 0;
};

}  // namespace Client::Windows
