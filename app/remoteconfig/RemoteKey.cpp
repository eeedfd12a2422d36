/*
 * Looks up a key's name in an array expanded from the same list as the enum, so positions and
 * values agree.
 */
#include "app/remoteconfig/RemoteKey.h"

#include <array>

namespace Client::RemoteConfig {
namespace {

constexpr std::array kNames{
#define QUINTAVO_REMOTE_KEY_NAME(name) std::string_view(#name),
    QUINTAVO_REMOTE_KEYS(QUINTAVO_REMOTE_KEY_NAME)
#undef QUINTAVO_REMOTE_KEY_NAME
};

}  // namespace

std::string_view RemoteKeyName(RemoteKey key) {
    // A number outside the enum makes at() throw std::out_of_range.
    return kNames.at(static_cast<size_t>(key));
}

}  // namespace Client::RemoteConfig
