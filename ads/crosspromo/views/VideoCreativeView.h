#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/data/CreativeData.h"
#include "ads/crosspromo/views/ColorScheme.h"
#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace Orvanta::CrossPromo {

// A full-screen video creative: a 30-second countdown (with a progress bar in rewarded mode), a close button
// that fades in after the remote "crosspromo_close_timeout" seconds, an end card with the creative's picture
// and install buttons, and in rewarded mode a pop-up that asks before the reward is given up. The install
// buttons report a click and open the creative's link. Made from the template "VideoCreativeView"; kept
// across scene loads until closed.
class VideoCreativeView : public engine::Component {
  public:
    static constexpr const char* TemplateName = "VideoCreativeView";
    static constexpr float AdSeconds = 30;
    static constexpr float CloseFadeSeconds = 0.1f;

    // Starts the countdown, then loads the picture and the video (cache or download) and plays.
    engine::Task<> Initialize(CreativeData creativeData, ViewMode viewMode, ColorScheme colorScheme);

    engine::Event<>& OnAppear() { return _onAppear; }
    engine::Event<const std::string&>& OnFailToPlay() { return _onFailToPlay; }
    engine::Event<>& OnClick() { return _onClick; }
    engine::Event<>& OnGetReward() { return _onGetReward; }
    engine::Event<>& OnClose() { return _onClose; }

    float RemainingSeconds() const { return _adTimer; }
    bool IsPaused() const { return _paused; }
    bool IsFinished() const { return _finished; }
    bool IsEndCardShown() const { return _endCard->GetGameObject().ActiveSelf(); }
    bool IsStopWatchingShown() const { return _stopWatchingPopup->GetGameObject().ActiveSelf(); }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Set by the template.
    engine::Ref<engine::ui::RectTransform> _videoPart;
    engine::Ref<engine::ui::CanvasGroup> _videoPartCanvasGroup;
    engine::Ref<engine::ui::Image> _videoBackground;
    engine::Ref<engine::video::VideoPlayer> _videoPlayer;
    engine::Ref<engine::ui::RawImage> _videoTexture;
    engine::Ref<engine::ui::Text> _timerLabel;
    engine::Ref<engine::ui::Image> _timerIcon;
    engine::Ref<engine::ui::RectTransform> _progressBarGO;
    engine::Ref<engine::ui::RectTransform> _progressBar;
    engine::Ref<engine::ui::Image> _progressBarBackground;
    engine::Ref<engine::ui::Image> _progressBarForeground;
    engine::Ref<engine::ui::Button> _videoCloseButton;
    engine::Ref<engine::ui::CanvasGroup> _videoCloseButtonCanvas;
    engine::Ref<engine::ui::Image> _videoCloseButtonBackground;
    engine::Ref<engine::ui::Text> _videoCloseButtonCross;
    engine::Ref<engine::ui::Button> _getButtonVideo;
    engine::Ref<engine::ui::Text> _getButtonVideoText;

    engine::Ref<engine::ui::RectTransform> _stopWatchingPopup;
    engine::Ref<engine::ui::Image> _stopWatchingPopupBackground;
    engine::Ref<engine::ui::Text> _stopWatchingPopupTitle;
    engine::Ref<engine::ui::Text> _stopWatchingPopupText;
    engine::Ref<engine::ui::Button> _stopWatchingPopupContinueButton;
    engine::Ref<engine::ui::Button> _stopWatchingPopupCloseButton;
    engine::Ref<engine::ui::Text> _stopWatchingCancelButtonText;

    engine::Ref<engine::ui::RectTransform> _endCard;
    engine::Ref<engine::ui::Image> _endCardBackground;
    engine::Ref<engine::ui::Image> _endCardBottomPartBackground;
    engine::Ref<engine::ui::RawImage> _endCardImage;
    engine::Ref<engine::ui::Text> _endCardTitle;
    engine::Ref<engine::ui::Text> _endCardText;
    engine::Ref<engine::ui::Text> _endCardGrayStar;
    engine::Ref<engine::ui::Text> _endCardFreeText;
    engine::Ref<engine::ui::Button> _getButton;
    engine::Ref<engine::ui::Button> _getButtonImage;
    engine::Ref<engine::ui::Text> _getButtonText;

  private:
    // Binds the template's buttons and the player's events, once.
    void Bind();
    engine::Task<> PlayAsync(std::shared_ptr<bool> alive);
    void ApplyScheme(ColorScheme scheme);
    void ShowTimer();
    void CloseVideoButtonClick();
    void StopWatchingPopupContinueButtonClick();
    void StopWatchingPopupCloseButtonClick();
    void GetButtonClick();
    void FailToPlay(const std::string& message);
    void ShowEndCard();
    void Close();

    CreativeData _creativeData;
    ViewMode _viewMode = ViewMode::Interstitial;
    float _adTimer = AdSeconds;
    float _startTimer = AdSeconds;
    bool _paused = false;
    bool _finished = false;
    bool _rewarded = false;
    bool _closed = false;
    bool _bound = false;
    // The close button's animation: seconds since it started, and its wait; negative when none runs.
    float _closeButtonElapsed = -1;
    float _closeButtonDelay = 0;
    std::shared_ptr<engine::ui::Texture> _texture;
    // Whether this copy lives, for the awaits that outlast it; made for each copy by Initialize.
    std::shared_ptr<bool> _alive;
    engine::Event<> _onAppear;
    engine::Event<const std::string&> _onFailToPlay;
    engine::Event<> _onClick;
    engine::Event<> _onGetReward;
    engine::Event<> _onClose;
};

}  // namespace Orvanta::CrossPromo
