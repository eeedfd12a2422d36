#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/time/TimeSpan.h"
#include "screens/widgets/gifts/FreeGiftButton.h"
#include "services/hintsreward/HintsRewardService.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Windows {

// The pop-over from which the player collects the timed hint gift: it hosts the gift tile, binds its button
// to the claim with the placement it was opened with, switches the tile's state as the gift's readiness
// changes, and ticks the gift's timer every real-time second while it is open.
class FreeGiftPopover : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    using HintsRewardService = Scripts::DataManger::Services::HintsRewardService;

    void SetTile(Widgets::FreeGiftButton* tile) { _tile = tile; }
    Widgets::FreeGiftButton* Tile() const { return _tile.Get(); }

    // Fills the tile from the gift and follows the service until the pop-over closes.
    void Bind(HintsRewardService& service, const std::string& placement);
    const std::string& Placement() const { return _placement; }

    // Drops every subscription, then raises OnDisposeCallback.
    void Dispose() override;

  protected:
    void OnDestroy() override;

  private:
    void ShowGift(bool isReady);
    void Unbind();

    engine::Ref<Widgets::FreeGiftButton> _tile;
    HintsRewardService* _service = nullptr;
    std::string _placement;
    engine::HandlerId _click = 0;
    engine::HandlerId _change = 0;
    engine::HandlerId _timer = 0;
    engine::HandlerId _second = 0;
};

}  // namespace Client::Windows
