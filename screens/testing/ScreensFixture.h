#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/testing/RecordingPlatformServices.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::testing {

// A window manager over the repository's own resources (sprites, settings, text tables), with a recording
// URL opener, so screens are built, opened and drawn as the game does.
class ScreensFixture : public Orvanta::UI::testing::WindowsFixture {
  protected:
    ScreensFixture();
    void TearDown() override;

    // An audio manager with short clips of the given sounds, on the silent backend that records what plays.
    void StartAudio(const std::vector<std::string>& clips = {"tap"});
    // Loads the English tables and waits for them.
    void LoadEnglish();
    // The remote configuration up to where reads work, with the core module's defaults (lives on, five of
    // them) and "freeHints" 5.
    void StartRemoteConfiguration();
    // Draws the current frame off screen at half the reference size (540 x 960) and saves it as
    // <renders>/<name>.png; gives the path.
    std::string Render(const std::string& name);

    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audio;
    std::shared_ptr<engine::RecordingUrlOpener> urls = std::make_shared<engine::RecordingUrlOpener>();
};

}  // namespace Client::testing
