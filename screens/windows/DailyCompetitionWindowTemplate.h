#pragma once

#include <memory>

#include "screens/windows/DailyCompetitionWindow.h"

namespace Client::Windows {

// The challenge-of-the-day screen built in code: the menu's header, the title, four theme cards (picture
// with its loader, name, level counter and boxes, the score or the completed mark), the goals card (its own
// key, "goals_competition") and the start button with the next level under its caption.
std::shared_ptr<DailyCompetitionWindow> BuildDailyCompetitionWindowTemplate();

}  // namespace Client::Windows
