#pragma once

#include <string>

namespace Client::Windows {

// The analytics reports of the exit pop-ups: their opening and the player's answer ("yes", "no", "close").
// The windows' analytics service implements it; without one registered the pop-ups report nothing.
class IExitWindowAnalytics {
  public:
    virtual ~IExitWindowAnalytics() = default;

    virtual void SendQuitAppWindowOpen() = 0;
    virtual void SendQuitAppWindowAction(const std::string& action) = 0;
    virtual void SendExitGameWindowOpen() = 0;
    virtual void SendExitGameWindowAction(const std::string& action) = 0;
};

}  // namespace Client::Windows
