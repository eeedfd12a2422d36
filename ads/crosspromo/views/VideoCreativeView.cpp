/*
 * Runs a full-screen video ad from loading to a single end. Initialize binds the handlers, resets
 * the widgets and awaits the picture and the video file; PlayAsync then waits for the player, fits
 * the display and starts playback. Update drives the close button's fade and the countdown, whose
 * end grants the reward in rewarded mode. A press on the close button leads to the end card, the
 * stop-watching pop-up or Close, depending on mode and progress. After an await, the code checks
 * the flag that OnDestroy clears before it touches a member.
 */
#include "ads/crosspromo/views/VideoCreativeView.h"

#include <algorithm>

#include "ads/AdsRemoteInfo.h"
#include "ads/crosspromo/manager/CrossPromoManager.h"
#include "ads/crosspromo/service/AppDataCrossPromo.h"
#include "ads/crosspromo/views/ColorSchemeConfig.h"
#include "ads/crosspromo/views/CreativeLinks.h"
#include "ads/crosspromo/views/CreativePicture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/tasks/Await.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::CrossPromo {
namespace {

void Show(engine::ui::RectTransform& part, bool shown) {
    part.GetGameObject().SetActive(shown);
}

}  // namespace

void VideoCreativeView::Bind() {
    // Repeated calls return here; binding twice would report each press twice.
    if (std::exchange(_bound, true))
        return;
    // A copy of the template would share the template's flag.
    _alive = std::make_shared<bool>(true);
    // All three install buttons share one handler, and one that the template leaves out is
    // skipped.
    for (engine::ui::Button* button : {_getButton.Get(), _getButtonVideo.Get(), _getButtonImage.Get()})
        if (button)
            button->OnClick().Add(this, &VideoCreativeView::GetButtonClick);
    _videoPlayer->ErrorReceived().Add(this, &VideoCreativeView::FailToPlay);
    _videoPlayer->LoopPointReached().Add(this, &VideoCreativeView::ShowEndCard);
    _videoCloseButton->OnClick().Add(this, &VideoCreativeView::CloseVideoButtonClick);
    _stopWatchingPopupContinueButton->OnClick().Add(this,
                                                    &VideoCreativeView::StopWatchingPopupContinueButtonClick);
    _stopWatchingPopupCloseButton->OnClick().Add(this, &VideoCreativeView::StopWatchingPopupCloseButtonClick);
    Show(*_stopWatchingPopup, false);
    if (GetGameObject().GetTransform().Parent() == nullptr)
        engine::DontDestroyOnLoad(GetGameObject());
}

engine::Task<> VideoCreativeView::Initialize(CreativeData creativeData, ViewMode viewMode,
                                             ColorScheme colorScheme) {
    Bind();
    _creativeData = std::move(creativeData);
    _viewMode = viewMode;
    Show(*_endCard, false);
    Show(*_progressBarGO, viewMode == ViewMode::RewardedVideo);
    // Equal values make the progress share start at 0.
    _adTimer = _startTimer = AdSeconds;

    _videoCloseButtonCanvas->SetAlpha(0);
    _videoCloseButtonCanvas->SetInteractable(false);
    _closeButtonDelay = static_cast<float>(
        RemoteConfig::RemoteConfigManager::GetInt(Ads::AdsRemoteKey::crosspromo_close_timeout));
    // Zero starts the fade's clock in Update; a negative value would leave the button hidden and
    // dead.
    _closeButtonElapsed = 0;

    _endCardTitle->SetText(_creativeData.Title);
    _endCardText->SetText(_creativeData.Text);
    _getButtonText->SetText(_creativeData.InstallButtonText);
    _getButtonVideoText->SetText(_creativeData.InstallButtonText);
    ApplyScheme(colorScheme);
    ShowTimer();

    // This copy outlives the view, so it can still be read when an await returns after
    // destruction.
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<engine::Bytes> picture =
        co_await AppDataCrossPromo::GetFileBytesAsync(_creativeData.Image, "");
    if (!*alive)
        co_return;
    const std::optional<std::string> video =
        co_await AppDataCrossPromo::GetLocalFilePath(_creativeData.Video, CreativeData::VideoExt);
    if (!*alive)
        co_return;
    // Both files are required here, unlike in the pop-up, which appears without its picture.
    if (!picture || !video) {
        FailToPlay("no file");
        co_return;
    }
    // The old picture goes first: the name depends only on the creative's key, so releasing it
    // after decoding the same creative would remove the new pixels.
    ReleaseCreativePicture(_texture);
    _texture = DecodeCreativePicture(picture, "crosspromo-endcard-" + std::to_string(_creativeData.Key));
    if (_texture) {
        _endCardImage->SetTexture(_texture);
        _endCardImage->SetColor(engine::Color::White());
    }
    _videoPlayer->SetUrl(*video);
    PlayAsync(alive).Forget();
    // Leaves one frame for an early failure or close, which sets _closed and so keeps the
    // appearance and the impression from being reported.
    co_await engine::NextFrame();
    if (!*alive || _closed)
        co_return;
    _onAppear.Invoke();
    CrossPromoManager::TrackCreativeImpression(_creativeData);
}

