#pragma once

#include <functional>
#include <optional>
#include <tuple>

#include "services/competition/IDailyCompetitionService.h"
#include "services/recording/CallRecorder.h"

namespace Client::Managers {

// The challenge of the day. Its screen is not built yet, so opening it is recorded; the start arguments of
// the last won level are kept for it.
class DailyCompetitionService final : public IDailyCompetitionService {
  public:
    using Interfaces = std::tuple<IDailyCompetitionService>;

    void SetOpenMenuCallback(std::function<void()> openMenu) override { _openMenu = std::move(openMenu); }
    void OpenDailyCompetitionWindow(std::optional<GameLifecycle::Data::StartArgs> args,
                                    bool isAnimationRequired) override;

    const std::function<void()>& OpenMenuCallback() const { return _openMenu; }
    const std::optional<GameLifecycle::Data::StartArgs>& LastStartArgs() const { return _startArgs; }
    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    std::function<void()> _openMenu;
    std::optional<GameLifecycle::Data::StartArgs> _startArgs;
    Services::CallRecorder _recorder{"DailyCompetitionService"};
};

}  // namespace Client::Managers
