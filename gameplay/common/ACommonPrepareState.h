#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "Levels.pb.h"
#include "User.pb.h"
#include "ads/IAdsController.h"
#include "gameplay/common/GameLoopArgs.h"
#include "gameplay/common/GameplayServices.h"
#include "gameplay/common/IGameWindow.h"
#include "gameplay/common/LevelPreparation.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/lifecycle/states/APrepareState.h"

namespace Client::GameLifecycle::AStates {

// The preparation of a word level (theme levels, daily puzzles, the tutorial): the variant gives the level,
// the screen and the context data; this state makes the board, sets the screen up (keyboard layout, hint
// badges), asks for the "continue_game" or "level_start" interstitial and, when it closes, opens the screen
// and enters the game loop with the board. No loading window is shown.
//
// A level that cannot be prepared (none delivered, or content that makes no board) ends in the dispose state
// through the base's failure path, with one logged error naming the level and the reason; the level is then
// not marked as started.
class ACommonPrepareState
    : public Orvanta::Core::GameLifecycle::Gameplay::States::APrepareState<Data::StartArgs> {
  public:
    using FontSize = com::orvanta::quintavo::FontSize;
    using KeyboardView = ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView;

    explicit ACommonPrepareState(Orvanta::Core::GameLifecycle::Gameplay::Scope scope);

    // The ads controller, the hint balance and the user record are required; the tutorial data's lock types
    // and the free-hint source are taken when registered (without a free-hint source none is offered).
    void InjectFrom(engine::di::IObjectResolver& resolver) override;

    // Every lock type met in the levels prepared so far; the tutorial data holds the same set.
    const std::shared_ptr<std::set<Scripts::Data::LockType>>& CachedLockTypes() const {
        return _cachedLockTypes;
    }

  protected:
    void DoEnter(const Data::StartArgs& payload) override;
    void DoExit() override {}
    engine::Task<> LoadDataAsync(const Data::StartArgs& payload) override;
    void OpenGameWindow(const Data::StartArgs& payload) override;

    // A space of the phrase, in letter widths.
    virtual float SolutionSpaceWidth() const { return 0.5f; }
    // Letters in a row of the phrase: 21 on a tablet, 16 otherwise.
    virtual int CountOfSymbolsInRow() const;
    virtual FontSize ThemeFontSize() const;

    virtual std::string ThemeTitle() const = 0;
    virtual std::string ThemeId() const = 0;
    // The level to prepare; none when none was delivered.
    virtual const com::orvanta::quintavo::ThemeLevel* GetLevel() = 0;
    // Puts the level's progress into the variant's context.
    virtual void SetContextData() = 0;
    // Fills the analytics fields of the board and the context's start arguments.
    virtual void SetDataAfterPrepareLevelData(Data::StartArgs payload) = 0;
    virtual Data::IGameWindow& GetGameWindow() = 0;
    // Marks the level's progress as started and saves it.
    virtual void SetLevelStartedAndSave() = 0;

    // Sets the keyboard up for the current language: its only layout, or the player's stored type where the
    // language has several; false, leaving the view as it is, when the player has stored none.
    bool TryToInitKeyboard(KeyboardView& keyboardView) const;

    // The level being prepared and its board; the last prepared level's until the next preparation.
    com::orvanta::quintavo::ThemeLevel Level;
    Data::PreparedLevel Prepared;

    std::shared_ptr<Orvanta::Ads::IAdsController> AdsController;
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> HintCurrency;
    std::shared_ptr<Data::IUserDataSource> UserDataSource;

  private:
    void HandOver(const Data::StartArgs& payload, Data::IGameWindow& window, bool keyboardReady,
                  std::uint64_t preparation);
    bool IsCurrent(std::uint64_t preparation) const { return preparation == _preparation && IsActive(); }

    std::shared_ptr<std::set<Scripts::Data::LockType>> _cachedLockTypes;
    std::shared_ptr<Data::ITutorialLockTypes> _tutorialLockTypes;
    std::shared_ptr<Data::IFreeHintAvailability> _freeHints;
    std::uint64_t _preparation = 0;
    bool _readyToStart = false;
};

}  // namespace Client::GameLifecycle::AStates
