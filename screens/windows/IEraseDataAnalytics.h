#pragma once

namespace Client::Windows {

// What erasing the player's data tells the analytics: the "user_data_erase" event with the session, then the
// platforms' request to forget the player. Without one registered, nothing is reported.
class IEraseDataAnalytics {
  public:
    virtual ~IEraseDataAnalytics() = default;

    virtual void SendResetProgress() = 0;
    virtual void ForgetMe() = 0;
};

}  // namespace Client::Windows
