/*
 * Checks the button and toggle triggers together with a real dependency container and audio
 * manager over the silent backend. SetUp registers the parts without building, so a test can add
 * registrations of its own first. Components are then made on game objects, given a key and
 * injected, and what they played is read from the backend's history.
 */
#include <gtest/gtest.h>

#include "ads/AdsDefaultController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/errors/Errors.h"
#include "engine/testing/AppFixture.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/ButtonClickAudioTrigger.h"
#include "ui/audio/ToggleClickAudioTrigger.h"

namespace Orvanta::Core::Audio {
namespace {

class AudioTriggersTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override {
        auto config = std::make_shared<SoundsConfig>();
        config->Sounds.insert_or_assign("tap", std::make_shared<engine::AudioClip>("tap", 0.1f));
        builder.RegisterInstance(std::make_shared<SoundsLibrary>(
            std::vector{config}, std::vector<std::shared_ptr<ModuleSoundsConfig>>{}));
        builder.RegisterInstance(std::make_shared<DataModel::AudioManagerDataModel>());
        builder.RegisterInstance(std::make_shared<Ads::AdsDefaultController>()).As<Ads::IAdsController>();
        builder.RegisterSingleton<AudioManager, SoundsLibrary, DataModel::AudioManagerDataModel,
                                  Ads::IAdsController>();
    }
    // Names the clips in the order they started, ended ones included. The reference cast throws if
    // another backend is installed.
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& played :
             dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend()).History())
            clips.push_back(played.clip);
        return clips;
    }

    engine::di::ContainerBuilder builder;
};

TEST_F(AudioTriggersTest, TheContainerInjectsTriggersButNeverMakesOne) {
    builder.RegisterSingleton<ButtonClickAudioTrigger>();
    auto container = builder.Build();
    // Registering and building succeed; it is Resolve that refuses, because a trigger is a
    // component and is made by AddComponent on a game object.
    EXPECT_THROW(container->Resolve<ButtonClickAudioTrigger>(), engine::NotSupportedError);
}

TEST_F(AudioTriggersTest, ButtonClicksAndToggleChangesPlayTheirSound) {
    auto container = builder.Build();
    // The effects manager exists only after Initialize, so this comes before any click.
    container->Resolve<AudioManager>()->Initialize();

    auto& buttonObject = engine::GameObject::Create("Button");
    // The button is added before its trigger, whose Awake looks for one on the same object.
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    auto& buttonTrigger = buttonObject.AddComponent<ButtonClickAudioTrigger>();
    buttonTrigger.SetAudioKey("tap");
    container->Inject(buttonTrigger);

    auto& toggleObject = engine::GameObject::Create("Toggle");
    auto& toggle = toggleObject.AddComponent<engine::ui::Toggle>();
    auto& toggleTrigger = toggleObject.AddComponent<ToggleClickAudioTrigger>();
    toggleTrigger.SetAudioKey("tap");
    container->Inject(static_cast<AAudioTrigger&>(toggleTrigger));

    // No step passes between the four actions, so the first "tap" is still playing each time;
    // without overlap the history would hold one entry instead of four.
    button.Press();
    button.Press();  // effects of triggers may overlap
    toggle.SetIsOn(!toggle.IsOn());
    toggle.SetIsOn(!toggle.IsOn());
    EXPECT_EQ(Played(), (std::vector<std::string>{"tap", "tap", "tap", "tap"}));

    toggleTrigger.SetAudioKey("");
    toggle.SetIsOn(!toggle.IsOn());
    // The button outlives its trigger. OnDestroy has to take the handler off, or this press would
    // call into a destroyed component.
    engine::Destroy(buttonTrigger);
    button.Press();
    EXPECT_EQ(Played().size(), 4u);
}

}  // namespace
}  // namespace Orvanta::Core::Audio
