#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "gametools/ADefaultAnalyticsService.h"
#include "services/user/UserDataService.h"

namespace Client::Analytics {

// The banner ad's life, to Firebase without the default parameters: each event carries "session_id",
// "user_id" and "total_level" (the user's completed levels); a failed load adds "message". The ads
// controller decides whether they are sent at all.
class BannerAnalyticsService final : public Scripts::Analytics::Services::ADefaultAnalyticsService {
  public:
    using Dependencies = std::tuple<Scripts::DataManger::Services::UserDataService>;

    explicit BannerAnalyticsService(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user);

    void SendBannerShow();
    void SendBannerHide();
    void SendBannerLoaded();
    void SendBannerLoadFail(const std::string& error);

  private:
    Orvanta::Analytics::EventParameters Parameters() const;

    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _user;
};

}  // namespace Client::Analytics
