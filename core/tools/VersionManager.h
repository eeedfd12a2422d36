#pragma once

#include <string_view>

#include "engine/time/DateTime.h"

namespace Orvanta::Core::Tools {

// Which application version was installed first, which one runs now, a version mark for staged features and
// the date of the first start, kept in the preferences (every write is saved at once) and cached once read.
// Main thread only.
class VersionManager {
  public:
    static constexpr std::string_view VERSION_INSTALL_PREFS_KEY = "app_version_install";
    static constexpr std::string_view VERSION_LAST_PREFS_KEY = "app_version_current";
    static constexpr std::string_view VERSION_THRESHOLD_STEPS_PREFS_KEY = "app_version_threshold_steps";
    static constexpr std::string_view FIRST_OPEN_TIME_PREFS_KEY = "first_open_time";

    VersionManager() = delete;

    // Each version is 1 while nothing is stored.
    static int VersionCurrent();
    static void SetVersionCurrent(int version);
    static int VersionInstall();
    static void SetVersionInstall(int version);
    static int VersionThresholdSteps();
    static void SetVersionThresholdSteps(int version);
    // The first start; now (cached, not stored) while nothing is stored.
    static engine::DateTime InstallDateTime();
    static void SetInstallDateTime(engine::DateTime installDateTime);

    // Records the running version. On the first run the installed version becomes newVersion, or the one
    // before it for a player who had the game before these records existed (isOldUser), and the first start
    // becomes now.
    static void Initialize(int newVersion, bool isOldUser);
    static bool IsNewUser() { return VersionCurrent() == VersionInstall(); }
    static void SetThresholdStepsVersion(int version) { SetVersionThresholdSteps(version); }
};

}  // namespace Orvanta::Core::Tools
