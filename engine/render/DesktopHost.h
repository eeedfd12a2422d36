#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/SdlEvents.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"

namespace engine {
class App;
}

namespace engine::render {

// The App's face on a desktop: a window (or, headless, an off-screen surface of the same pixels) that the UI
// renderer draws every frame. The window's life maps onto the App's as a phone's does: minimising pauses and
// restoring resumes, losing and gaining focus sends the focus notifications, and closing it ends the run after
// the focus and pause notices. Its drawable size and density feed the Display and the platform's screen
// facts, so canvases lay out again after a resize. Mouse, touch, keys and typed text are posted to Input.
//
// A window shows every frame. Off screen, a frame's draw lists are built every frame (so texts, textures and
// what taps hit are as a drawn frame's), but its pixels are produced only when they are read: a screenshot
// rasterises the last frame's lists, which gives the pixels that frame would have drawn.
class DesktopHost {
  public:
    // size: the window's size in screen points, or the off-screen surface's in pixels. Throws SdlError when
    // the window cannot be opened.
    DesktopHost(App& app, bool window, Vector2 size, const std::string& title = "Quintavo");
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Handles the events SDL has queued. Returns false once the window was closed.
    bool PumpEvents();
    // Draws the UI model and shows it.
    void Draw();
    // Frames until the App quits, the window closes or maxFrames have run: events, a step, a drawing (off
    // screen, its draw lists only), then afterFrame (scripts, screenshots). A minimised window waits for
    // events without running frames.
    int Run(std::optional<int> maxFrames, const std::function<void()>& afterFrame = {});

    // The last frame, as a PNG, rasterised first when it was not. Throws SdlError when it cannot be written.
    void SaveScreenshot(const std::string& path);
    // Whether the target holds the pixels of the last frame's draw lists.
    bool PictureCurrent() const { return _pictureCurrent; }
    RenderTarget& Target() { return *_target; }
    UiRenderer& Renderer() { return *_renderer; }
    bool Minimised() const { return _minimised; }

  private:
    void SyncScreen();
    void HandleWindowEvent(const SDL_WindowEvent& event);

    App& _app;
    std::unique_ptr<RenderTarget> _target;
    std::unique_ptr<UiRenderer> _renderer;
    SdlEventTranslator _translator;
    std::vector<InputEvent> _events;
    bool _minimised = false;
    bool _closed = false;
    bool _pictureCurrent = false;
};

}  // namespace engine::render
