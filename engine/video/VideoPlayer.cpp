#include "engine/video/VideoPlayer.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>

#include <filesystem>

#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/render/MemoryPictures.h"

namespace engine::video {
namespace {

std::string NextTargetName() {
    static std::atomic<int> counter{0};
    return "video-target-" + std::to_string(++counter);
}

}  // namespace

VideoPlayerControl& VideoPlayerControl::Current() {
    return App::Current().Local<VideoPlayerControl>();
}

void VideoPlayer::Prepare() {
    if (_prepared || _failed)
        return;
    std::error_code error;
    const auto size = std::filesystem::file_size(_url, error);
    if (error || size == 0) {
        _failed = true;
        _errorReceived.Invoke(error ? "the file cannot be opened: " + _url : "the file is empty: " + _url);
        return;
    }
    const VideoPlayerControl& control = VideoPlayerControl::Current();
    _width = control.FrameWidth;
    _height = control.FrameHeight;
    _duration = control.DurationSeconds;
    _prepared = true;
}

std::shared_ptr<ui::Texture> VideoPlayer::CreateTargetTexture() {
    ReleaseTargetTexture();
    _target = std::make_shared<ui::Texture>(NextTargetName(), std::max(_width, 1), std::max(_height, 1));
    DrawFrame();
    return _target;
}

void VideoPlayer::ReleaseTargetTexture() {
    if (_target && App::TryCurrent())
        render::MemoryPictures::Remove(_target->Name());
    _target.reset();
}

void VideoPlayer::Play() {
    Prepare();
    if (_prepared && !_ended)
        _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0;
    _ended = false;
}

void VideoPlayer::Update() {
    if (!_playing)
        return;
    _time += Time::DeltaTime();
    DrawFrame();
    if (_time >= _duration) {
        _playing = false;
        _ended = true;
        _loopPointReached.Invoke();
    }
}

// A dark frame crossed by a light band that moves with the time played, and a bar of the share played.
void VideoPlayer::DrawFrame() {
    if (!_target)
        return;
    const int width = _target->Width();
    const int height = _target->Height();
    render::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels)
        return;
    const float share = _duration > 0 ? std::clamp(_time / _duration, 0.0f, 1.0f) : 0.0f;
    const int band = static_cast<int>(share * static_cast<float>(height));
    SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, 0x1F, 0x2A, 0x44, 0xFF));
    const SDL_Rect light{0, std::max(0, band - height / 10), width, height / 5};
    SDL_FillRect(pixels.get(), &light, SDL_MapRGBA(pixels->format, 0x4F, 0x7C, 0xC9, 0xFF));
    const SDL_Rect played{0, height - height / 40, static_cast<int>(share * static_cast<float>(width)),
                          height / 40};
    SDL_FillRect(pixels.get(), &played, SDL_MapRGBA(pixels->format, 0xF2, 0xB1, 0x34, 0xFF));
    render::MemoryPictures::Put(_target->Name(), std::move(pixels), render::FilterMode::Bilinear);
}

}  // namespace engine::video
