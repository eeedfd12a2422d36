/*
 * Filters a list of hosts by the form of their addresses and copies it into the cache message;
 * ToServerUrls checks nothing itself, so entries not wanted there have to be removed first.
 */
#include "data/providers/ServersInfo.h"

#include <algorithm>
#include <cctype>

namespace Orvanta::Core::DataManager::Provider {

ServerUrls ServersInfo::ToServerUrls() const {
    ServerUrls urls;
    for (const std::string& server : _servers)
        urls.add_serverslist(server);
    return urls;
}

std::size_t ServersInfo::RemoveNonHttpServers() {
    auto rejected = std::remove_if(_servers.begin(), _servers.end(),
                                   [](const std::string& server) { return !IsHttpAddress(server); });
    // Counted before the erase, which moves the end and invalidates `rejected`.
    std::size_t count = static_cast<std::size_t>(_servers.end() - rejected);
    _servers.erase(rejected, _servers.end());
    return count;
}

bool IsHttpAddress(const std::string& text) {
    bool printable = std::all_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would fail the test.
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    if (!printable)
        return false;
    std::string::size_type separator = text.find("://");
    if (separator == std::string::npos)
        return false;
    std::string scheme = text.substr(0, separator);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https")
        return false;
    std::string::size_type hostStart = separator + 3;
    std::string::size_type hostEnd = text.find_first_of("/?#", hostStart);
    return (hostEnd == std::string::npos ? text.size() : hostEnd) > hostStart;
}

}  // namespace Orvanta::Core::DataManager::Provider
