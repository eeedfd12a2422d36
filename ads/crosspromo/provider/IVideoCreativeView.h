#pragma once

#include <string>

#include "engine/event/Event.h"

namespace Orvanta::CrossPromo {

// A shown video creative as the ad engine sees it: its five events.
class IVideoCreativeView {
  public:
    virtual ~IVideoCreativeView() = default;
    virtual engine::Event<>& OnAppear() = 0;
    virtual engine::Event<>& OnClick() = 0;
    virtual engine::Event<const std::string&>& OnFailToPlay() = 0;
    virtual engine::Event<>& OnClose() = 0;
    virtual engine::Event<>& OnGetReward() = 0;
};

}  // namespace Orvanta::CrossPromo
