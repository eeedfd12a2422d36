#pragma once

#include <cstdint>
#include <string>

#include "Saves.pb.h"
#include "engine/time/DateTime.h"
#include "model/progress/ILevelProgressData.h"

namespace com::orvanta::quintavo {

// The level-progress view of a saved level attempt, with the two flags the level preparation sets and that
// are never saved (generated messages take no extra members, so they live here). IsCompleted is never set and
// reads false. The restart state, time and try count are those of the attempt's ThemeLevelProgressData; the
// try count reads its restart count, and writing it does nothing.
class ASavedLevelProgress : public Orvanta::Core::GameLifecycle::Gameplay::ILevelProgressData {
  public:
    bool IsCompleted() const override { return false; }
    bool IsInProgress() const override { return _isInProgress; }
    void SetIsInProgress(bool value) { _isInProgress = value; }
    bool IsFirstStart() const override { return _isFirstStart; }
    void SetIsFirstStart(bool value) { _isFirstStart = value; }

    bool IsRestart() const override { return Level().isrestart(); }
    std::string RestartReason() const override { return Level().restartreason(); }
    int32_t TimeSpent() const override { return Level().timespent(); }
    void SetTimeSpent(int32_t value) override { MutableLevel().set_timespent(value); }
    int32_t TryCount() const override { return Level().countoflevelrestarts(); }
    void SetTryCount(int32_t) override {}

  protected:
    virtual const ThemeLevelProgressData& Level() const = 0;
    virtual ThemeLevelProgressData& MutableLevel() = 0;

  private:
    bool _isInProgress = false;
    bool _isFirstStart = false;
};

// A main-mode or tutorial level: the progress's current level progress, looked up on each use, since the
// game data services replace it when the next level begins.
class ProgressDataLevelProgress final : public ASavedLevelProgress {
  public:
    explicit ProgressDataLevelProgress(ProgressData& progress) : _progress(&progress) {}
    ProgressData& Progress() const { return *_progress; }

  protected:
    const ThemeLevelProgressData& Level() const override { return _progress->currentlevelprogress(); }
    ThemeLevelProgressData& MutableLevel() override { return *_progress->mutable_currentlevelprogress(); }

  private:
    ProgressData* _progress;
};

// A daily level: the date's stored level progress, looked up on each use, so time written here lands in the
// saved calendar; and the date's completed-level count when the view was made (-1 for a date without entry).
// Once the date has no stored level progress (it was completed), reads and writes go to a detached record of
// the view's own, as they would to the record that left the calendar.
class DailyDateLevelProgress final : public ASavedLevelProgress {
  public:
    DailyDateLevelProgress(DailyProgressData& daily, engine::DateTime date);
    int32_t Progress() const { return _progress; }

  protected:
    const ThemeLevelProgressData& Level() const override;
    ThemeLevelProgressData& MutableLevel() override;

  private:
    DailyDateProgress* StoredEntry() const;

    DailyProgressData* _daily;
    int32_t _monthKey;
    int32_t _dayKey;
    int32_t _progress;
    ThemeLevelProgressData _detached;
};

}  // namespace com::orvanta::quintavo
