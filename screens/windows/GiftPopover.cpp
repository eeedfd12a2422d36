/*
 * Keeps at most one FreeGiftPopover open and raises _onDestroyed when it is disposed of, or at
 * once when none could be opened, so a waiting caller goes on either way.
 */
#include "screens/windows/GiftPopover.h"

#include <utility>

namespace Client::Windows {

GiftPopover::GiftPopover(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> hintsRewardService)
    : _windowsManager(windowsManager.get()), _hintsRewardService(std::move(hintsRewardService)) {}

GiftPopover::~GiftPopover() {
    // The callback captures this, so it is removed before this object goes away.
    if (_window)
        _window->OnDisposeCallback().Remove(_disposed);
}

void GiftPopover::Open(const std::string& placement) {
    if (_window)
        return;
    FreeGiftPopover* window = _windowsManager
                                  ? _windowsManager->Open<FreeGiftPopover>([&](FreeGiftPopover& popover) {
                                        popover.Bind(*_hintsRewardService, placement);
                                    })
                                  : nullptr;
    if (!window) {
        // Nothing opened: what waits for the pop-over goes on.
        _onDestroyed.Invoke();
        return;
    }
    _window = window;
    _disposed = window->OnDisposeCallback().Add([this] { Closed(); });
}

void GiftPopover::Closed() {
    if (_window)
        _window->OnDisposeCallback().Remove(_disposed);
    // Cleared before the event is raised, so a listener may call Open again from its handler.
    _window = nullptr;
    _onDestroyed.Invoke();
}

}  // namespace Client::Windows
