#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/DesktopHost.h"
#include "engine/render/Sdl.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::render::testing {

// A real 300 x 500 window over the UI fixture's canvas, fed by SDL's own events: runs under a display server
// (CTest starts it under Xvfb) and is skipped without one.
class WindowFixture : public ui::testing::UiFixture {
  protected:
    void SetUp() override {
        if (!SdlVideo::DisplayAvailable())
            GTEST_SKIP() << "no display server";
        Input::SetSource(nullptr);
        host = std::make_unique<DesktopHost>(*app, true, Vector2(300, 500), "Quintavo test");
    }
    void TearDown() override {
        host.reset();
        UiFixture::TearDown();
    }

    // Frames as the program runs them: the window's events, the frame, the drawing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host->PumpEvents();
            Step();
            host->Draw();
        }
    }
    // A left mouse button event at a point in window coordinates (from the top left).
    void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(host->Target().Window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<DesktopHost> host;
};

}  // namespace engine::render::testing
