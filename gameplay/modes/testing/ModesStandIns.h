/*
 * Replaces the services around the main and daily modes with small in-memory versions. Most of
 * them turn a call into one line of a shared journal, so a test can check the order of calls
 * across several services by reading a single list. The daily service also reads and changes a
 * real progress record, and the settings and user data hold just enough state to be asked. The
 * journal and the record are held by reference and must outlive these objects.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "engine/text/Utf.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/common/HintNotificationHelper.h"
#include "gameplay/modes/IDailyService.h"
#include "gameplay/modes/ModesServices.h"
#include "gameplay/modes/testing/GameFlowStandIns.h"
#include "gameplay/settings/ISettingsService.h"

// Stand-ins of what the main and daily modes reach above the gameplay, writing into the level flow's journal.
namespace Client::GameLifecycle::testing {

// The daily puzzles of one chosen date over the saved calendar of a progress record.
class InMemoryDailyService final : public Modes::IDailyService {
  public:
    // Works directly on the caller's record, so a test that edits the record sees the change in
    // the next answer, and completed levels show up in the record.
    InMemoryDailyService(Journal& journal, com::orvanta::quintavo::ProgressData& progress)
        : _journal(journal), _progress(progress) {}

    engine::DateTime CurrentDate() const override { return date; }
    com::orvanta::quintavo::ThemeLevelProgressData* GetCurrentLevelProgressData() override;
    std::int32_t GetCurrentDailyDateProgress() const override;
    const com::orvanta::quintavo::ThemeLevel* GetCurrentDailyLevel() const override;
    // The pointer leads into the optional member, so it is good until daily is reset or the
    // service goes away. Null means no puzzles were set for the date.
    const com::orvanta::quintavo::DailyData* GetCurrentDailyTheme() const override {
        return daily ? &*daily : nullptr;
    }
    std::string GetCurrentDailyDateTitle() const override { return title; }
    // This is the running total over all dates, not the progress of the chosen one.
    std::int32_t QuantityCompletedLevels() const override { return _progress.totalcompleteddailylevels(); }
    void CompleteDailyLevel(std::int32_t countOfWordsInLevel) override;
    engine::Event<const std::string&>& OnSolutionWasChangedInProcess() override { return solutionChanged; }
    engine::Event<const Words&>& OnQuestionWasChangedInProcess() override { return questionsChanged; }

    // Tests set the date, puzzles and title directly. They are independent fields: changing the
    // date does not load other puzzles or another title.
    engine::DateTime date;
    std::optional<com::orvanta::quintavo::DailyData> daily;
    std::string title;
    // Nothing in this class raises the two events; a test does so to imitate content that changes
    // while a level is being played.
    engine::Event<const std::string&> solutionChanged;
    engine::Event<const Words&> questionsChanged;

  private:
    // Can be const because the record is held by reference. The mutable accessor creates the
    // calendar when the record has none, so even a plain query can add an empty one to the record.
    com::orvanta::quintavo::DailyProgressData& Calendar() const {
        return *_progress.mutable_dailyprogressdata();
    }

    Journal& _journal;
    com::orvanta::quintavo::ProgressData& _progress;
};

// Writes the flags as optional suffixes: both true gives "daily screen animated back", both false
// gives "daily screen".
class RecordingMenuRouting final : public Modes::IMenuRouting {
  public:
    explicit RecordingMenuRouting(Journal& journal) : _journal(journal) {}
    void OpenDaily(bool needToAnimate, bool isBackFromDailyGameplay) override {
        _journal.push_back(std::string("daily screen") + (needToAnimate ? " animated" : "") +
                           (isBackFromDailyGameplay ? " back" : ""));
    }

  private:
    Journal& _journal;
};

// Journals each reminder request with what the helper holds at that moment.
class RecordingNotifications final : public Modes::ILocalNotificationManager {
  public:
    RecordingNotifications(Journal& journal,
                           std::shared_ptr<Scripts::Services::HintNotificationHelper> helper)
        : _journal(journal), _helper(std::move(helper)) {}
    void CreateHelperNotification() override {
        // The question is dereferenced only in the branch where the helper reports no empty
        // fields, so an unset question is never read. The line is built at once, and later changes
        // to the helper do not alter it.
        _journal.push_back("reminder " + (_helper->HasEmptyFields() ? std::string("without letter or clue")
                                                                    : engine::ToUtf8(_helper->Letter()) +
                                                                          " " + *_helper->Question()));
    }
    void CancelHelperNotification(bool force) override {
        // The two texts let a test tell a forced cancel from one that was merely requested.
        _journal.push_back(force ? "reminder cancelled" : "reminder cancel asked");
    }

  private:
    Journal& _journal;
    std::shared_ptr<Scripts::Services::HintNotificationHelper> _helper;
};

// One object serves both analytics interfaces, so their events land in the journal in the order
// they were sent.
class RecordingModeAnalytics final : public Modes::IAnalyticsManager, public Modes::ITodayChallengeAnalytics {
  public:
    explicit RecordingModeAnalytics(Journal& journal) : _journal(journal) {}
    void SendCPEnAll(std::int32_t completedLevelsCount) override {
        _journal.push_back("cpe_n_all " + std::to_string(completedLevelsCount));
    }
    void SendTodayChallengeShow(const std::string& themeName, const std::string& themeId,
                                std::int64_t levelId, std::int32_t level,
                                std::int32_t levelTotalMode) override {
        // Fields follow the parameter order, parted by spaces. Theme "Weather" with id "5021",
        // level id 11, level 1 and total 3 gives "today_challenge_show Weather 5021 11 1 3".
        _journal.push_back("today_challenge_show " + themeName + " " + themeId + " " +
                           std::to_string(levelId) + " " + std::to_string(level) + " " +
                           std::to_string(levelTotalMode));
    }

  private:
    Journal& _journal;
};

// Combines the tutorial check and the completed-levels display, so their relative order can be
// read from the journal.
class RecordingTutorials final : public Modes::ITutorialModule, public Modes::ICompletedLevelsCounter {
  public:
    explicit RecordingTutorials(Journal& journal) : _journal(journal) {}
    void CheckTutorials() override { _journal.push_back("tutorials checked"); }
    void UpdateVisible() override { _journal.push_back("completed levels shown"); }

  private:
    Journal& _journal;
};

// The settings as the gameplay follows them; nothing opens.
class ClosedSettings final : public Scripts::Game::ISettingsService {
  public:
    void OpenSettingsWindow(Scripts::Data::Place) override {}
    // Returns the event itself, so the gameplay can subscribe and a test can raise it as though
    // the button had been pressed.
    engine::Event<>& OnRestartLevelButtonClicked() override { return _restart; }
    engine::Event<com::orvanta::quintavo::FontSize>& OnChangeFontSizeButtonClicked() override {
        return _font;
    }
    engine::Event<com::orvanta::quintavo::KeyboardType>& OnChangeKeyboardTypeButtonClicked() override {
        return _keyboard;
    }
    engine::Event<>& OnBackToMenuButtonClicked() override { return _back; }

  private:
    engine::Event<> _restart;
    engine::Event<com::orvanta::quintavo::FontSize> _font;
    engine::Event<com::orvanta::quintavo::KeyboardType> _keyboard;
    engine::Event<> _back;
};

// The user record as the board changes it, and the player's completed-levels count.
class StandInGameplayUserData final : public Data::IGameplayUserData {
  public:
    // The chosen font size is dropped; nothing is saved.
    void SetFontSizeAndSave(com::orvanta::quintavo::FontSize) override {}
    // Returns whatever the test last put into the public field, 0 by default. Finishing a level
    // does not raise it here.
    std::int32_t CompletedLevelsCount() const override { return completedLevels; }
    std::int32_t completedLevels = 0;
};

}  // namespace Client::GameLifecycle::testing
