/*
 * Follows one click from an SDL mouse event through the interface, the trigger and the audio
 * manager to the real mixer. SetUp opens the window, installs the mixer backend, loads the game's
 * own sound configuration and initializes the manager from a container. The test builds a button,
 * sends press and release, and looks for the clip among those the mixer is playing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsDefaultController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/render/testing/WindowFixture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/audio/AudioKeys.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/ButtonClickAudioTrigger.h"

namespace Orvanta::Core::Audio {
namespace {

// A real window with real sound: runs under a display server (CTest starts it under Xvfb with SDL's dummy
// audio driver) and is skipped without one.
class ButtonClickAudioTriggerWindowTest : public engine::render::testing::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before going on.
        if (IsSkipped())
            return;
        if (!engine::MixerAudioBackend::InstallIfAvailable())
            GTEST_SKIP() << "no audio device";
        mixer = dynamic_cast<engine::MixerAudioBackend*>(&engine::Audio::Backend());

        engine::Resources::SetRoot(std::string(std::getenv("QUINTAVO_SOURCE_DIR")) + "/resources");
        // The loader of the asset type has to be registered before the Load below asks for it.
        SoundsConfig::RegisterAssetType();
        engine::di::ContainerBuilder builder;
        builder.RegisterInstance(std::make_shared<SoundsLibrary>(
            std::vector{engine::Resources::Load<SoundsConfig>("SoundsConfig")},
            std::vector<std::shared_ptr<ModuleSoundsConfig>>{}));
        builder.RegisterInstance(std::make_shared<DataModel::AudioManagerDataModel>());
        builder.RegisterInstance(std::make_shared<Ads::AdsDefaultController>()).As<Ads::IAdsController>();
        builder.RegisterSingleton<AudioManager, SoundsLibrary, DataModel::AudioManagerDataModel,
                                  Ads::IAdsController>();
        container = builder.Build();
        container->Resolve<AudioManager>()->Initialize();
    }
    void TearDown() override {
        // The container and the audio manager it holds go before the window. After a skipped SetUp
        // the pointer is empty and this does nothing.
        container.reset();
        WindowFixture::TearDown();
    }

    engine::MixerAudioBackend* mixer = nullptr;
    std::shared_ptr<engine::di::Container> container;
};

TEST_F(ButtonClickAudioTriggerWindowTest, AClickedButtonPlaysTapThroughTheMixer) {
    ASSERT_NE(mixer, nullptr);
    engine::ui::RectTransform& rect = CreateUiObject("Button", &canvasRect);
    // Stretched from corner to corner of the canvas, so the click at (150, 250) lands on the
    // button.
    rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.GetGameObject().AddComponent<engine::ui::Image>();
    rect.GetGameObject().AddComponent<engine::ui::Button>();
    auto& trigger = rect.GetGameObject().AddComponent<ButtonClickAudioTrigger>();
    trigger.SetAudioKey(AudioKeys::tap);
    container->Inject(trigger);
    engine::ScopedLogCapture log;
    // Frames without input must stay silent; otherwise a sound heard later would not prove that
    // the click caused it.
    Frames(3);
    EXPECT_TRUE(mixer->PlayingClips().empty());

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 150, 250);
    // The press gets a frame of its own, so that press and release arrive as two separate states
    // of the mouse.
    Frames(1);
    PushMouseButton(SDL_MOUSEBUTTONUP, 150, 250);
    // Checked in the frame the click lands, well within the clip's length.
    std::vector<std::string> playing;
    // Steps by hand to look at the mixer after each frame, and stops at the first sound: the clip
    // plays in real time and could end before a later look. Three frames without one leave the
    // list empty and fail the check.
    for (int i = 0; i < 3 && playing.empty(); ++i) {
        host->PumpEvents();
        Step();
        playing = mixer->PlayingClips();
    }
    EXPECT_EQ(playing, std::vector<std::string>{AudioKeys::tap});
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Sound")) << "the clip's file was read";
}

}  // namespace
}  // namespace Orvanta::Core::Audio
