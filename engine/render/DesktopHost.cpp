/*
 * Runs an App on the desktop: SDL's queued events go to the App or to Input, the App is stepped,
 * and the renderer turns the UI into draw lists and, when somebody will see them, into pixels. Run
 * repeats this in a fixed order, pumping events before each step and building the lists after it.
 * Whether the target's pixels match the latest lists is remembered between calls, so
 * SaveScreenshot knows if it must rasterise first.
 */
#include "engine/render/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/ui/Display.h"

namespace engine::render {

DesktopHost::DesktopHost(App& app, bool window, Vector2 size, const std::string& title) : _app(app) {
    int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    _target = window ? RenderTarget::OpenWindow(title, width, height) : RenderTarget::Offscreen(width, height);
    // The renderer works on the target, so the target is made first; being declared after it, the
    // renderer is also destroyed first.
    _renderer = std::make_unique<UiRenderer>(*_target);
    SyncScreen();
    if (window)
        SDL_StartTextInput();
}

DesktopHost::~DesktopHost() {
    if (_target->Window())
        SDL_StopTextInput();
}

void DesktopHost::SyncScreen() {
    Vector2 pixels = _target->PixelSize();
    // A size without pixels leaves the last known size in place.
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    ui::Display::SetSize(pixels);
    ScreenInfo& screen = _app.GetPlatform().screen;
    screen.width = static_cast<int>(pixels.x);
    screen.height = static_cast<int>(pixels.y);
    screen.safeArea = {0, 0, pixels.x, pixels.y};
    // A window is a phone of its size in points; an off-screen surface keeps the platform's density.
    if (_target->Window())
        screen.density = _target->PixelDensity();
}

void DesktopHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreen();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs each pause with one resume: SHOWN can also arrive for a window that
            // was never minimised, and that must not resume the App.
            if (!_minimised) {
                _minimised = true;
                _app.SetPaused(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (_minimised) {
                _minimised = false;
                _app.SetPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _app.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _app.SetFocus(false);
            break;
        default:
            break;
    }
}

bool DesktopHost::PumpEvents() {
    SDL_Event event;
    while (!_closed && SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // As a phone closes an application: it loses the focus, is paused, then ends.
            _closed = true;
            _app.SetFocus(false);
            _app.SetPaused(true);
            _app.Quit(0);
            break;
        }
        if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
            continue;
        }
        _events.clear();
        _translator.Translate(event, _target->PixelSize(), _target->PixelDensity(), _events);
        for (InputEvent& input : _events)
            Input::Post(std::move(input));
    }
    return !_closed;
}

void DesktopHost::Draw() {
    _renderer->DrawFrame();
    _pictureCurrent = true;
    _target->Present();
}

int DesktopHost::Run(std::optional<int> maxFrames, const std::function<void()>& afterFrame) {
    const bool paced = _app.Options().clock == FrameClock::Real;
    // Frames are counted only once they have run, so the waits of a minimised window do not use up
    // maxFrames.
    for (int frames = 0; !_app.QuitRequested() && (!maxFrames || frames < *maxFrames);) {
        if (!PumpEvents())
            break;
        if (_minimised) {
            // With a null event SDL leaves what arrived in the queue for the next PumpEvents. The
            // 100 ms limit lets the loop look at QuitRequested again even when nothing arrives.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        auto started = std::chrono::steady_clock::now();
        _app.Step();
        _renderer->BuildDrawLists();
        // Off screen nobody sees a frame until a screenshot reads it.
        _pictureCurrent = _target->Window() != nullptr;
        if (_pictureCurrent)
            _renderer->Submit();
        // Called before Present, because SDL treats the back buffer's contents as invalid once it
        // was presented.
        if (afterFrame)
            afterFrame();
        if (_target->Window())
            _target->Present();
        ++frames;
        // Measured from the frame's start, so work counts towards the interval: after 5 ms of work
        // it sleeps about 11.7 ms, and after a late frame not at all.
        if (paced)
            std::this_thread::sleep_until(started + std::chrono::microseconds(16667));
    }
    return _app.ExitCode();
}

void DesktopHost::SaveScreenshot(const std::string& path) {
    // A second screenshot of the same frame reuses the pixels of the first.
    if (!_pictureCurrent) {
        _renderer->Submit();
        _pictureCurrent = true;
    }
    _target->SavePng(path);
    Log::Info("Screenshot saved to " + path);
}

}  // namespace engine::render
