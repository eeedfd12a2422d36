#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "gameplay/common/IThemesDataService.h"
#include "screens/routing/GameplayRouting.h"
#include "services/competition/IDailyCompetitionService.h"
#include "services/recording/CallRecorder.h"

namespace Client::Managers {

// The challenge of the day. Its screen is not built yet, so it has nothing to show: opening it is recorded
// and the road goes on at once as the screen's play button leads, on the frame after the opening (so the
// won level is disposed first): the next level of the main road when one is there to play, else the menu.
// The start arguments of the last won level are kept for the screen.
class DailyCompetitionService final : public IDailyCompetitionService {
  public:
    using Interfaces = std::tuple<IDailyCompetitionService>;
    using Dependencies = std::tuple<GameLifecycle::Data::IThemesDataService, Routing::GameplayRouting>;

    DailyCompetitionService(std::shared_ptr<GameLifecycle::Data::IThemesDataService> themes,
                            std::shared_ptr<Routing::GameplayRouting> gameplayRouting);
    ~DailyCompetitionService() override;

    void SetOpenMenuCallback(std::function<void()> openMenu) override { _openMenu = std::move(openMenu); }
    void OpenDailyCompetitionWindow(std::optional<GameLifecycle::Data::StartArgs> args,
                                    bool isAnimationRequired) override;

    const std::function<void()>& OpenMenuCallback() const { return _openMenu; }
    const std::optional<GameLifecycle::Data::StartArgs>& LastStartArgs() const { return _startArgs; }
    const Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    engine::Task<> PlayOnAsync(engine::CancellationToken token);

    std::shared_ptr<GameLifecycle::Data::IThemesDataService> _themes;
    std::shared_ptr<Routing::GameplayRouting> _gameplayRouting;
    std::function<void()> _openMenu;
    std::optional<GameLifecycle::Data::StartArgs> _startArgs;
    engine::CancellationTokenSource _lifetime;
    Services::CallRecorder _recorder{"DailyCompetitionService"};
};

}  // namespace Client::Managers
