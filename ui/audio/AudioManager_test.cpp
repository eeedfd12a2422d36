/*
 * Runs the audio manager over a silent backend and simulated frames, so sounds, pauses and fades
 * are checked by counting steps of 1/60 s. Start builds a fresh record and manager over the
 * current preferences; resetting the manager and calling Start again plays the part of a restarted
 * game, with the same ads controller. The tests drive effects and music directly or through ad and
 * remote-configuration events. They read the result from the manager, the sources on its root, the
 * backend's history and the saved record.
 */
#include "ui/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/AdsDefaultController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Audio {
namespace {

using DataModel::AudioManagerDataModel;
using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::ModuleRemoteValues;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteConfigValue;

// Must match the name under which the record saves itself; with another key the check that nothing
// was saved would pass without testing anything.
constexpr const char* kRecordKey = "Orvanta.Core.Audio.DataModel.AudioManagerDataModel";

// The lengths set the step counts in the tests: at 60 steps a second "tap" lasts 6 steps and
// "correct" 60. "silence" is a known id without a clip, which is not the same as an unknown id.
std::shared_ptr<SoundsConfig> TestSounds() {
    auto config = std::make_shared<SoundsConfig>();
    config->Sounds.insert_or_assign("correct", std::make_shared<engine::AudioClip>("correct", 1.0f));
    config->Sounds.insert_or_assign("tap", std::make_shared<engine::AudioClip>("tap", 0.1f));
    config->Sounds.insert_or_assign("music", std::make_shared<engine::AudioClip>("music", 30.0f));
    config->Sounds.insert_or_assign("theme", std::make_shared<engine::AudioClip>("theme", 20.0f));
    config->Sounds.insert_or_assign("silence", nullptr);
    return config;
}

class AudioManagerTest : public engine::testing::AppFixture {
  protected:
    // A new run over the same preferences: a fresh record loaded from them and a new manager.
    void Start() {
        dataModel = std::make_shared<AudioManagerDataModel>();
        dataModel->Load();
        manager = std::make_unique<AudioManager>(
            std::make_shared<SoundsLibrary>(std::vector{TestSounds()},
                                            std::vector<std::shared_ptr<ModuleSoundsConfig>>{}),
            dataModel, ads);
        manager->Initialize();
    }
    void TearDown() override {
        // The manager goes first, while the application that holds its root object is still there.
        manager.reset();
        AppFixture::TearDown();
    }

    SfxManager& Sfx() { return *manager->Sfx(); }
    AmbientManager& Ambient() { return *manager->Ambient(); }
    engine::SilentAudioBackend& Backend() {
        return dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend());
    }
    // At rest this is 6, the music source and five pooled ones; sources made for a burst add to it
    // until they end.
    int SourcesOnRoot() const {
        return static_cast<int>(manager->Root()->GetComponents<engine::AudioSource>().size());
    }
    // The music source is the first source on the root.
    engine::AudioSource& MusicSource() const { return *manager->Root()->GetComponent<engine::AudioSource>(); }

    // Puts both switches among the default values before they are registered and the managers
    // start, then steps until the configuration is ready.
    void StartRemoteConfiguration(int music, int sounds) {
        ModuleRemoteValues::Defaults().insert_or_assign(CoreModuleRemoteKey::music,
                                                        std::make_shared<RemoteConfigValue>(music, "test"));
        ModuleRemoteValues::Defaults().insert_or_assign(CoreModuleRemoteKey::sounds,
                                                        std::make_shared<RemoteConfigValue>(sounds, "test"));
        RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }

    std::shared_ptr<Ads::AdsDefaultController> ads = std::make_shared<Ads::AdsDefaultController>();
    std::shared_ptr<AudioManagerDataModel> dataModel;
    std::unique_ptr<AudioManager> manager;
};

TEST_F(AudioManagerTest, InitializeMakesTheKeptRootWithListenerMusicSourceAndFivePooledSources) {
    EXPECT_EQ(nullptr, AudioManager(nullptr, nullptr, nullptr).Sfx());
    Start();
    ASSERT_NE(manager->Root(), nullptr);
    EXPECT_EQ(manager->Root()->Name(), "Audio Manager");
    EXPECT_EQ(manager->Root()->GetScene(), &app->Scenes().DontDestroyOnLoadScene());
    EXPECT_TRUE(manager->GetListener()->Enabled());
    EXPECT_EQ(SourcesOnRoot(), 6);

    manager->Dispose();
    Step();
    EXPECT_EQ(manager->Ambient(), nullptr);
    EXPECT_EQ(manager->Root(), nullptr);
}