// Receives the flag by value, so the coroutine holds its own share while nobody awaits it.
engine::Task<> VideoCreativeView::PlayAsync(std::shared_ptr<bool> alive) {
    engine::video::VideoPlayer* player = _videoPlayer.Get();
    player->Prepare();
    // The flag is tested first because neither the player nor this view may be touched once it is
    // false. The end card also ends the wait, since a press on the close button can bring it up
    // before the video is ready.
    engine::Task<> prepared = engine::WaitUntil(
        [alive, player, this] { return !*alive || player->Width() != 0 || IsEndCardShown(); });
    co_await prepared;
    // A width of zero means the end card came first; returning also avoids dividing by a size that
    // is not known.
    if (!*alive || player->Width() == 0)
        co_return;
    // The display keeps the video's aspect ratio inside the video part.
    const engine::Vector2 area = _videoPart->GetRect().Size();
    const float aspect = static_cast<float>(player->Width()) / static_cast<float>(player->Height());
    // Takes the full height unless the width would overflow. In an area of 1080 by 1920, a 1920 by
    // 1080 video has an aspect of about 1.78, so it becomes 1080 wide and 607.5 high.
    const float height = std::min(area.y, area.x / aspect);
    _videoTexture->GetRectTransform().SetSizeDelta({height * aspect, height});
    _videoTexture->SetTexture(player->CreateTargetTexture());
    _videoTexture->SetColor(engine::Color::White());
    ShowTimer();
    _videoPartCanvasGroup->SetAlpha(1);
    player->Play();
}

// Recolours the scheme-dependent parts; the install and continue buttons keep their template
// colours.
void VideoCreativeView::ApplyScheme(ColorScheme scheme) {
    const ColorSchemeConfig& colors = ColorSchemeConfig::Of(scheme);
    _videoBackground->SetColor(colors.VideoBackgroundColor);
    _timerIcon->SetColor(colors.TimerColor);
    _timerLabel->SetColor(colors.TimerColor);
    _stopWatchingPopupBackground->SetColor(colors.PopupBackgroundColor);
    _stopWatchingPopupTitle->SetColor(colors.PopupTitleColor);
    _stopWatchingPopupText->SetColor(colors.PopupTextColor);
    _stopWatchingCancelButtonText->SetColor(colors.PopupSecondButtonTextColor);
    _progressBarBackground->SetColor(colors.ProgressbarBackgroundColor);
    _progressBarForeground->SetColor(colors.ProgressbarForegroundColor);
    _endCardBackground->SetColor(colors.EndCardBackgroundColor);
    _endCardBottomPartBackground->SetColor(colors.EndCardBottomPartBackgroundColor);
    _endCardTitle->SetColor(colors.EndCardTitleColor);
    _endCardText->SetColor(colors.EndCardTextColor);
    _endCardGrayStar->SetColor(colors.EndCardGrayStarColor);
    _endCardFreeText->SetColor(colors.EndCardFreeTextColor);
    _videoCloseButtonBackground->SetColor(colors.CloseButtonBackgroundColor);
    _videoCloseButtonCross->SetColor(colors.CloseButtonCrossColor);
}

void VideoCreativeView::ShowTimer() {
    // The cast cuts off the fraction, so 29.9 reads "29 sec", and the clamp keeps a negative rest
    // at 0.
    _timerLabel->SetText(std::to_string(static_cast<int>(std::max(_adTimer, 0.0f))) + " sec");
}

