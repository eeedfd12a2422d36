#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Leaderboard.pb.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "model/leaderboard/LeaderboardPlayerData.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Scripts::DataManger::Services {

// The leaderboard window as its service drives it: the screen derives from it, the service fills it, wires
// its buttons and follows its events.
class ALeaderboardWindow : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    using Table = std::map<com::orvanta::quintavo::RankType,
                           std::vector<com::orvanta::quintavo::LeaderboardPlayerData>>;

    struct ViewParams {
        std::int64_t currentLevel = 1;
        bool wasStarted = false;
        Table leaderboardData;
        com::orvanta::quintavo::RankType userRank = com::orvanta::quintavo::RANG_BRONZE;
        // The player's position in their league's list, from 1; 0 when the player is not in it.
        std::int32_t placeInRank = 0;
        // Whether class icons are shown.
        bool IsVisible = false;
    };

    virtual void Initialize(const ViewParams& params) = 0;
    // Shows the player's new name on their row.
    virtual void UpdateView(const std::string& userName) = 0;
    virtual engine::ui::Button* PlayButton() const = 0;
    virtual engine::ui::Button* BackButton() const = 0;
    virtual engine::ui::Button* SettingsButton() const = 0;

    engine::Event<>& OnChangeNameButtonClick() { return _onChangeNameButtonClick; }
    // Raised when the window starts to hide, and at its destruction when it never hid.
    engine::Event<>& OnClosed() { return _onClosed; }
    engine::Event<>& OnDestroyed() { return _onDestroyed; }
    // Raised in place of the system back button's close while it has listeners.
    engine::Event<>& OnSystemBackButtonClick() { return _onSystemBackButtonClick; }

  protected:
    engine::Event<> _onChangeNameButtonClick;
    engine::Event<> _onClosed;
    engine::Event<> _onDestroyed;
    engine::Event<> _onSystemBackButtonClick;
};

}  // namespace Client::Scripts::DataManger::Services