TEST_F(AudioManagerTest, SwitchingEffectsOffPausesThemAndTheirCompletionsComeLateByThePausedTime) {
    Start();
    int completions = 0;
    Sfx().Play("correct", 1, 1, false, [&] { ++completions; });
    Steps(30);  // 0.5 s of the 1 s clip
    Sfx().SetEnabled(false);
    Sfx().Play("tap", 1, 1, true, [&] { completions += 100; });  // off: not played, never completed
    Steps(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Backend().PlayingCount(), 1) << "paused, not stopped";

    Sfx().SetEnabled(true);
    // 30 steps were played before the pause, so 25 more make 55 of the clip's 60 and the
    // completion is still due; the next 10 pass the end. The 120 paused steps count for nothing.
    Steps(25);
    EXPECT_EQ(completions, 0);
    Steps(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Sfx().PlayingCount(), 0);
    EXPECT_EQ(Backend().History().size(), 1u);
}

TEST_F(AudioManagerTest, AllowMultipleDecidesWhetherAPlayingClipStartsAgain) {
    struct Case {
        bool allowMultiple;
        int expectedPlaying;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        Start();
        Sfx().Play("correct", 1, 1, c.allowMultiple, nullptr);
        // This call comes in the same frame, so the first clip is still playing: without
        // allowMultiple the call is dropped, with it a second source is taken.
        Sfx().Play("correct", 1, 1, c.allowMultiple, nullptr);
        EXPECT_EQ(Sfx().PlayingCount(), c.expectedPlaying) << "allowMultiple " << c.allowMultiple;
        Sfx().StopAll();
        manager.reset();
    }
}

TEST_F(AudioManagerTest, ABurstBeyondThePoolMakesSourcesThatAreDestroyedWhenTheyEnd) {
    Start();
    // allowMultiple must be true here, or the first "tap" would block the other six. Five sources
    // come from the pool and two are made for the burst, which with the music source gives 8 on
    // the root.
    for (int i = 0; i < 7; ++i)
        Sfx().Play("tap", 1, 1, true, nullptr);
    EXPECT_EQ(Sfx().PlayingCount(), 7);
    EXPECT_EQ(SourcesOnRoot(), 1 + 7);

    // 12 steps are 0.2 s, twice the clip's length. The pool keeps five sources and the two extra
    // ones go.
    Steps(12);
    EXPECT_EQ(Sfx().PlayingCount(), 0);
    EXPECT_EQ(SourcesOnRoot(), 1 + 5);
}

TEST_F(AudioManagerTest, UnknownIdsWarnOnEveryCallAndEmptyClipsPlaySilently) {
    Start();
    engine::ScopedLogCapture log;
    Sfx().Play("nope");
    Sfx().Play("nope");
    // A known id without a clip returns quietly, so the count stays at the 2 warnings for "nope".
    Sfx().Play("silence");
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Audio clip with id 'nope' not found."));

    Ambient().Play("nowhere", 1);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning, "[AudioManager] Audio clip with id 'nowhere' not found."));
    EXPECT_EQ(Ambient().CurrentClipId(), "nowhere");
    EXPECT_TRUE(Backend().History().empty());
}

TEST_F(AudioManagerTest, StopAllReleasesEverySourceWithoutCompletions) {
    Start();
    int completions = 0;
    for (int i = 0; i < 3; ++i)
        Sfx().Play("tap", 1, 1, true, [&] { ++completions; });
    Sfx().StopAll();
    // Well past the 6 steps a "tap" lasts, so a completion left behind by StopAll would show up.
    Steps(30);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Sfx().PlayingCount(), 0);
    EXPECT_EQ(Backend().PlayingCount(), 0);
    EXPECT_EQ(SourcesOnRoot(), 6);
}

