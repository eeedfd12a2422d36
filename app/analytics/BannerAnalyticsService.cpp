/*
 * Sends the banner ad's show, hide, load and load-failure events to Firebase. Every method starts
 * from the same parameter set, which is built anew for each event so that it carries the session
 * and the completed-level count of that moment.
 */
#include "app/analytics/BannerAnalyticsService.h"

#include <utility>

#include "core/tools/SessionManager.h"
#include "gametools/AnalyticsConstants.h"

namespace Client::Analytics {

namespace Constants = Scripts::Analytics::AnalyticsConstants;
using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::EventParameters;

// The user service must not be null: Parameters() dereferences it without a check.
BannerAnalyticsService::BannerAnalyticsService(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> user)
    : _user(std::move(user)) {}

EventParameters BannerAnalyticsService::Parameters() const {
    EventParameters parameters;
    parameters.Add("session_id", Orvanta::Core::Tools::SessionManager::SessionID());
    parameters.Add("user_id", _user->UserId());
    parameters.Add("total_level", _user->CompletedLevelsCount.GetValue());
    return parameters;
}

void BannerAnalyticsService::SendBannerShow() {
    Send(Constants::TEST_BANNER_SHOW, Parameters(), AnalyticPlatforms::Firebase, true);
}

void BannerAnalyticsService::SendBannerHide() {
    Send(Constants::TEST_BANNER_HIDE, Parameters(), AnalyticPlatforms::Firebase, true);
}

void BannerAnalyticsService::SendBannerLoaded() {
    Send(Constants::TEST_BANNER_LOADED, Parameters(), AnalyticPlatforms::Firebase, true);
}

void BannerAnalyticsService::SendBannerLoadFail(const std::string& error) {
    // A copy of its own, so "message" is added after the three common parameters and appears in
    // this event alone.
    EventParameters parameters = Parameters();
    parameters.Add("message", error);
    Send(Constants::TEST_BANNER_LOAD_FAIL, parameters, AnalyticPlatforms::Firebase, true);
}

}  // namespace Client::Analytics
