#pragma once

#include "engine/ui/Button.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Scripts::Game::testing {

// A window manager over the repository's packaged resources, for the settings pop-ups' templates.
class PopupFixture : public Orvanta::UI::testing::WindowsFixture {
  protected:
    PopupFixture();

    // The button at a path below the window's root object; fails the test when there is none.
    static engine::ui::Button& ButtonAt(const engine::Component& window, std::string_view path);
};

}  // namespace Client::Scripts::Game::testing
