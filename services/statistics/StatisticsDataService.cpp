/*
 * Turns the registered statistics sources into rows for the pop-up, then fills, reports and opens
 * it. Each source names its mode by a key, and a fixed table gives that key its title and colour,
 * while the counts come straight from the source. Rows are built anew at every opening, so they
 * show the totals of that moment.
 */
#include "services/statistics/StatisticsDataService.h"

#include <map>
#include <utility>

#include "core/tools/KeyTranslation.h"
#include "engine/log/Log.h"
#include "gameplay/popups/StatisticsPopup.h"

namespace Client::Scripts::DataManger::Services {

using ::Client::Game::Statistics::StatisticsPopup;
using ::Client::Game::Statistics::StatisticViewData;
using Orvanta::Core::Tools::KeyTranslation;

namespace {

struct ModeLook {
    const char* titleKey;
    engine::Color color;
};

// Built on the first call and kept. A new mode needs an entry here, or its row is left out:
// "daily", for example, gives the title key "daily_levels" and a green.
const std::map<std::string, ModeLook>& Looks() {
    static const std::map<std::string, ModeLook> looks{
        {StatisticsDataService::STATISTIC_TYPE_BASIC,
         {"basic_levels", engine::Color::FromBytes(49, 143, 217)}},
        {StatisticsDataService::STATISTIC_TYPE_PACKS, {"packs", engine::Color::FromBytes(119, 83, 206)}},
        {StatisticsDataService::STATISTIC_TYPE_DAILY, {"daily_levels", engine::Color::FromBytes(6, 199, 48)}},
        {StatisticsDataService::STATISTIC_TYPE_QUIZZES, {"quizzes", engine::Color::FromBytes(67, 216, 171)}},
    };
    return looks;
}

std::string Translate(const char* key) {
    return KeyTranslation::TranslateKey(key, false);
}

}  // namespace

// The manager is kept as an engine reference made from the bare pointer, while the sources and the
// analytics are held as shared owners.
StatisticsDataService::StatisticsDataService(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::vector<std::shared_ptr<IDataStatistics>> statistics,
    std::shared_ptr<::Client::Analytics::WindowsAnalyticsService> windowsAnalytics)
    : _windowsManager(windowsManager.get()),
      _statistics(std::move(statistics)),
      _windowsAnalytics(std::move(windowsAnalytics)) {}

std::vector<StatisticViewData> StatisticsDataService::Rows() const {
    std::vector<StatisticViewData> rows;
    for (const auto& source : _statistics) {
        // Tested before the look-up, so a mode that is off is skipped without an error even when
        // its key is unknown.
        if (!source->IsEnable())
            continue;
        const std::string key = source->Key();
        const auto look = Looks().find(key);
        if (look == Looks().end()) {
            engine::Log::Error("[StatisticsDataService] The statistics of mode \"" + key +
                               "\" have no title or colour; the row is left out.");
            continue;
        }
        // Quizzes count quizzes and answers; the other modes share the labels for levels and
        // words.
        const bool quizzes = key == STATISTIC_TYPE_QUIZZES;
        StatisticViewData row;
        row.Color = look->second.color;
        row.Title = Translate(look->second.titleKey);
        row.CompletedText = Translate(quizzes ? "completed_quizzes" : "completed_levels");
        row.SolvedText = Translate(quizzes ? "answered_quesions" : "solved_words");
        row.CompletedCounter = source->QuantityCompletedLevels();
        row.SolvedCounter = source->QuantityCompletedQuests();
        rows.push_back(std::move(row));
    }
    return rows;
}

void StatisticsDataService::OpenWindowStatistics() {
    auto* popup = _windowsManager->GetWindow<StatisticsPopup>();
    // Returning here also skips the report, so an opening is not counted when there is no pop-up.
    if (!popup) {
        engine::Log::Error("[StatisticsDataService] The statistics pop-up is not among the windows.");
        return;
    }
    // Filled before it opens, so the pop-up does not appear with the rows of an earlier opening.
    popup->Initialize(Rows());
    _windowsAnalytics->SendStatisticsWindowOpen();
    _windowsManager->Open(*popup);
}

}  // namespace Client::Scripts::DataManger::Services
