#pragma once

#include "engine/prefs/PrefsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The game's static entry to the preferences: every call goes to the current store. The App installs its
// own store when it starts (PlayerPrefs::Install, or a ScopedPlayerPrefs it holds), so each App, and so each
// test, has its own. A call with no store installed throws std::logic_error.
class PlayerPrefs {
  public:
    static bool HasKey(std::string_view key);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static PrefsStore& Store();
    // Makes the store current (nullptr for none) and returns the one it replaces. The store must outlive
    // its installation.
    static PrefsStore* Install(PrefsStore* store);
};

// Installs a store as the current one for its lifetime and puts the previous one back after.
class ScopedPlayerPrefs {
  public:
    explicit ScopedPlayerPrefs(PrefsStore& store) : _previous(PlayerPrefs::Install(&store)) {}
    ~ScopedPlayerPrefs() { PlayerPrefs::Install(_previous); }
    ScopedPlayerPrefs(const ScopedPlayerPrefs&) = delete;
    ScopedPlayerPrefs& operator=(const ScopedPlayerPrefs&) = delete;

  private:
    PrefsStore* _previous;
};

}  // namespace engine
