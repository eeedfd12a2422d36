#pragma once

namespace Client::Routing {

// The game mode whose ad-analytics parameters are sent with the ads.
enum class ModeType { Main = 0, Daily = 1, Quiz = 2 };

// Selects the ad-analytics parameter set of a mode; the app's parameters provider implements it.
class IAnalyticsModeSelector {
  public:
    virtual ~IAnalyticsModeSelector() = default;
    virtual void SetData(ModeType mode) = 0;
};

}  // namespace Client::Routing
