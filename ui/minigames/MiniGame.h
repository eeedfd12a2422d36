#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/ui/Sprite.h"

namespace Orvanta::UI::MiniGames {

enum class MGType : std::uint8_t { Fortune = 0, Lottery = 1, Memo = 2, Slots = 3 };

enum class GameState : std::uint8_t { ReadyToPlay = 0, IsPlaying = 1, StopPlay = 2 };

// A reward a mini-game hands out.
template <class TCurrency>
class IMGReward {
  public:
    virtual ~IMGReward() = default;
    virtual TCurrency Type() const = 0;
    // The amount as display text.
    virtual std::string CountToShow() const = 0;
    virtual bool IsGreatReward() const = 0;
};

// What a host gives a mini-game: the rewards and an icon per reward type.
template <class TCurrency, class TReward>
class IMGConfig {
  public:
    virtual ~IMGConfig() = default;
    virtual std::shared_ptr<engine::ui::Sprite> GetView(TCurrency type) const = 0;
    virtual std::vector<TReward> GetFortuneRewards(bool isPremium = false) const = 0;
};

template <class TCurrency, class TReward>
class AMiniGame;

// A host's controller of a mini-game screen; the kit declares it for hosts and does not call it.
template <class TCurrency, class TReward>
class IMgController {
  public:
    virtual ~IMgController() = default;
    virtual engine::Event<AMiniGame<TCurrency, TReward>&>& OnStated() = 0;
    virtual engine::Event<AMiniGame<TCurrency, TReward>&>& OnFinished() = 0;
    virtual void UpdateView() = 0;
    virtual void SetInteractableButtons(bool interactable) = 0;
};

// A reward mini-game: the host prepares it with its configuration and callbacks, starts it, receives the won
// rewards with an end action to call once it has handled them, and then hears that the game stopped.
template <class TCurrency, class TReward>
class AMiniGame : public engine::Component {
  public:
    using Config = IMGConfig<TCurrency, TReward>;
    using RewardedCallback = std::function<void(const std::vector<TReward>&, std::function<void()>)>;

    std::function<void()> OnStarted;
    std::function<void()> OnStopped;
    RewardedCallback OnRewarded;
    // Raised with each new state.
    engine::Event<GameState> OnNeedUpdateView;

    virtual GameState State() const { return _gameState; }
    virtual MGType MinigameType() const = 0;
    // Replaces the configuration and the callbacks.
    virtual void PrepareGame(std::shared_ptr<const Config> mgConfig, std::function<void()> onStartedCallback,
                             std::function<void()> onStoppedCallback, RewardedCallback onRewardedCallback) {
        _mgConfig = std::move(mgConfig);
        OnStarted = std::move(onStartedCallback);
        OnStopped = std::move(onStoppedCallback);
        OnRewarded = std::move(onRewardedCallback);
    }
    virtual void StartGame() = 0;
    virtual void PrepareStop() = 0;
    virtual void StopGame() = 0;
    virtual void AfterStopGame() = 0;
    virtual void Dispose() = 0;

  protected:
    virtual void SetState(GameState state) {
        const GameState previous = _gameState;
        _gameState = state;
        if (state != previous)
            OnNeedUpdateView.Invoke(state);
    }
    void CallStartedCallback() {
        if (OnStarted)
            OnStarted();
    }
    void CallStoppedCallback() {
        if (OnStopped)
            OnStopped();
    }
    void CallRewardedCallback(const std::vector<TReward>& rewards, std::function<void()> end) {
        if (OnRewarded)
            OnRewarded(rewards, std::move(end));
    }

    GameState _gameState = GameState::ReadyToPlay;
    std::shared_ptr<const Config> _mgConfig;
};

}  // namespace Orvanta::UI::MiniGames
