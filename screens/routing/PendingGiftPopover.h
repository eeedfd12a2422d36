#pragma once

#include <string>
#include <tuple>

#include "screens/routing/MenuServices.h"
#include "services/recording/CallRecorder.h"

namespace Client::Routing {

// The gift pop-over until its window exists: each opening is recorded, and the pop-over goes at once, so
// that what waits for it (the menu's next pop-up) goes on.
class PendingGiftPopover final : public IGiftPopover {
  public:
    using Interfaces = std::tuple<IGiftPopover>;

    void Open(const std::string& placement) override {
        _recorder.Record("Open(" + placement + ")");
        _onDestroyed.Invoke();
    }
    engine::Event<>& OnDestroyed() override { return _onDestroyed; }
    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    Services::CallRecorder _recorder{"GiftPopover"};
    engine::Event<> _onDestroyed;
};

}  // namespace Client::Routing
