/*
 * Keeps one currency balance in _data and writes the preferences out after each Set and Add.
 * Reading, spending and adding first put the default in place if the balance is still new, so
 * callers need not wait for a config fetch.
 */
#include "gameplay/currencies/ACurrencyManager.h"

#include <utility>

#include "engine/prefs/PlayerPrefs.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Core::Currencies {

using RemoteConfig::RemoteConfigManager;

ACurrencyManager::ACurrencyManager(std::string playerPrefsKey) : _data(std::move(playerPrefsKey), 0) {}

void ACurrencyManager::InitializeDefaultValue() {
    if (_data.IsNew())
        Set(DefaultValue(), true);
}

void ACurrencyManager::UpdateVisible() {
    InitializeDefaultValue();
    _data.GetValue();
    _data.UpdateVisible();
}

std::int32_t ACurrencyManager::Get() {
    InitializeDefaultValue();
    return _data.GetValue();
}

bool ACurrencyManager::CanUse(std::int32_t count) {
    return Get() >= count;
}

// An unaffordable count returns false and changes nothing. With a balance of 5, using 5 leaves 0,
// while 6 is refused.
bool ACurrencyManager::Use(std::int32_t count, bool changeVisible) {
    const std::int32_t balance = Get();
    if (balance < count)
        return false;
    Set(balance - count, changeVisible);
    return true;
}

void ACurrencyManager::Set(std::int32_t count, bool changeVisible) {
    _data.Set(count, changeVisible);
    engine::PlayerPrefs::Save();
}

void ACurrencyManager::Add(std::int32_t count, bool changeVisible) {
    // Comes before the addition, so that the count goes on top of the default.
    InitializeDefaultValue();
    _data.Add(count, changeVisible);
    engine::PlayerPrefs::Save();
}

void ACurrencyManager::Initialize() {
    RemoteConfigManager::OnFetchComplete().Add(this, &ACurrencyManager::OnFetchComplete);
}

// Has to undo Initialize before the object is destroyed, because the static event's handler is
// bound to this object.
void ACurrencyManager::Dispose() {
    RemoteConfigManager::OnFetchComplete().Remove(this, &ACurrencyManager::OnFetchComplete);
}

// A failed fetch leaves the balance untouched.
void ACurrencyManager::OnFetchComplete(bool success) {
    if (success)
        InitializeDefaultValue();
}

}  // namespace Orvanta::Core::Currencies
