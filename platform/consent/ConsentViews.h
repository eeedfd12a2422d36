#pragma once

#include <cstdint>
#include <functional>

#include "engine/event/Event.h"

namespace Orvanta::Legal {

// What went wrong in the consent flow.
enum class GdprError : std::int32_t {
    Unknown = 0,
    Ethernet = 1,
    Info = 2,
    Form = 3,
    Cmp = 4,
};

// The game's window that reports a consent error; it calls onCloseView when the player closes it.
class IErrorView {
  public:
    virtual ~IErrorView() = default;
    virtual void Show(GdprError error, std::function<void()> onCloseView) = 0;
};

// The game's privacy-regulation window; it raises OnGdprWindowAccept when the player accepts.
class IGdprPlatformView {
  public:
    virtual ~IGdprPlatformView() = default;
    virtual engine::Event<>& OnGdprWindowAccept() = 0;
    virtual void Show() = 0;
};

}  // namespace Orvanta::Legal
