#pragma once

#include <map>
#include <stdexcept>
#include <string>

// The values a remote-configuration service holds for this run (--remote-config FILE): a JSON object of keys
// and texts, as a deployment's console gives them, for example the content groups of a local content server.
// Without a file the desktop service holds what it last delivered to the data folder (nothing at first).
class RemoteValuesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws RemoteValuesError naming the file and what is wrong with it.
std::map<std::string, std::string> ReadRemoteValues(const std::string& file);
