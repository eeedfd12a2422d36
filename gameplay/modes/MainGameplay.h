#pragma once

#include <memory>
#include <vector>

#include "gameplay/common/ACommonGameplay.h"
#include "gameplay/common/IGameScreens.h"
#include "gameplay/common/IProgressDataService.h"
#include "gameplay/common/IThemesDataService.h"
#include "gameplay/common/IWordGameplay.h"
#include "gameplay/modes/ModesServices.h"

namespace Client::GameLifecycle::Modes {

// The play of a theme level: the progress's current level record, the game screen, the themes service's
// booking of a solved level. It keeps the reminder of an unfinished level: cancelled when a level loads, is
// won or restarted, pushed two hours ahead at each cell selection, and scheduled once more when the player
// leaves.
class MainGameplay : public ACommonGameplay, public Data::IWordGameplay {
  public:
    // The themes, the progress, the screens and the notification manager are required; the analytics
    // manager is taken when registered.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    void Init(const Data::GameLoopArgs& args) override { ACommonGameplay::Init(args); }
    void OnLoaded() override;
    void UpdateQuestionsInGameplay(const std::vector<Scripts::Data::QuestionData>& words) override {
        ACommonGameplay::UpdateQuestionsInGameplay(words);
    }
    void ResetProgress(bool isProgressUpdated) override;

  protected:
    void OnWin() override;
    void OnExit() override;
    ThemeLevelProgressData* LevelProgressData() const override { return _record; }
    void SetLevelProgressData(ThemeLevelProgressData* record) override { _record = record; }
    int32_t CountOfRestartsForLevel() const override;
    Data::ICommonGameWindow* GetGameWindow() override;
    void CompleteLevelAndSave() override;
    void SetLetterForNotification(Board::WordLetterView* cell) override;
    void SetQuestionForNotification(Board::GameplayScrollElement* row) override;
    void IncreaseRestartCountForThisLevel() override;

  private:
    std::shared_ptr<Data::IThemesDataService> _themes;
    std::shared_ptr<Data::IProgressDataService> _progress;
    std::shared_ptr<Data::IGameScreens> _screens;
    std::shared_ptr<ILocalNotificationManager> _notifications;
    std::shared_ptr<IAnalyticsManager> _analytics;
    ThemeLevelProgressData* _record = nullptr;
};

}  // namespace Client::GameLifecycle::Modes
