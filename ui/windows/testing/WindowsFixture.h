#pragma once

#include "engine/testing/AppFixture.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace Orvanta::UI::testing {

// An App with a window manager made the way the game makes it (see WindowsScene). Tests add window templates
// to `config`.
class WindowsFixture : public engine::testing::AppFixture, protected WindowsScene {};

}  // namespace Orvanta::UI::testing
