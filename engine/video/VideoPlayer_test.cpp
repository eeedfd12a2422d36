/*
 * Runs the player on real files in a temporary folder, with the fixture stepping the frame time.
 * Each playing test sets the control before Prepare, because the size and duration are copied
 * there, and the player's events are recorded in errors and ends.
 */
#include "engine/video/VideoPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/io/testing/TempFolder.h"
#include "engine/object/GameObject.h"
#include "engine/render/MemoryPictures.h"
#include "engine/testing/AppFixture.h"

namespace engine::video {
namespace {

class VideoPlayerTest : public testing::AppFixture {
  protected:
    // With write false no file is created, but the player still gets the path. The path is the
    // same on every call within a test.
    VideoPlayer& MakePlayer(const std::string& content, bool write = true) {
        const auto path = folder.Path() / "clip.mov";
        if (write)
            std::ofstream(path, std::ios::binary) << content;
        auto& player = GameObject::Create("Player").AddComponent<VideoPlayer>();
        player.SetUrl(path.string());
        player.ErrorReceived().Add([this](const std::string& message) { errors.push_back(message); });
        player.LoopPointReached().Add([this] { ++ends; });
        return player;
    }

    io::testing::TempFolder folder;
    std::vector<std::string> errors;
    int ends = 0;
};

TEST_F(VideoPlayerTest, AFilePlaysForTheControlsDurationAndEndsOnce) {
    VideoPlayerControl::Current() = {2.0f, 90, 160};
    VideoPlayer& player = MakePlayer("stand-in");
    EXPECT_EQ(player.Width(), 0);
    player.Prepare();
    EXPECT_EQ(player.Width(), 90);
    EXPECT_EQ(player.Height(), 160);
    // Holding the texture here keeps its name readable after the player has released it.
    const auto target = player.CreateTargetTexture();
    player.Play();
    Steps(60, 1.0f / 60);
    EXPECT_TRUE(player.IsPlaying());
    player.Pause();
    // Two seconds of paused steps would pass the end if the clock still ran; the time must stay
    // near 1.
    Steps(120, 1.0f / 60);
    EXPECT_NEAR(player.Time(), 1.0f, 0.05f);
    player.Play();
    // One second is left, so the clip ends halfway through these steps, and the rest show that the
    // end isn't raised again.
    Steps(120, 1.0f / 60);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(render::MemoryPictures::Find(target->Name()), nullptr);
    player.ReleaseTargetTexture();
    EXPECT_EQ(render::MemoryPictures::Find(target->Name()), nullptr);
}

// The placeholder frame is a picture of the time played: it moves while the clip plays and holds while
// paused.
TEST_F(VideoPlayerTest, TheFrameMovesOnlyWhilePlaying) {
    VideoPlayerControl::Current() = {10.0f, 90, 160};
    VideoPlayer& player = MakePlayer("stand-in");
    player.Prepare();
    const auto target = player.CreateTargetTexture();
    // Looks the picture up on each call, since every drawn frame stores a new surface, and copies
    // the bytes so that they outlive it. Pitch times height covers whole rows, padding included.
    const auto frame = [&target] {
        const SDL_Surface* pixels = render::MemoryPictures::Find(target->Name())->pixels.get();
        const auto* bytes = static_cast<const std::uint8_t*>(pixels->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + pixels->pitch * pixels->h);
    };
    const auto first = frame();
    player.Play();
    Steps(30, 1.0f / 60);
    const auto played = frame();
    EXPECT_NE(played, first);
    player.Pause();
    Steps(30, 1.0f / 60);
    EXPECT_EQ(frame(), played);
}

TEST_F(VideoPlayerTest, AMissingOrEmptyFileRaisesTheError) {
    // The missing file has to come first: the second round writes the empty file at the same path.
    for (const bool write : {false, true}) {
        errors.clear();
        VideoPlayer& player = MakePlayer("", write);
        // Play is called without Prepare, so the error comes from the Prepare inside it. The steps
        // after it show that it isn't raised again.
        player.Play();
        Steps(10);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.Width(), 0);
    }
}

}  // namespace
}  // namespace engine::video
