/*
 * Forwards the static preference calls to whichever store is installed, through one process-wide
 * pointer. Store() checks that pointer on each call, so the other calls need no check of their
 * own. The store is not owned here.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {

// Atomic, so the pointer itself can be swapped and read across threads; this does not guard the
// store's entries.
std::atomic<PrefsStore*> current{nullptr};

}  // namespace

PrefsStore& PlayerPrefs::Store() {
    PrefsStore* store = current.load();
    if (store == nullptr) {
        throw std::logic_error("PlayerPrefs used with no preferences store installed");
    }
    return *store;
}

// Swapping and reading the old pointer is one step, which lets ScopedPlayerPrefs nest: each scope
// puts back exactly what it replaced.
PrefsStore* PlayerPrefs::Install(PrefsStore* store) {
    return current.exchange(store);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void PlayerPrefs::Save() {
    Store().Save();
}

}  // namespace engine
