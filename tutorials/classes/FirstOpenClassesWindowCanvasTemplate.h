#pragma once

#include <memory>

#include "tutorials/classes/FirstOpenClassesWindowCanvas.h"

namespace Client::Scripts::Tutorials::Classes {

// The classes pop-up, a Popup window: a panel with two pages side by side in a clipped view (a class emblem
// and the texts on each), the page dots and the button that turns the page and then closes.
std::shared_ptr<FirstOpenClassesWindowCanvas> BuildFirstOpenClassesWindowCanvasTemplate();

}  // namespace Client::Scripts::Tutorials::Classes
