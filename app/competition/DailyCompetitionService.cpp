#include "app/competition/DailyCompetitionService.h"

#include <utility>

#include "engine/tasks/Await.h"

namespace Client::Managers {

DailyCompetitionService::DailyCompetitionService(
    std::shared_ptr<GameLifecycle::Data::IThemesDataService> themes,
    std::shared_ptr<Routing::GameplayRouting> gameplayRouting)
    : _themes(std::move(themes)), _gameplayRouting(std::move(gameplayRouting)) {}

DailyCompetitionService::~DailyCompetitionService() {
    _lifetime.Cancel();
}

void DailyCompetitionService::OpenDailyCompetitionWindow(std::optional<GameLifecycle::Data::StartArgs> args,
                                                         bool isAnimationRequired) {
    if (args)
        _startArgs = std::move(args);
    _recorder.Record(std::string("OpenDailyCompetitionWindow(") +
                     (isAnimationRequired ? "animated" : "at once") + ")");
    PlayOnAsync(_lifetime.Token()).Forget();
}

engine::Task<> DailyCompetitionService::PlayOnAsync(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    if (_themes->GetCurrentThemeLevel())
        _gameplayRouting->StartGame(true, std::nullopt);
    else if (_openMenu)
        _openMenu();
}

}  // namespace Client::Managers
