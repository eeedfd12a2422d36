#pragma once

#include "User.pb.h"
#include "services/keyboard/SelectableElement.h"

namespace Client::Scripts::Game {

// A row of the keyboard type pop-up.
class KeyboardTypeViewElement : public SelectableElement<com::orvanta::quintavo::KeyboardType> {};

}  // namespace Client::Scripts::Game
