#pragma once

#include <memory>

#include "gameplay/common/HintNotificationHelper.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/modes/DailyGameplay.h"
#include "gameplay/modes/DailyGameplayStateMachine.h"
#include "gameplay/modes/MainGameplay.h"
#include "gameplay/modes/MainGameplayStateMachine.h"
#include "gameplay/modes/testing/GameFlowFixture.h"
#include "gameplay/modes/testing/ModesStandIns.h"
#include "gameplay/modes/testing/WordFlowVariant.h"

namespace Client::GameLifecycle::testing {

// The level flow's surroundings with the main or the daily mode built the way the composition root builds
// it: its machine, gameplay and context, the gameplay's collaborators and the modes' stand-ins. The theme in
// play ("Weather", key 5021) holds the sample level, and so does the chosen date, 2026-03-05.
class ModesFixture : public GameFlowFixture {
  protected:
    ModesFixture();

    void BuildMain();
    void BuildDaily();
    // The daily puzzles of the chosen date are started: the date is in progress, none of its levels done.
    void UnlockDailyDate();

    std::shared_ptr<Scripts::Services::HintNotificationHelper> helper =
        std::make_shared<Scripts::Services::HintNotificationHelper>();
    std::shared_ptr<InMemoryDailyService> daily =
        std::make_shared<InMemoryDailyService>(journal, progress->record);
    std::shared_ptr<RecordingMenuRouting> menuRouting = std::make_shared<RecordingMenuRouting>(journal);
    std::shared_ptr<RecordingNotifications> notifications =
        std::make_shared<RecordingNotifications>(journal, helper);
    std::shared_ptr<RecordingModeAnalytics> modeAnalytics = std::make_shared<RecordingModeAnalytics>(journal);
    std::shared_ptr<RecordingTutorials> tutorials = std::make_shared<RecordingTutorials>(journal);
    std::shared_ptr<StandInGameplayUserData> gameplayUser = std::make_shared<StandInGameplayUserData>();

    std::shared_ptr<Modes::MainGameplayStateMachine> mainMachine;
    std::shared_ptr<Modes::MainGameplay> mainGameplay;
    std::shared_ptr<Data::MainGameplayContext> mainContext;
    std::shared_ptr<Modes::DailyGameplayStateMachine> dailyMachine;
    std::shared_ptr<Modes::DailyGameplay> dailyGameplay;
    std::shared_ptr<Data::DailyGameplayContext> dailyContext;

  private:
    void RegisterModeServices(engine::di::ContainerBuilder& builder);
};

}  // namespace Client::GameLifecycle::testing
