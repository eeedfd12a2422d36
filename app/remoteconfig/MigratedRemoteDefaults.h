#pragma once

#include "app/remoteconfig/RemoteInfo.h"
#include "platform/remoteconfig/IRemoteConfigValue.h"

namespace Client::RemoteConfig {

// Defaults carried over from the previous edition's last remote values. Each one replaces the key's entry of
// the game's table, is registered with the remote configuration at once (so this run reads it too) and is
// kept in the preference PrefsKey, a JSON object from key name to value, which later starts put back into
// the table before it is handed over.
struct MigratedRemoteDefaults {
    static constexpr const char* PrefsKey = "migrated_remote_defaults";

    // A value of another kind than the key's built-in default (a flag for a text key) is refused, logged.
    static void Set(RemoteInfo& info, RemoteKey key, Orvanta::RemoteConfig::RemoteDefaultValue value);
    // Puts the kept defaults into the table; a damaged preference or an unknown key is ignored.
    static void ApplyKept(RemoteInfo& info);
};

}  // namespace Client::RemoteConfig
