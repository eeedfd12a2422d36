/*
 * Gives lives by one of two buttons and ends in one of two closings. Restore-all needs a network
 * and fills the lives at once; the reward button waits for an ad and gives one life if the ad was
 * finished. Both then go through CloseAfterRestore, which runs the restored action, while Close
 * reports "close" and runs the closed action. A choice blocks touches on the content, and the end
 * of a show or of an ad brings them back. Services and parts may be null, and the step that needs
 * a missing one is skipped.
 */
#include "screens/windows/NotEnoughLivesWindow.h"

#include <utility>

#include "core/tools/NetworkConnectionChecker.h"
#include "screens/windows/LoadingWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

using Orvanta::Ads::RewardResult;
using Orvanta::Core::Tools::NetworkConnectionChecker;

namespace {

// Takes the newest entry when several are registered, and null when there is none, so a missing
// service does not stop the window from opening.
template <class T>
std::shared_ptr<T> LastOf(engine::di::IObjectResolver& resolver) {
    auto all = resolver.ResolveAll<T>();
    return all.empty() ? nullptr : all.back();
}

}  // namespace

void NotEnoughLivesWindow::SetParts(const Parts& parts) {
    _content = parts.content;
    _currenciesPanel = parts.currenciesPanel;
    _restoreAllButton = parts.restoreAllButton;
    _restoreAllGap = parts.restoreAllGap;
    _rewardButton = parts.rewardButton;
    SetCloseButton(parts.closeButton);
}

void NotEnoughLivesWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    Construct(LastOf<Orvanta::Core::Lives::LivesController>(resolver),
              LastOf<Orvanta::Analytics::Services::GameEconomyAnalytics>(resolver),
              LastOf<Orvanta::Analytics::Services::LevelProgressionAnalytics>(resolver),
              LastOf<Orvanta::Ads::IAdsController>(resolver));
}

void NotEnoughLivesWindow::Construct(
    std::shared_ptr<Orvanta::Core::Lives::LivesController> livesController,
    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> gameEconomyAnalytics,
    std::shared_ptr<Orvanta::Analytics::Services::LevelProgressionAnalytics> progressionAnalytics,
    std::shared_ptr<Orvanta::Ads::IAdsController> adsController) {
    _livesController = std::move(livesController);
    _gameEconomyAnalytics = std::move(gameEconomyAnalytics);
    _levelProgressionAnalytics = std::move(progressionAnalytics);
    _adsController = std::move(adsController);
}

// Construct or InjectFrom has to run first: with no progression analytics yet, the opening would
// go unreported. Either action may be empty, as both are tested before they are called.
void NotEnoughLivesWindow::Initialize(std::function<void()> onClosed, std::function<void()> onLivesRestored) {
    _onClosed = std::move(onClosed);
    _onLivesRestored = std::move(onLivesRestored);
    if (_restoreAllGap)
        _restoreAllGap->SetActive(false);
    if (_levelProgressionAnalytics)
        _levelProgressionAnalytics->SendOutOfLivesPopupShow();
}

// Subscribes to the buttons set by then, so SetParts has to come earlier.
void NotEnoughLivesWindow::Start() {
    BaseWindowAnimatedPosAlpha::Start();
    if (_restoreAllButton)
        _restoreAllButton->OnClick().Add(this, &NotEnoughLivesWindow::OnClickRestoreAllLives);
    if (_rewardButton)
        _rewardButton->OnClick().Add(this, &NotEnoughLivesWindow::OnRewardBtnClick);
}

// Removes the same object and method pairs that Start added, so no button calls into a destroyed
// window.
void NotEnoughLivesWindow::OnDestroy() {
    if (_restoreAllButton)
        _restoreAllButton->OnClick().Remove(this, &NotEnoughLivesWindow::OnClickRestoreAllLives);
    if (_rewardButton)
        _rewardButton->OnClick().Remove(this, &NotEnoughLivesWindow::OnRewardBtnClick);
    BaseWindowAnimatedPosAlpha::OnDestroy();
}

