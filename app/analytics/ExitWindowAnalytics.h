#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "gametools/WindowsAnalyticsService.h"
#include "screens/windows/IExitWindowAnalytics.h"

namespace Client::Analytics {

// The exit pop-ups' reports, told to the windows' analytics service (which sits below the screens and cannot
// implement their interface itself).
class ExitWindowAnalytics final : public Windows::IExitWindowAnalytics {
  public:
    using Interfaces = std::tuple<Windows::IExitWindowAnalytics>;
    using Dependencies = std::tuple<WindowsAnalyticsService>;

    explicit ExitWindowAnalytics(std::shared_ptr<WindowsAnalyticsService> service)
        : _service(std::move(service)) {}

    void SendQuitAppWindowOpen() override { _service->SendQuitAppWindowOpen(); }
    void SendQuitAppWindowAction(const std::string& action) override {
        _service->SendQuitAppWindowAction(action);
    }
    void SendExitGameWindowOpen() override { _service->SendExitGameWindowOpen(); }
    void SendExitGameWindowAction(const std::string& action) override {
        _service->SendExitGameWindowAction(action);
    }

  private:
    std::shared_ptr<WindowsAnalyticsService> _service;
};

}  // namespace Client::Analytics
