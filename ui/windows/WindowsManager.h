#pragma once

#include "engine/object/Component.h"

namespace Orvanta::UI {

// The window manager: a component of the packaged template "WindowsManager", of which the container makes one
// copy that lives through scene loads. Its window layers come with the window system.
class WindowsManager : public engine::Component {};

}  // namespace Orvanta::UI
