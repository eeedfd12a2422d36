#pragma once

#include <tuple>

#include "screens/windows/IEraseDataAnalytics.h"

namespace Client::Analytics {

// What erasing the player's data tells the analytics, through the SDK's analytics manager: the
// "user_data_erase" event with the session, then every platform's forget-me.
class EraseDataAnalytics final : public Windows::IEraseDataAnalytics {
  public:
    using Interfaces = std::tuple<Windows::IEraseDataAnalytics>;

    void SendResetProgress() override;
    void ForgetMe() override;
};

}  // namespace Client::Analytics