engine::Sequence NotEnoughLivesWindow::Close() {
    BlockInput();
    if (_levelProgressionAnalytics)
        _levelProgressionAnalytics->SendOutOfLivesPopupAction("close");
    // The lambda holds its own copy of the action, so running it does not touch the window's
    // fields.
    return BaseWindowAnimatedPosAlpha::Close([onClosed = _onClosed] {
        if (onClosed)
            onClosed();
    });
}

// Names the base class so that the override above is passed over: otherwise a restore would also
// report "close" and run the closed action instead of the restored one.
void NotEnoughLivesWindow::CloseAfterRestore() {
    BaseWindowAnimatedPosAlpha::Close([onLivesRestored = _onLivesRestored] {
        if (onLivesRestored)
            onLivesRestored();
    });
}

void NotEnoughLivesWindow::BlockInput() {
    if (_content)
        _content->SetBlocksRaycasts(false);
}

void NotEnoughLivesWindow::UnblockInput() {
    if (_content)
        _content->SetBlocksRaycasts(true);
}

void NotEnoughLivesWindow::OnClickRestoreAllLives() {
    // Leaves before anything is blocked or reported, so an offline click changes nothing and the
    // window stays usable.
    if (!NetworkConnectionChecker::IsConnected())
        return;
    BlockInput();
    // The restore is free and immediate, so the loading window only flashes past.
    if (Orvanta::UI::WindowsManager* manager = Manager())
        if (auto* loading = manager->Open<LoadingWindow>())
            manager->Close(loading);
    if (_livesController) {
        // Only the shortfall is added: with 3 lives of 5 it is 2, with none it is 5.
        const std::int32_t missing = _livesController->MaxLives() - _livesController->Count();
        _livesController->Add(missing, true);
    }
    CloseAfterRestore();
    if (_levelProgressionAnalytics)
        _levelProgressionAnalytics->SendOutOfLivesPopupAction("restore_all_lives");
}

void NotEnoughLivesWindow::OnRewardBtnClick() {
    BlockInput();
    if (_levelProgressionAnalytics)
        _levelProgressionAnalytics->SendOutOfLivesPopupAction("restore_1_life");
    // With no ads controller no answer would ever come to lift the block, so it is lifted here.
    if (!_adsController) {
        UnblockInput();
        return;
    }
    // The ad may end after the window is gone, so the callback tests this reference before it
    // calls back.
    engine::Ref<NotEnoughLivesWindow> self(*this);
    _adsController->ShowRewardedOrInter(AD_PLACEMENT, [self](RewardResult result) {
        if (self)
            self->OnRewardedAdEnded(result);
    });
}

void NotEnoughLivesWindow::OnRewardedAdEnded(RewardResult result) {
    // Comes before the result is looked at, so a cancelled or unavailable ad also gives the
    // touches back.
    UnblockInput();
    if (result != RewardResult::Finished)
        return;
    // The life is added before the close starts, so the restored action already sees the new
    // balance.
    if (_livesController)
        _livesController->Add(1, true);
    if (_gameEconomyAnalytics)
        _gameEconomyAnalytics->SendSSValueGet(
            ECONOMY_PLACEMENT,
            {.ResourceType = "life", .ProductId = "life", .Currency = "unit", .Amount = 1});
    CloseAfterRestore();
}

void NotEnoughLivesWindow::OnStartShow() {
    BaseWindowAnimatedPosAlpha::OnStartShow();
    if (_currenciesPanel)
        _currenciesPanel->OnActivate();
}

void NotEnoughLivesWindow::OnShowed() {
    BaseWindowAnimatedPosAlpha::OnShowed();
    // Close leaves the content blocked, so a window shown again needs this to take touches.
    UnblockInput();
}

// The currencies panel stays active until the hide has ended, the counterpart of its start in
// OnStartShow.
void NotEnoughLivesWindow::OnHided() {
    BaseWindowAnimatedPosAlpha::OnHided();
    if (_currenciesPanel)
        _currenciesPanel->OnDeactivate();
}

}  // namespace Client::Windows