TEST_F(AudioManagerTest, AThrowingCompletionIsLoggedAndItsSourceStillGoesBack) {
    Start();
    engine::ScopedLogCapture log;
    Sfx().Play("tap", 1, 1, false, [] { throw std::runtime_error("listener failed"); });
    Steps(12);
    EXPECT_TRUE(log->Contains("listener failed"));
    EXPECT_EQ(Sfx().PlayingCount(), 0);

    // Played without allowMultiple on purpose: a source left in the playing list by the exception
    // would make this call return without a sound.
    Sfx().Play("tap", 1, 1, false, nullptr);
    EXPECT_EQ(Sfx().PlayingCount(), 1) << "the effect is not blocked";
}

TEST_F(AudioManagerTest, RemoteSwitchesDecideEachFirstStartUntilARecordIsSaved) {
    StartRemoteConfiguration(/*music*/ 1, /*sounds*/ 0);
    Start();
    RemoteConfigManager::OnFetchComplete().Invoke(false);
    EXPECT_TRUE(Sfx().Enabled()) << "a failed fetch changes nothing";
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_FALSE(Sfx().Enabled());
    EXPECT_TRUE(Ambient().Enabled());
    // Had the values been saved, the next start would take them for the player's own choice and
    // later remote values would have no effect.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kRecordKey)) << "remote values are not saved";

    manager.reset();
    Start();
    EXPECT_TRUE(Sfx().Enabled()) << "the next start asks again";
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_FALSE(Sfx().Enabled());

    // The remote value has just turned effects off, so this is a real change; SetupEnabled returns
    // early on an equal value and would save nothing.
    Sfx().SetupEnabled(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kRecordKey), R"({"AmbientEnabled":true,"SfxEnabled":true})");
    manager.reset();
    Start();
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_TRUE(Sfx().Enabled()) << "a saved record outweighs the remote values";
    EXPECT_TRUE(Ambient().Enabled());
}

TEST_F(AudioManagerTest, SetupEnabledStoresTheSwitchesUnderTheRecordsFullName) {
    Start();
    Ambient().SetupEnabled(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kRecordKey), R"({"AmbientEnabled":false,"SfxEnabled":true})");
    Sfx().SetupEnabled(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kRecordKey), R"({"AmbientEnabled":false,"SfxEnabled":false})");

    manager.reset();
    Start();
    EXPECT_FALSE(Ambient().Enabled());
    EXPECT_FALSE(Sfx().Enabled());
}

TEST_F(AudioManagerTest, MusicPausesForFullScreenAdsAndComesBackOnlyWithTheStoredSwitchOn) {
    struct Case {
        bool storedMusic;
        bool playsAfterClose;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        Start();
        // Set after the manager has started, so the switch in use stays on and differs from the
        // stored one in the second case; closing an ad goes by the stored one.
        dataModel->AmbientEnabled = c.storedMusic;  // music on for now, whatever the stored switch says
        Ambient().Play("music", 1);
        ASSERT_TRUE(MusicSource().IsPlaying());

        ads->OnInterstitialShown().Invoke({});
        EXPECT_FALSE(Ambient().Enabled());
        EXPECT_FALSE(MusicSource().IsPlaying());
        ads->OnInterstitialImpressionTracked().Invoke({}, "main");
        ads->OnInterstitialClosed().Invoke({});
        EXPECT_EQ(Ambient().Enabled(), c.storedMusic);
        EXPECT_EQ(MusicSource().IsPlaying(), c.playsAfterClose);

        // Puts music back on in both cases, since the second left it off. The rewarded ad then
        // reports an impression without a shown event, which must pause the music by itself.
        Ambient().SetEnabled(true);
        ads->OnRewardedImpressionTracked().Invoke({}, "hint");
        EXPECT_FALSE(MusicSource().IsPlaying());
        ads->OnRewardedClosed().Invoke({});
        EXPECT_EQ(MusicSource().IsPlaying(), c.playsAfterClose);
        manager.reset();
    }
    ads->OnRewardedShown().Invoke({});  // nobody listens after the managers are gone
}

