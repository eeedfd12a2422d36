#include "app/competition/DailyCompetitionService.h"

namespace Client::Managers {

void DailyCompetitionService::OpenDailyCompetitionWindow(std::optional<GameLifecycle::Data::StartArgs> args,
                                                         bool isAnimationRequired) {
    if (args)
        _startArgs = std::move(args);
    _recorder.Record(std::string("OpenDailyCompetitionWindow(") +
                     (isAnimationRequired ? "animated" : "at once") + ")");
}

}  // namespace Client::Managers
