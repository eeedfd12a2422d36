#pragma once

#include <string>
#include <vector>

namespace Client::Services {

// What a service asked of a screen or an event that the game does not have yet: each call is logged as
// "[<owner>] <call> (not built yet)" and kept in order, so that tests can read what would have happened.
class CallRecorder {
  public:
    explicit CallRecorder(std::string owner) : _owner(std::move(owner)) {}

    void Record(std::string call);
    const std::vector<std::string>& Calls() const { return _calls; }

  private:
    std::string _owner;
    std::vector<std::string> _calls;
};

}  // namespace Client::Services
