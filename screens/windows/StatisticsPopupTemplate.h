#pragma once

#include <memory>

#include "gameplay/popups/StatisticsPopup.h"

namespace Client::Windows {

// The statistics pop-up, built in code: a card per mode of play, stacked, each in its mode's colour.
std::shared_ptr<Game::Statistics::StatisticsPopup> BuildStatisticsPopupTemplate();

}  // namespace Client::Windows
