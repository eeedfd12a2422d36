#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "screens/routing/MenuServices.h"
#include "screens/windows/FreeGiftPopover.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {

// The gift pop-over as the menu reaches it: opens the pop-over window bound to the gift service with the
// placement, ignores an opening while one is open, and raises OnDestroyed when the window goes.
class GiftPopover final : public Routing::IGiftPopover {
  public:
    using Interfaces = std::tuple<Routing::IGiftPopover>;
    using Dependencies =
        std::tuple<Orvanta::UI::WindowsManager, Scripts::DataManger::Services::HintsRewardService>;

    GiftPopover(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> hintsRewardService);
    ~GiftPopover() override;

    void Open(const std::string& placement) override;
    engine::Event<>& OnDestroyed() override { return _onDestroyed; }

    // The open pop-over; null when none is.
    FreeGiftPopover* Window() const { return _window.Get(); }

  private:
    void Closed();

    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> _hintsRewardService;
    engine::Ref<FreeGiftPopover> _window;
    engine::HandlerId _disposed = 0;
    engine::Event<> _onDestroyed;
};

}  // namespace Client::Windows
