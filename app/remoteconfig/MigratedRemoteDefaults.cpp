/*
 * Carries converted defaults from one run to the next through a single JSON object in the
 * preferences. Set changes the live table, that object and the remote configuration together,
 * while ApplyKept only refills the table, so it has to run before the table is handed over. Both
 * read the object through Kept, which gives them an object even when the preference is empty or
 * damaged.
 */
#include "app/remoteconfig/MigratedRemoteDefaults.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::RemoteConfig {

namespace {

using Orvanta::RemoteConfig::RemoteConfigValue;
using Orvanta::RemoteConfig::RemoteDefaultValue;

std::shared_ptr<RemoteConfigValue> MakeValue(RemoteKey key, RemoteDefaultValue value) {
    return std::make_shared<RemoteConfigValue>(std::move(value), std::string(RemoteKeyName(key)));
}

// Scans the full key list, expanded from the same macro as the enum. A name that matches no key
// gives nullopt, which lets the caller skip it.
std::optional<RemoteKey> KeyNamed(std::string_view name) {
    constexpr RemoteKey keys[] = {
#define QUINTAVO_REMOTE_KEY_ITEM(key) RemoteKey::key,
        QUINTAVO_REMOTE_KEYS(QUINTAVO_REMOTE_KEY_ITEM)
#undef QUINTAVO_REMOTE_KEY_ITEM
    };
    for (RemoteKey key : keys)
        if (RemoteKeyName(key) == name)
            return key;
    return std::nullopt;
}

// Text that parses but is not an object, such as "[1]", falls through to the same warning as text
// that does not parse. The next accepted Set then overwrites it.
engine::json::Document Kept() {
    const std::string text = engine::PlayerPrefs::GetString(MigratedRemoteDefaults::PrefsKey);
    if (!text.empty()) {
        try {
            engine::json::Document kept = engine::json::Parse(text);
            if (kept.is_object())
                return kept;
        } catch (const engine::json::JsonError&) {
        }
        engine::Log::Warning(std::string("Ignored the unreadable preference ") +
                             MigratedRemoteDefaults::PrefsKey);
    }
    return engine::json::Document::object();
}

}  // namespace

void MigratedRemoteDefaults::Set(RemoteInfo& info, RemoteKey key, RemoteDefaultValue value) {
    const std::string name(RemoteKeyName(key));
    const auto builtIn = info.Defaults().find(key);
    // Compares which alternative each variant holds, not the values. A key without a table entry
    // accepts any kind. The check comes before any write, so a refused value leaves the table and
    // the preference untouched.
    if (builtIn != info.Defaults().end() && builtIn->second->DefaultValue().index() != value.index()) {
        // The game reads the key as its built-in kind: another kind would stop the read.
        engine::Log::Warning("[Migration] the converted default of " + name +
                             " is not of the key's kind; kept the built-in one");
        return;
    }
    // Starts from the saved object so that the other keys' kept values survive the write; an
    // earlier value of this key is replaced.
    engine::json::Document kept = Kept();
    if (const bool* flag = std::get_if<bool>(&value))
        kept[name] = *flag;
    else if (const std::string* text = std::get_if<std::string>(&value))
        kept[name] = *text;
    engine::PlayerPrefs::SetString(PrefsKey, engine::json::Dump(kept));

    // The value is moved from here, so the JSON copy above has to come first.
    std::shared_ptr<RemoteConfigValue> entry = MakeValue(key, std::move(value));
    // The table and the registration below get the same entry object.
    info.Defaults()[key] = entry;
    Orvanta::RemoteConfig::RemoteDefaults registered;
    registered.Add(name, entry);
    Orvanta::RemoteConfig::RemoteConfigManager::RegisterValues(registered);
}

void MigratedRemoteDefaults::ApplyKept(RemoteInfo& info) {
    const engine::json::Document kept = Kept();
    for (const auto& [name, value] : kept.items()) {
        const std::optional<RemoteKey> key = KeyNamed(name);
        if (!key)
            continue;
        // An entry that is neither a flag nor a text is skipped, leaving the built-in default in
        // place.
        if (value.is_boolean())
            info.Defaults()[*key] = MakeValue(*key, value.get<bool>());
        else if (value.is_string())
            info.Defaults()[*key] = MakeValue(*key, value.get<std::string>());
    }
}

}  // namespace Client::RemoteConfig
