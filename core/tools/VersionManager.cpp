#include "core/tools/VersionManager.h"

#include <optional>

#include "core/tools/PersistentService.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::Tools {
namespace {

constexpr int kDefaultVersion = 1;

struct VersionState {
    std::optional<int> cachedCurrentVersion;
    std::optional<int> cachedInstallVersion;
    std::optional<int> cachedThresholdStepsVersion;
    std::optional<engine::DateTime> cachedInstallDateTime;
};

VersionState& State() {
    return ServiceState<VersionState>();
}

int ReadVersion(std::optional<int>& cache, std::string_view key) {
    if (!cache)
        cache = engine::PlayerPrefs::GetInt(key, kDefaultVersion);
    return *cache;
}

void WriteVersion(std::optional<int>& cache, std::string_view key, int version) {
    cache = version;
    engine::PlayerPrefs::SetInt(key, version);
    engine::PlayerPrefs::Save();
}

}  // namespace

int VersionManager::VersionCurrent() {
    return ReadVersion(State().cachedCurrentVersion, VERSION_LAST_PREFS_KEY);
}

void VersionManager::SetVersionCurrent(int version) {
    WriteVersion(State().cachedCurrentVersion, VERSION_LAST_PREFS_KEY, version);
}

int VersionManager::VersionInstall() {
    return ReadVersion(State().cachedInstallVersion, VERSION_INSTALL_PREFS_KEY);
}

void VersionManager::SetVersionInstall(int version) {
    WriteVersion(State().cachedInstallVersion, VERSION_INSTALL_PREFS_KEY, version);
}

int VersionManager::VersionThresholdSteps() {
    return ReadVersion(State().cachedThresholdStepsVersion, VERSION_THRESHOLD_STEPS_PREFS_KEY);
}

void VersionManager::SetVersionThresholdSteps(int version) {
    WriteVersion(State().cachedThresholdStepsVersion, VERSION_THRESHOLD_STEPS_PREFS_KEY, version);
}

engine::DateTime VersionManager::InstallDateTime() {
    VersionState& state = State();
    if (!state.cachedInstallDateTime)
        state.cachedInstallDateTime = Extensions::PlayerPrefsExtensions::GetDateOrDefault(
            FIRST_OPEN_TIME_PREFS_KEY, engine::DateTime::Now());
    return *state.cachedInstallDateTime;
}

void VersionManager::SetInstallDateTime(engine::DateTime installDateTime) {
    State().cachedInstallDateTime = installDateTime;
    Extensions::PlayerPrefsExtensions::SetDate(FIRST_OPEN_TIME_PREFS_KEY, installDateTime);
}

void VersionManager::Initialize(int newVersion, bool isOldUser) {
    if (!engine::PlayerPrefs::HasKey(VERSION_INSTALL_PREFS_KEY))
        SetVersionInstall(isOldUser ? newVersion - 1 : newVersion);
    if (!engine::PlayerPrefs::HasKey(FIRST_OPEN_TIME_PREFS_KEY))
        SetInstallDateTime(engine::DateTime::Now());
    SetVersionCurrent(newVersion);
}

}  // namespace Orvanta::Core::Tools
