#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Client::DataManger::AppDataProvider {

// The parts joined with "/", empty parts skipped: ("db", "", "themes") gives "db/themes".
std::string JoinPath(std::initializer_list<std::string_view> parts);

// A key of the remote configuration as one segment of a server path: letters, digits and "-._~" kept, every
// other byte percent-encoded, and "." and ".." written as "%2E" and "%2E%2E", so the key cannot reach
// another folder of the host.
std::string PathSegment(std::string_view key);

// Whether a key of the remote configuration may name a cache folder: empty (no folder of its own) or a plain
// name, without "/", "\", control characters, and not "." or "..".
bool IsPlainFolderName(std::string_view key);

}  // namespace Client::DataManger::AppDataProvider
