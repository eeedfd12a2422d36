/*
 * Plays a clip as a clock and a drawn picture, without reading the file's content. Prepare checks
 * the file and copies the App's settings, Play starts the clock, and Update advances it, redraws
 * and ends the clip at its duration. The texture and its pixels are tied together only by the
 * texture's name, under which DrawFrame stores each picture and ReleaseTargetTexture removes it.
 */
#include "engine/video/VideoPlayer.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/loop/App.h"
#include "engine/loop/Time.h"
#include "engine/render/MemoryPictures.h"

namespace engine::video {
namespace {

// The counter is shared by the whole process, so two players' targets never get the same name and
// can't replace each other's pictures.
std::string NextTargetName() {
    static std::atomic<int> counter{0};
    return "video-target-" + std::to_string(++counter);
}

struct Rgb {
    std::uint8_t r, g, b;
};

}  // namespace

VideoPlayerControl& VideoPlayerControl::Current() {
    return App::Current().Local<VideoPlayerControl>();
}

void VideoPlayer::Prepare() {
    // Either outcome is final: later calls return here, so the error is raised at most once and
    // later changes to the control don't reach this player.
    if (_prepared || _failed)
        return;
    std::error_code error;
    // This overload reports failure through the error code instead of throwing. The size is then
    // the largest value, not 0, so both have to be tested.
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
    // Before a successful Prepare the size is 0, and the target is then 1 x 1. The frame drawn
    // below gives it a picture before Play.
    _target = std::make_shared<ui::Texture>(NextTargetName(), std::max(_width, 1), std::max(_height, 1));
    DrawFrame();
    return _target;
}

void VideoPlayer::ReleaseTargetTexture() {
    // Without a current App the removal is skipped and only this player's reference is dropped.
    // Others may still hold the texture, which is why its pixels are removed by name.
    if (_target && App::TryCurrent())
        render::MemoryPictures::Remove(_target->Name());
    _target.reset();
}

void VideoPlayer::Play() {
    Prepare();
    // A clip that reached its end stays ended until Stop clears the flag; a paused one resumes
    // from its time.
    if (_prepared && !_ended)
        _playing = true;
}

void VideoPlayer::Pause() {
    _playing = false;
}

// Rewinds without drawing, so the target keeps its last picture until the next playing Update.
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
        // The state is settled before the event is raised, so a handler can call Stop and Play to
        // start again without its changes being overwritten here.
        _playing = false;
        _ended = true;
        _loopPointReached.Invoke();
    }
}

// A placeholder of a word game's clip: a night-blue gradient that a soft light band sweeps down as the clip
// plays, and a row of letter tiles spelling WORDS that sways and bobs, so that each still shows how
// far the clip has played.
void VideoPlayer::DrawFrame() {
    if (!_target)
        return;
    const int width = _target->Width();
    const int height = _target->Height();
    // If the surface can't be made, the previous picture stays in place.
    render::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels)
        return;
    const auto fill = [&pixels](SDL_Rect rect, Rgb color) {
        SDL_FillRect(pixels.get(), &rect, SDL_MapRGBA(pixels->format, color.r, color.g, color.b, 0xFF));
    };
    const float share = _duration > 0 ? std::clamp(_time / _duration, 0.0f, 1.0f) : 0.0f;
    const float bandCentre = share * static_cast<float>(height);
    const float bandHalf = static_cast<float>(height) / 8;
    for (int y = 0; y < height; ++y) {
        const float down = static_cast<float>(y) / static_cast<float>(height);
        // Full light at the band's centre, falling to none at bandHalf. With a height of 640 the
        // half is 80, so a row 40 pixels away gets 0.5 and is brightened by 20. The brightest
        // channel reaches 0x7E + 40 = 166, so the byte can't overflow.
        const float light = std::max(0.0f, 1 - std::abs(static_cast<float>(y) - bandCentre) / bandHalf);
        const auto channel = [&](float top, float bottom) {
            return static_cast<std::uint8_t>(std::lerp(top, bottom, down) + 40 * light);
        };
        fill({0, y, width, 1}, {channel(0x2E, 0x12), channel(0x47, 0x19), channel(0x7E, 0x2E)});
    }

    // Letters on a 3 x 5 grid, a row of bits a line, the leftmost bit first.
    static constexpr std::array<std::array<std::uint8_t, 5>, 5> kLetters{{
        {0b101, 0b101, 0b111, 0b111, 0b101},  // W
        {0b111, 0b101, 0b101, 0b101, 0b111},  // O
        {0b110, 0b101, 0b110, 0b101, 0b101},  // R
        {0b110, 0b101, 0b101, 0b101, 0b110},  // D
        {0b111, 0b100, 0b111, 0b001, 0b111},  // S
    }};
    // For a width of 360 the tile is 40, the gap 10 and the row 240, which leaves a sway of up to
    // 60 pixels each way. In a frame narrower than the row the sway is 0, and SDL clips what falls
    // outside.
    const int tile = std::max(width / 9, 8);
    const int gap = tile / 4;
    const int row = static_cast<int>(kLetters.size()) * (tile + gap) - gap;
    // The row sways from side to side within the frame.
    const float sway = std::sin(_time * 0.8f) * static_cast<float>(std::max(width - row, 0)) / 2;
    const int left = (width - row) / 2 + static_cast<int>(sway);
    // A tile of 40 gives cells of 5, so a letter covers 15 x 25 pixels.
    const int cell = tile / 7;
    const int border = std::max(tile / 16, 1);
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const int x = left + static_cast<int>(i) * (tile + gap);
        // The offset per letter makes neighbouring tiles bob out of step, each by up to a fifth of
        // a tile.
        const float bob = std::sin(_time * 2.5f + static_cast<float>(i) * 0.9f);
        const int y = height * 9 / 20 + static_cast<int>(bob * static_cast<float>(tile) / 5);
        fill({x, y, tile, tile}, {0xC9, 0xA2, 0x4E});
        fill({x + border, y + border, tile - 2 * border, tile - 2 * border}, {0xF7, 0xEF, 0xD9});
        // The letter's 3 x 5 cells, centred on the tile.
        const int letterLeft = x + (tile - 3 * cell) / 2;
        const int letterTop = y + (tile - 5 * cell) / 2;
        for (int line = 0; line < 5; ++line)
            for (int column = 0; column < 3; ++column)
                if (kLetters[i][static_cast<std::size_t>(line)] & (0b100 >> column))
                    fill({letterLeft + column * cell, letterTop + line * cell, cell, cell},
                         {0x24, 0x2F, 0x4D});
    }
    // The surface is handed over, so every frame draws into a new one.
    render::MemoryPictures::Put(_target->Name(), std::move(pixels), render::FilterMode::Bilinear);
}

}  // namespace engine::video
