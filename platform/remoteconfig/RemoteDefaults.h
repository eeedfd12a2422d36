#pragma once

#include <memory>
#include <string>

#include "core/tools/OrderedDictionary.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

namespace Orvanta::RemoteConfig {

// Defaults keyed by their remote key.
using RemoteDefaults = Core::Tools::OrderedDictionary<std::string, std::shared_ptr<RemoteConfigValue>>;
// Defaults keyed by an enumeration whose member names are the remote keys.
template <class TKey>
using RemoteDefaultsOf = Core::Tools::OrderedDictionary<TKey, std::shared_ptr<RemoteConfigValue>>;

}  // namespace Orvanta::RemoteConfig