void VideoCreativeView::Update() {
    const float delta = engine::Time::DeltaTime();
    // Runs ahead of the pause test below, so the close button still appears while the countdown is
    // held.
    if (_closeButtonElapsed >= 0) {
        _closeButtonElapsed += delta;
        // With a delay of 5 seconds, 5.05 seconds elapsed gives 0.5, half visible; presses are
        // accepted from 5.1 seconds on, when the fade is complete.
        const float fade = (_closeButtonElapsed - _closeButtonDelay) / CloseFadeSeconds;
        if (fade > 0)
            _videoCloseButtonCanvas->SetAlpha(std::min(fade, 1.0f));
        if (fade >= 1) {
            _videoCloseButtonCanvas->SetInteractable(true);
            _closeButtonElapsed = -1;
        }
    }
    if (_paused || _finished)
        return;
    _adTimer -= delta;
    if (_adTimer > 0) {
        ShowTimer();
        // With 22.5 of 30 seconds left the share is 0.25, so the fill covers a quarter of the bar.
        const float share = (_startTimer - _adTimer) / _startTimer;
        _progressBar->SetAnchorMax({share, 1});
        return;
    }
    _finished = true;
    Show(*_progressBarGO, false);
    // This is the one place that grants the reward, and _rewarded limits it to once per view.
    if (_viewMode == ViewMode::RewardedVideo && !std::exchange(_rewarded, true))
        _onGetReward.Invoke();
}

void VideoCreativeView::OnApplicationPause(bool paused) {
    if (paused) {
        _videoPlayer->Pause();
        _paused = true;
    } else if (!_finished && !IsStopWatchingShown()) {
        // While the stop-watching pop-up is open the view stays paused, or the countdown would run
        // on behind the question; the continue button resumes it instead.
        _videoPlayer->Play();
        _paused = false;
    }
}

void VideoCreativeView::CloseVideoButtonClick() {
    // An interstitial whose video ended before its countdown already shows the end card: a press that only
    // showed it again would do nothing the player could see.
    if (_finished || (_viewMode == ViewMode::Interstitial && IsEndCardShown())) {
        Close();
        return;
    }
    _videoPlayer->Pause();
    if (_viewMode == ViewMode::Interstitial) {
        ShowEndCard();
        // Ends the countdown with the video, so the next press on the same button closes the view.
        _finished = true;
    } else {
        Show(*_stopWatchingPopup, true);
        // Holds the countdown while the player decides; the reward is still possible after
        // continuing.
        _paused = true;
    }
}

void VideoCreativeView::StopWatchingPopupContinueButtonClick() {
    _videoPlayer->Play();
    Show(*_stopWatchingPopup, false);
    _paused = false;
}

// The pop-up opens only before the countdown ends, so leaving from here brings no reward.
void VideoCreativeView::StopWatchingPopupCloseButtonClick() {
    Close();
}

// Neither pauses nor closes the view, so further presses are reported as further clicks.
void VideoCreativeView::GetButtonClick() {
    CrossPromoManager::TrackCreativeClick(_creativeData);
    _onClick.Invoke();
    OpenCreativeLink(_creativeData.Link);
}

// A video that cannot play ends the view at once, its failure the one end the ad reports: the unit's
// show-failed already closes the ad for the game, so no end card stays up for a second close, and no reward
// comes.
void VideoCreativeView::FailToPlay(const std::string& message) {
    // Close uses the same flag, so listeners hear either a failure or a close, and only once.
    if (std::exchange(_closed, true))
        return;
    // Stops Update's countdown, so no reward can follow the failure.
    _finished = true;
    _closeButtonElapsed = -1;
    _onFailToPlay.Invoke(message);
    _videoPlayer->ReleaseTargetTexture();
    engine::Destroy(GetGameObject());
}

// Also runs when the video reaches its end; the countdown is left as it is, and a rewarded view
// still has to finish it.
void VideoCreativeView::ShowEndCard() {
    Show(*_videoPart, false);
    Show(*_endCard, true);
}

void VideoCreativeView::Close() {
    if (std::exchange(_closed, true))
        return;
    _closeButtonElapsed = -1;
    // Raised while the player and the view still exist, before the target texture is released and
    // the object destroyed.
    _onClose.Invoke();
    _videoPlayer->ReleaseTargetTexture();
    engine::Destroy(GetGameObject());
}

// Covers destruction from outside too: pending awaits see the cleared flag, and the end card's
// picture leaves the renderer's memory.
void VideoCreativeView::OnDestroy() {
    if (_alive)
        *_alive = false;
    ReleaseCreativePicture(_texture);
}

}  // namespace Orvanta::CrossPromo