TEST_F(AudioManagerTest, AfterStopReenablingMusicPlaysNothing) {
    Start();
    Ambient().Play("music", 1);
    // Stop forgets the clip, so closing the ad switches music on but finds nothing to start, and
    // the history keeps its single entry.
    Ambient().Stop();
    EXPECT_EQ(Ambient().CurrentClipId(), "");
    ads->OnInterstitialShown().Invoke({});
    ads->OnInterstitialClosed().Invoke({});
    EXPECT_TRUE(Ambient().Enabled());
    EXPECT_EQ(Backend().PlayingCount(), 0);
    EXPECT_EQ(Backend().History().size(), 1u);
}

TEST_F(AudioManagerTest, MusicAskedForWhileOffStartsWhenItComesBackOn) {
    Start();
    Ambient().SetEnabled(false);
    // While music is off, the id and volume are kept but nothing reaches the backend. Once it is
    // back on, the clip starts at 0.5 at once, without the one-second fade.
    Ambient().Switch("theme", FadeParams::Linear(1), FadeParams::Linear(1), 0.5f, false);
    EXPECT_EQ(Ambient().CurrentClipId(), "theme");
    EXPECT_TRUE(Backend().History().empty());
    Ambient().SetEnabled(true);
    ASSERT_EQ(Backend().History().size(), 1u);
    EXPECT_EQ(Backend().History()[0].clip, "theme");
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.5f);
}

TEST_F(AudioManagerTest, SwitchFadesTheOldClipOutBeforeTheNewOneFadesIn) {
    Start();
    Ambient().Play("music", 1);
    Ambient().Switch("theme", FadeParams::Linear(0.5f), FadeParams::Linear(0.5f), 0.8f, false);
    // Half of a 30-step fade from 1 to 0 gives about 0.5; the tolerance leaves room for one step,
    // which moves the volume by 1/30.
    Steps(15);
    EXPECT_EQ(MusicSource().Clip()->Name(), "music");
    EXPECT_NEAR(MusicSource().Volume(), 0.5f, 0.05f);
    // 31 steps in all, one more than the fade-out needs, so the new clip has taken over. The next
    // 31 bring its fade-in to the end.
    Steps(16);
    EXPECT_EQ(MusicSource().Clip()->Name(), "theme");
    Steps(31);
    EXPECT_NEAR(MusicSource().Volume(), 0.8f, 1e-4f);

    // The same clip without restart only fades to the new volume.
    Ambient().Switch("theme", FadeParams::Linear(0.5f), FadeParams::Linear(0.5f), 0.2f, false);
    Steps(31);
    EXPECT_NEAR(MusicSource().Volume(), 0.2f, 1e-4f);
    EXPECT_EQ(Backend().History().size(), 2u);
}

TEST_F(AudioManagerTest, SwitchAndFadedStopOfASilentSourceActAtOnce) {
    Start();
    // The first fade is for the old clip, the second for the new one: the one-second fade-out is
    // skipped, and 31 steps finish the half-second fade-in.
    Ambient().Switch("theme", FadeParams::Linear(1), FadeParams::Linear(0.5f), 1, false);
    ASSERT_EQ(Backend().History().size(), 1u) << "nothing to fade out: the new clip starts at once";
    EXPECT_EQ(Backend().History()[0].clip, "theme");
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 0);
    Steps(31);
    EXPECT_NEAR(MusicSource().Volume(), 1, 1e-4f);

    Ambient().Play("music", 1);
    MusicSource().Stop();  // the source went silent under the manager
    Ambient().Stop(FadeParams::Linear(1));
    EXPECT_EQ(MusicSource().Clip(), nullptr) << "stopped at once";
}

TEST_F(AudioManagerTest, AFadedStopEndsTheMusicWhenTheFadeCompletes) {
    Start();
    Ambient().Play("music", FadeParams::Linear(0.5f), 1);
    EXPECT_FLOAT_EQ(MusicSource().Volume(), 0);
    Steps(31);
    EXPECT_NEAR(MusicSource().Volume(), 1, 1e-4f);
    Ambient().Stop(FadeParams::Linear(0.5f));
    // After 20 of the 30 fade steps the music must still have its clip; after 12 more, 32 in all,
    // the source is empty.
    Steps(20);
    EXPECT_NE(MusicSource().Clip(), nullptr);
    Steps(12);
    EXPECT_EQ(MusicSource().Clip(), nullptr);
}

}  // namespace
}  // namespace Orvanta::Core::Audio
