#pragma once

#include <memory>
#include <vector>

#include "gameplay/common/ACommonGameplay.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IWordGameplay.h"
#include "gameplay/modes/IDailyService.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// The play of the chosen date's daily level: the date's record, the daily game screen, the daily service's
// booking of a solved level. No reminder is kept.
class DailyGameplay : public ACommonGameplay, public Data::IWordGameplay {
  public:
    // The daily service and the screens are required; the analytics manager is taken when registered.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    void Init(const Data::GameLoopArgs& args) override { ACommonGameplay::Init(args); }
    void OnLoaded() override;
    void UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words) override {
        ACommonGameplay::UpdateQuestionsInGameplay(words);
    }
    void ResetProgress(bool isProgressUpdated) override { ACommonGameplay::ResetProgress(isProgressUpdated); }

  protected:
    void OnWin() override;
    ThemeLevelProgressData* LevelProgressData() const override { return _record; }
    void SetLevelProgressData(ThemeLevelProgressData* record) override { _record = record; }
    int32_t CountOfRestartsForLevel() const override;
    Data::ICommonGameWindow* GetGameWindow() override;
    void CompleteLevelAndSave() override;
    void CallFinishLevelEvent() override;
    void IncreaseRestartCountForThisLevel() override;

  private:
    std::shared_ptr<IDailyService> _daily;
    std::shared_ptr<Data::IGameScreens> _screens;
    std::shared_ptr<IAnalyticsManager> _analytics;
    ThemeLevelProgressData* _record = nullptr;
};

}  // namespace Client::GameLifecycle::Modes
