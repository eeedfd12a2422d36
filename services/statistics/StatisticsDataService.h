#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/object/Object.h"
#include "gameplay/popups/AStatisticView.h"
#include "gametools/WindowsAnalyticsService.h"
#include "services/themes/IDataStatistics.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::DataManger::Services {

// The player's statistics pop-up: one row per mode that keeps totals and is shown, in the order the sources
// were registered, each in its mode's colour with its mode's texts. Main thread only.
class StatisticsDataService {
  public:
    using Dependencies = std::tuple<Orvanta::UI::WindowsManager, engine::di::All<IDataStatistics>,
                                    ::Client::Analytics::WindowsAnalyticsService>;

    static constexpr const char* STATISTIC_TYPE_BASIC = "basic";
    static constexpr const char* STATISTIC_TYPE_PACKS = "packs";
    static constexpr const char* STATISTIC_TYPE_DAILY = "daily";
    static constexpr const char* STATISTIC_TYPE_QUIZZES = "quizzes";

    StatisticsDataService(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                          std::vector<std::shared_ptr<IDataStatistics>> statistics,
                          std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> windowsAnalytics);

    // Fills the pop-up with the rows, reports "statistics_show" and opens it.
    void OpenWindowStatistics();
    // The rows of the shown sources; a source whose key has no title or colour is logged and left out.
    std::vector<::Client::Game::Statistics::StatisticViewData> Rows() const;

  private:
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::vector<std::shared_ptr<IDataStatistics>> _statistics;
    std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> _windowsAnalytics;
};

}  // namespace Client::Scripts::DataManger::Services
