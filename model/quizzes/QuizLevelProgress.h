#pragma once

#include <cstdint>
#include <string>

#include "Quizzes.pb.h"
#include "model/progress/ILevelProgressData.h"

namespace com::orvanta::quintavo {

// The analytics text of a restart reason: "none", "setting" or "progress_restart"; "none" for any other
// value.
std::string RestartReasonText(RestartQuizReason reason);

// The level-progress view of the quiz in play, with the three flags that are never saved (a new view, like a
// parsed or cloned message, has them false). IsCompleted is the saved flag; the time is QuizTimeSpent; the
// try count reads the restart count, and writing it does nothing.
class QuizLevelProgress final : public Orvanta::Core::GameLifecycle::Gameplay::ILevelProgressData {
  public:
    explicit QuizLevelProgress(QuizProgressData& progress) : _progress(&progress) {}
    QuizProgressData& Progress() const { return *_progress; }

    bool IsCompleted() const override { return _progress->iscompleted(); }
    bool IsInProgress() const override { return _isInProgress; }
    void SetIsInProgress(bool value) { _isInProgress = value; }
    bool IsRestart() const override { return _isRestart; }
    void SetIsRestart(bool value) { _isRestart = value; }
    bool IsFirstStart() const override { return _isFirstStart; }
    void SetIsFirstStart(bool value) { _isFirstStart = value; }
    std::string RestartReason() const override { return RestartReasonText(_progress->restartquizreason()); }
    int32_t TimeSpent() const override { return _progress->quiztimespent(); }
    void SetTimeSpent(int32_t value) override { _progress->set_quiztimespent(value); }
    int32_t TryCount() const override { return _progress->countoflevelrestarts(); }
    void SetTryCount(int32_t) override {}

  private:
    QuizProgressData* _progress;
    bool _isInProgress = false;
    bool _isRestart = false;
    bool _isFirstStart = false;
};

}  // namespace com::orvanta::quintavo
