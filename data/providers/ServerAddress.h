#pragma once

#include <string>

namespace Orvanta::Core::DataManager::Provider::detail {

// The address of a request for `path` on a service's host. The database part is the prefix, followed by the
// postfix for a text request. Without a database part the path is resolved against the host; otherwise the
// part and the path are joined by one "/" (a path that begins with "/" is taken alone). Resolution follows
// RFC 3986: a host with a path keeps it up to its last "/", and an absolute address replaces the host. Throws
// engine::ArgumentError when the host is not an absolute address.
std::string RequestAddress(const std::string& host, const std::string& dbPrefix, const std::string& dbPostfix,
                           const std::string& path, bool isTextResponse);

}  // namespace Orvanta::Core::DataManager::Provider::detail
