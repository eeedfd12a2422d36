#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "gameplay/popups/AStatisticView.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Game::Statistics {

// The statistics pop-up: one card per entry, in order; spare cards are hidden and entries beyond the cards
// are not shown.
class StatisticsPopup : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    std::vector<engine::Ref<AStatisticView>> StatisticViews;

    void Initialize(const std::vector<StatisticViewData>& statistics);
};

}  // namespace Client::Game::Statistics
