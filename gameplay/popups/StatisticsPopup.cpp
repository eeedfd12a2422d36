/*
 * Pairs each card slot with the entry at the same index, so an unset slot still uses up its entry,
 * and activates a card before filling it.
 */
#include "gameplay/popups/StatisticsPopup.h"

#include "engine/object/GameObject.h"

namespace Client::Game::Statistics {

void StatisticsPopup::Initialize(const std::vector<StatisticViewData>& statistics) {
    for (std::size_t i = 0; i < StatisticViews.size(); ++i) {
        AStatisticView* card = StatisticViews[i].Get();
        if (!card)
            continue;
        const bool shown = i < statistics.size();
        card->GetGameObject().SetActive(shown);
        if (shown)
            card->Initialize(statistics[i]);
    }
}

}  // namespace Client::Game::Statistics
