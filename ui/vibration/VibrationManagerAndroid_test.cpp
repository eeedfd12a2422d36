/*
 * Checks the Android vibration service against a recording vibrator that keeps a list of the calls
 * it receives. A test installs a device, makes a manager, sends requests and compares the recorded
 * calls in full, so an extra call fails as well as a missing one. The last two tests cover where
 * the setting comes from: the stored value, the remote one, or neither.
 */
#include "ui/vibration/VibrationManagerAndroid.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/RestartFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::UI {
namespace {

using Call = engine::RecordingVibrator::Call;
using Kind = Call::Kind;
using RemoteConfig::CoreModuleRemoteKey;
using RemoteConfig::ModuleRemoteValues;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteConfigValue;

class VibrationTest : public engine::testing::RestartFixture {
  protected:
    // Has to run before the manager is made, because the manager takes the current vibrator in its
    // constructor and keeps it.
    std::shared_ptr<engine::RecordingVibrator> Device(int apiLevel, int defaultAmplitude = -1) {
        auto vibrator = std::make_shared<engine::RecordingVibrator>(apiLevel, defaultAmplitude);
        engine::Vibrator::Install(vibrator);
        return vibrator;
    }
    // Puts the given number in as the default of the remote "vibration" and starts the
    // configuration. The default has to be in place before the values are registered, and
    // initialization is stepped until it reports that it is done.
    void StartRemoteConfiguration(int vibration) {
        ModuleRemoteValues::Defaults().insert_or_assign(
            CoreModuleRemoteKey::vibration, std::make_shared<RemoteConfigValue>(vibration, "test"));
        RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }
};

// Covers all three gated overloads with the setting off, then one with it on to show that the
// device does record.
TEST_F(VibrationTest, NothingReachesTheVibratorWhileVibrationIsOff) {
    auto device = Device(30);
    VibrationManagerAndroid manager;
    EXPECT_FALSE(manager.EnabledSettings()) << "off until Init";
    manager.VibrateIfSupportAndEnabled(VibrationType::SUCCESS);
    manager.VibrateIfSupportAndEnabled(100, 50);
    manager.VibrateIfSupportAndEnabled({10, 20}, -1);
    EXPECT_TRUE(device->Calls().empty());

    manager.SetEnabledSettings(true);
    manager.VibrateIfSupportAndEnabled({10, 20}, 0);
    EXPECT_EQ(device->Calls(), (std::vector<Call>{{Kind::Waveform, {10, 20}, {}, 0}}));
}

// The expected numbers repeat the preset table, so a row moved or changed there fails here.
TEST_F(VibrationTest, PresetsUseEffectsFromApiLevel26AndTheLegacyCallsBefore) {
    struct Case {
        VibrationType type;
        std::int64_t duration;
        int amplitude;
    };
    const Case cases[] = {{VibrationType::VIBRATE, 40, 40},   {VibrationType::SUCCESS, 400, 1},
                          {VibrationType::WARNING, 240, 1},   {VibrationType::FAILURE, 180, 40},
                          {VibrationType::HANDHELD, 500, 40}, {VibrationType::LIGHT_IMPACT, 40, 35},
                          {VibrationType::SELECTION, 50, 1}};
    // The two levels on either side of the switch to effects.
    for (int apiLevel : {25, 26}) {
        auto device = Device(apiLevel);
        VibrationManagerAndroid manager;
        manager.SetEnabledSettings(true);
        std::vector<Call> expected;
        for (const Case& c : cases) {
            manager.VibrateIfSupportAndEnabled(c.type);
            // At level 25 the amplitude is missing from the expected call, since the legacy
            // vibration takes a duration only.
            expected.push_back(apiLevel >= 26 ? Call{Kind::OneShot, {c.duration}, {c.amplitude}}
                                              : Call{Kind::LegacyOneShot, {c.duration}, {}});
        }
        // Adds nothing to expected: the call must leave no trace on the device.
        manager.Vibrate(static_cast<VibrationType>(7));  // not a preset
        EXPECT_EQ(device->Calls(), expected) << "API level " << apiLevel;
        EXPECT_EQ(manager.UsesModernApi(), apiLevel >= 26);
    }
}

TEST_F(VibrationTest, AmplitudeMinusOneIsTheDevicesDefaultAndLegacyWaveformsDropAmplitudes) {
    auto modern = Device(26, 128);
    VibrationManagerAndroid manager;
    // Called directly, this works although the setting is still off; only the
    // VibrateIfSupportAndEnabled calls look at it.
    manager.Vibrate(70, -1);
    EXPECT_EQ(modern->Calls().back(), (Call{Kind::OneShot, {70}, {128}}));
    manager.CreateWaveform({0, 30, 20, 30}, {0, 255, 0, 128}, -1);
    EXPECT_EQ(modern->Calls().back(), (Call{Kind::Waveform, {0, 30, 20, 30}, {0, 255, 0, 128}, -1}));
    manager.Cancel();
    EXPECT_EQ(modern->Calls().back().kind, Kind::Cancel);

    // The first manager stays with the modern device; the one made next picks up this one.
    auto legacy = Device(25);
    VibrationManagerAndroid old;
    old.CreateWaveform({0, 30, 20, 30}, {0, 255, 0, 128}, 2);
    EXPECT_EQ(legacy->Calls(), (std::vector<Call>{{Kind::LegacyPattern, {0, 30, 20, 30}, {}, 2}}));
}

// The remote value is on both times, so the "off" after the restart can only come from the store.
TEST_F(VibrationTest, TheStoredSettingOutweighsTheRemoteOneAcrossARestart) {
    StartRemoteConfiguration(1);
    Device(30);
    {
        // The inner scope ends this manager before the restart.
        VibrationManagerAndroid manager;
        manager.Init();
        EXPECT_TRUE(manager.EnabledSettings()) << "remote, not stored";
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(AVibrationManager::VIBRATION_ENABLED_KEY));
        manager.SetEnabledSettings(false);
    }
    Restart();
    // The remote configuration is started again after the restart, with the same value as before.
    StartRemoteConfiguration(1);
    VibrationManagerAndroid manager;
    manager.Init();
    EXPECT_FALSE(manager.EnabledSettings());
    // The choice is stored as a number, 0 for off.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AVibrationManager::VIBRATION_ENABLED_KEY), 0);
}

// With no stored choice Init has to ask the remote configuration, which has not been started here,
// and the error reaches the caller.
TEST_F(VibrationTest, AFirstStartBeforeTheRemoteConfigurationFails) {
    VibrationManagerAndroid manager;
    EXPECT_THROW(manager.Init(), engine::InvalidOperationError);
}

}  // namespace
}  // namespace Orvanta::UI
