#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace Client::Game::Statistics {

// What one card of the statistics pop-up shows.
struct StatisticViewData {
    engine::Color Color;
    std::string Title;
    std::string CompletedText;
    std::string SolvedText;
    int CompletedCounter = 0;
    int SolvedCounter = 0;
};

// The face of a statistics card that the pop-up fills; the screens' card implements it.
class AStatisticView : public engine::Component {
  public:
    virtual void Initialize(const StatisticViewData& viewData) = 0;

  protected:
    AStatisticView() = default;
    AStatisticView(const AStatisticView&) = default;
};

}  // namespace Client::Game::Statistics
