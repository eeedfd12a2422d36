#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/Sprite.h"

namespace engine::video {

// How the stand-in player plays every file, one setting per App: no decoder runs, a non-empty file plays for
// DurationSeconds at the frame size given. By default a clip is as long as a creative's 30-second countdown.
struct VideoPlayerControl {
    float DurationSeconds = 30;
    int FrameWidth = 360;
    int FrameHeight = 640;

    static VideoPlayerControl& Current();
};

// A video player without a decoder: Prepare checks the file (missing or empty raises ErrorReceived), then the
// frame size is known; Play runs the clock on the frame time and draws a moving placeholder frame into the
// target texture, kept in the renderer's memory pictures; the end raises LoopPointReached once. Main thread
// only.
class VideoPlayer : public Component {
  public:
    void SetUrl(std::string path) { _url = std::move(path); }
    const std::string& Url() const { return _url; }

    // Reads the file's size; the frame size is 0 until it is prepared.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    int Width() const { return _prepared ? _width : 0; }
    int Height() const { return _prepared ? _height : 0; }

    // Makes a target texture of the frame size, drawn into while playing.
    std::shared_ptr<ui::Texture> CreateTargetTexture();
    const std::shared_ptr<ui::Texture>& TargetTexture() const { return _target; }
    // Forgets the target's pixels.
    void ReleaseTargetTexture();

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds played.
    float Time() const { return _time; }

    Event<const std::string&>& ErrorReceived() { return _errorReceived; }
    Event<>& LoopPointReached() { return _loopPointReached; }

    void Update() override;
    void OnDestroy() override { ReleaseTargetTexture(); }

  private:
    void DrawFrame();

    std::string _url;
    bool _prepared = false;
    bool _failed = false;
    bool _playing = false;
    bool _ended = false;
    int _width = 0;
    int _height = 0;
    float _duration = 0;
    float _time = 0;
    std::shared_ptr<ui::Texture> _target;
    Event<const std::string&> _errorReceived;
    Event<> _loopPointReached;
};

}  // namespace engine::video
