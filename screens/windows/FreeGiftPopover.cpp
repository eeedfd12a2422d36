/*
 * Ties the gift tile to the hint service through subscriptions that Bind makes and Unbind removes.
 * A non-null _service marks the pop-over as bound, and the claim, the tick and ShowGift check it.
 * Readiness and remaining time flow from the service to the tile, and a click flows back as a
 * claim.
 */
#include "screens/windows/FreeGiftPopover.h"

#include "core/tools/MainTimer.h"
#include "engine/loop/App.h"

namespace Client::Windows {

using Orvanta::Core::Tools::MainTimer;

void FreeGiftPopover::Bind(HintsRewardService& service, const std::string& placement) {
    // Binding again first drops the old handlers, so one click does not claim twice.
    Unbind();
    _service = &service;
    _placement = placement;
    if (Widgets::FreeGiftButton* tile = _tile.Get()) {
        if (engine::ui::Button* button = tile->Button())
            _click = button->OnClick().Add([this] {
                if (_service)
                    _service->GiveUserFreeHint(_placement);
            });
    }
    _change = service.OnChangeFreeHint().Add([this](bool isReady) { ShowGift(isReady); });
    _timer = service.OnTimerUpdated().Add([this](engine::TimeSpan left) {
        if (_tile)
            _tile->SetTimer(left);
    });
    _second = MainTimer::EveryRealtimeSecondTime().Add([this] {
        if (_service)
            _service->UpdateTimer();
    });
    // Runs last, so a timer update raised from ShowGift already finds its handler.
    ShowGift(service.IsFreeHintAvailable());
}

void FreeGiftPopover::ShowGift(bool isReady) {
    if (!_tile || !_service)
        return;
    // A fetch may have changed the gift's kind.
    _tile->Initialize(_service->GiftData());
    if (isReady) {
        _tile->SetAvailableState();
    } else {
        _tile->SetTimerState();
        // Asks for the time now instead of waiting up to a second for the next tick.
        _service->UpdateTimer();
    }
}

void FreeGiftPopover::Unbind() {
    if (!_service)
        return;
    if (_tile && _tile->Button())
        _tile->Button()->OnClick().Remove(_click);
    _service->OnChangeFreeHint().Remove(_change);
    _service->OnTimerUpdated().Remove(_timer);
    // During shutdown the application may already be gone; the tick event is then left alone.
    if (engine::App::TryCurrent())
        MainTimer::EveryRealtimeSecondTime().Remove(_second);
    _service = nullptr;
}

void FreeGiftPopover::Dispose() {
    Unbind();
    BaseWindowAnimatedMultiple::Dispose();
    CallHidedCallback();
}

void FreeGiftPopover::OnDestroy() {
    Unbind();
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Windows
