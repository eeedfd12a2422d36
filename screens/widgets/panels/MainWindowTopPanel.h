/*
 * Adds two button references to the animated header base and hands them out for the screen to
 * wire; sliding, fading and the settings button are handled by the base.
 */
#pragma once

#include "screens/widgets/panels/ATopPanel.h"

namespace Client::Widgets {

// A header with statistics and leaderboards buttons beside the settings button.
class MainWindowTopPanel : public ATopPanel {
  public:
    // Sets just the two buttons declared here; the opacity group, container and settings button go
    // in through the base's SetParts.
    void SetHeaderParts(engine::ui::Button* leaderboardsButton, engine::ui::Button* statisticsButton) {
        _leaderboardsButton = leaderboardsButton;
        _statisticsButton = statisticsButton;
    }
    engine::ui::Button* LeaderboardsButton() const { return _leaderboardsButton.Get(); }
    engine::ui::Button* StatisticsButton() const { return _statisticsButton.Get(); }

  private:
    engine::Ref<engine::ui::Button> _leaderboardsButton;
    engine::Ref<engine::ui::Button> _statisticsButton;
};

}  // namespace Client::Widgets
