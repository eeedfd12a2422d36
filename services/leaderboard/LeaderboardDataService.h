#pragma once

namespace Client::Scripts::DataManger::Services {

// The day's leaderboard, as far as the start-up reaches it: no board is kept yet, so loading it, following
// the day and starting a new day do nothing. Main thread only.
class LeaderboardDataService {
  public:
    virtual ~LeaderboardDataService() = default;
    virtual void LoadData() {}
    virtual void AddListener() {}
    // A new session starts a new board when the local day has changed.
    virtual void StartNewDayIfRequired() {}
};

}  // namespace Client::Scripts::DataManger::Services
