/*
 * Runs a reward wheel in three stages: PrepareGame shuffles the rewards and lays out sectors and
 * markers, StartGame turns the wheel with a tween, and the tween's completion reads the reward
 * back from the wheel's final angle. The reward is thus not chosen beforehand, so the layout, the
 * turn and the reading must share one convention: sector i is centred at i times the sector size,
 * and the markers stand half a sector further on. Update moves the pointer separately, from the
 * wheel's current angle.
 */
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "core/tools/IEnumerableExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/minigames/MiniGame.h"
#include "ui/minigames/Sector.h"

namespace Orvanta::UI::MiniGames {

namespace detail {

// An angle brought into [0, 360).
inline float Normalized(float degrees) {
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0)
        angle += 360;
    // A tiny negative remainder plus 360 can round to exactly 360 in a float, which would fall
    // outside the range.
    return angle >= 360 ? 0 : angle;
}

}  // namespace detail

// The fortune wheel: the rewards in equal sectors in random order, a spin to a random angle kept away from
// the sector boundaries, a pointer that flicks as each boundary marker passes it, and the reward under the
// pointer handed to the host. Random draws come from the App's random source.
template <class TCurrency, class TReward>
class MGFortune : public AMiniGame<TCurrency, TReward> {
    using Base = AMiniGame<TCurrency, TReward>;

  public:
    static constexpr float RANDOM_ANGLE = 360;
    static constexpr float _maxLimit = 0.9f;
    static constexpr float _minLimit = 0.1f;

    // Set in the scene.
    engine::Ref<engine::Transform> _wheel;
    std::vector<engine::Ref<engine::ui::RectTransform>> _dots;  // the first is the template of more
    std::vector<engine::Ref<Sector>> _sectors;                  // the first is the template of more
    engine::AnimationCurve _animCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Seconds for each 360 degrees in the duration formula of RotateWheel.
    float _rotationTime = 0.75f;
    float _minRotationsCount = 4;
    // Degrees the wheel must rest beyond a marker; zero or less turns this adjustment off.
    float _minAngleAfterDot = 7;
    engine::Ref<engine::Transform> _cursor;
    // Maps degrees turned past the nearest marker (negative before it) to the pointer's z angle.
    // The first and last key times bound the stretch in which the marker moves the pointer;
    // without keys the pointer stays still.
    engine::AnimationCurve _cursorCurve;
    SectorColorScheme _lightColorScheme{SectorColorType::Light};
    SectorColorScheme _darkColorScheme{SectorColorType::Dark};
    SectorColorScheme _rainbowColorScheme{SectorColorType::Rainbow};
    bool _isPaid = false;

    MGType MinigameType() const override { return MGType::Fortune; }

    // Throws engine::ArgumentError when the configuration gives no reward, or the scene holds no sector or
    // no marker: the wheel could not be divided.
    void PrepareGame(std::shared_ptr<const typename Base::Config> mgConfig,
                     std::function<void()> onStartedCallback, std::function<void()> onStoppedCallback,
                     typename Base::RewardedCallback onRewardedCallback) override {
        Base::PrepareGame(std::move(mgConfig), std::move(onStartedCallback), std::move(onStoppedCallback),
                          std::move(onRewardedCallback));
        // The rewards are fetched once and kept, so later calls reuse them and a change of _isPaid
        // after the first call has no effect. The order is still shuffled anew each time.
        if (!_allRewards) {
            auto rewards = this->_mgConfig->GetFortuneRewards(_isPaid);
            if (rewards.empty())
                throw engine::ArgumentError(
                    "The fortune wheel needs at least one reward; the configuration gave none.");
            _allRewards = std::make_shared<std::vector<TReward>>(std::move(rewards));
        }
        if (_sectors.empty() || !_sectors.front() || _dots.empty() || !_dots.front())
            throw engine::ArgumentError("The fortune wheel needs a sector and a marker in its scene.");
        FillWheel();
        _minAngle = _minRotationsCount * 360;
        this->SetState(GameState::ReadyToPlay);
        if (_cursor)
            _cursor->SetLocalEulerAngles({0, 0, 0});
    }

    // Relies on PrepareGame having filled the wheel, since the spin divides by the sector size and
    // the number of rewards.
    void StartGame() override {
        this->SetState(GameState::IsPlaying);
        _rotateTween = engine::Sequence::Create();
        _rotateTween.Append(RotateWheel()).OnComplete([this] { AddRewards(); });
        this->CallStartedCallback();
    }

    // Ends a spin without a reward and without OnStopped.
    void StopGame() override {
        this->SetState(GameState::StopPlay);
        engine::tween::Kill(*_wheel);
        _rotateTween.Kill();
    }

    // A running spin ends at once on its final angle and its reward is handed out.
    void Dispose() override {
        if (_rotateTween.IsActive())
            _rotateTween.Complete();
    }

    void PrepareStop() override {}
    void AfterStopGame() override {}

    const std::vector<TReward>& CurrentRewards() const { return _currentRewards; }
    float SectorSize() const { return _sectorSize; }

  protected:
    // Lets a subclass change the rewards before the shuffle. It gets a copy, so the kept list
    // stays intact, and it must return at least one reward because the circle is divided by their
    // number.
    virtual std::vector<TReward> ProcessRewards(std::vector<TReward> rewards) { return rewards; }
    // Called when the pointer flicks on a new marker.
    virtual void PlayRotateSound() {}

    void Update() override { UpdateCursor(); }
    // The spin's completion callback captures this object, so the sequence must not outlive it.
    void OnDestroy() override {
        _rotateTween.Kill();
        _cursorBackSeq.Kill();
    }

  private:
    void FillWheel() {
        // Sectors get their angles through SetEulerAngles and markers through SetLocalEulerAngles;
        // starting from an unturned wheel keeps the two in step.
        _wheel->SetEulerAngles({0, 0, 0});
        _currentRewards = Core::Tools::Extensions::GetShuffled(ProcessRewards(*_allRewards),
                                                               engine::App::Current().RandomSource());
        const std::size_t count = _currentRewards.size();
        // This refers to the sector itself, not to its slot in the vector, so it stays valid when
        // push_back reallocates.
        Sector& sectorTemplate = *_sectors.front();
        for (std::size_t i = 0; i < count; ++i) {
            if (i >= _sectors.size())
                _sectors.push_back(
                    &engine::Instantiate(sectorTemplate, sectorTemplate.GetTransform().Parent(), false));
            // A sector hidden by an earlier, shorter fill comes back.
            _sectors[i]->GetGameObject().SetActive(true);
        }
        for (std::size_t i = count; i < _sectors.size(); ++i)
            _sectors[i]->Deactivate();

        std::vector<Sector*> active;
        for (auto& sector : _sectors)
            if (sector && sector->Active())
                active.push_back(sector.Get());
        // Eight active sectors give 45 degrees each.
        _sectorSize = 360.0f / static_cast<float>(active.size());

        bool dark = true;
        for (std::size_t i = 0; i < active.size(); ++i) {
            active[i]->GetTransform().SetEulerAngles({0, 0, _sectorSize * static_cast<float>(i)});
            const TReward& reward = _currentRewards[i];
            const SectorColorScheme* scheme = &_rainbowColorScheme;
            // Great rewards leave the alternation untouched: great, plain, plain gives rainbow,
            // dark, light.
            if (!reward.IsGreatReward()) {
                scheme = dark ? &_darkColorScheme : &_lightColorScheme;
                dark = !dark;
            }
            active[i]->Init(this->_mgConfig->GetView(reward.Type()), reward.CountToShow(), _sectorSize,
                            *scheme);
        }

        engine::ui::RectTransform& dotTemplate = *_dots.front();
        for (std::size_t j = 0; j < active.size(); ++j) {
            if (j >= _dots.size())
                _dots.push_back(
                    &engine::Instantiate(dotTemplate, dotTemplate.GetTransform().Parent(), false));
            _dots[j]->GetGameObject().SetActive(true);
            // Markers sit on the boundaries: with 45-degree sectors they stand at 22.5, 67.5 and
            // so on.
            _dots[j]->SetLocalEulerAngles({0, 0, _sectorSize * static_cast<float>(j) + _sectorSize / 2});
        }
        for (std::size_t j = active.size(); j < _dots.size(); ++j)
            _dots[j]->GetGameObject().SetActive(false);
    }

    engine::Tween RotateWheel() {
        engine::tween::Kill(*_wheel);
        const int rewards = static_cast<int>(_currentRewards.size());
        float r = engine::Random::Range(0.0f, RANDOM_ANGLE);
        float target = std::max(0.0f, r + _minAngle);
        // The distance from the last marker passed. With 45-degree sectors and a target of 1465,
        // (1465 - 22.5) mod 45 is 2.5, below the default 7, so the target grows by 4.5 to 1469.5.
        const float past = std::fmod(target - _sectorSize / 2, _sectorSize);
        if (past < _minAngleAfterDot && _minAngleAfterDot > 0)
            target += _minAngleAfterDot - past;
        while (true) {
            // With eight rewards and r = 25, q is 47.5 / 45, about 1.06, and f is 0.06, too near
            // the boundary. A draw of 10 makes r 35 and f about 0.28, which passes. The target
            // moves by the same amount as r, keeping the checked position and the real turn
            // together.
            const float q = (r + _sectorSize / 2) / _sectorSize;
            const int k = static_cast<int>(q) % rewards;
            const float f = q - static_cast<float>(k);
            if (_minLimit < f && f < _maxLimit)
                break;
            const int d = engine::Random::Range(10, 25);
            if (f >= _maxLimit) {
                r -= static_cast<float>(d);
                target -= static_cast<float>(d);
            } else {
                r += static_cast<float>(d);
                target += static_cast<float>(d);
            }
        }
        // With the default settings a target of 1530 takes 0.75 * (1530 + 1440) / 360, about 6.2
        // seconds.
        const float duration = std::abs(_rotationTime * (target + _minAngle) / 360);
        engine::Log::Info(engine::Format("[Fortune] rotateTo={0}, speed={1}", target, duration));
        // The target is negated because the wheel turns towards negative z, and FullTurns keeps
        // the whole rotations instead of taking the shortest way.
        return engine::tween::Rotate(*_wheel, {0, 0, -target}, duration, engine::RotateMode::FullTurns)
            .SetEase(_animCurve);
    }

    void AddRewards() {
        this->SetState(GameState::StopPlay);
        const float z = detail::Normalized(_wheel->LocalEulerAngles().z);
        // Half a sector is added because sector 0 is centred on zero. After a turn of 1530 degrees
        // z is 270, so a is 22.5 - 270 + 360 = 112.5 and, with 45-degree sectors, the index is 2,
        // the sector centred at 90.
        float a = _sectorSize / 2 - z;
        if (a < 0)
            a += 360;
        else if (a >= 360)
            a -= 360;
        const auto index = static_cast<std::size_t>(a / _sectorSize);
        // The wheel becomes ready again, and the stop is reported, when the continuation passed
        // here runs, not when the spin ends.
        this->CallRewardedCallback({_currentRewards.at(index)}, [this] {
            this->SetState(GameState::ReadyToPlay);
            this->CallStoppedCallback();
        });
    }

    void UpdateCursor() {
        if (!_wheel || !_cursor || _cursorCurve.Length() == 0)
            return;
        const float z = detail::Normalized(_wheel->LocalEulerAngles().z);
        // Turns the falling z into a rising angle comparable with the markers' own: z = 290 means
        // 70 degrees turned, 2.5 past the marker at 67.5.
        const float turned = z > 0 ? 360 - z : 0;
        engine::ui::RectTransform* nearest = nullptr;
        float nearestAngle = 0;
        for (auto& dot : _dots) {
            if (!dot || !dot->GetGameObject().ActiveSelf())
                continue;
            const float angle = detail::Normalized(dot->LocalEulerAngles().z);
            if (!nearest || std::abs(angle - turned) < std::abs(nearestAngle - turned)) {
                nearest = dot.Get();
                nearestAngle = angle;
            }
        }
        if (!nearest)
            return;
        const float t = turned - nearestAngle;
        if (t < _cursorCurve.Keys().front().time)
            return;
        if (t > _cursorCurve.Keys().back().time) {
            // Starts the swing back once for a marker; otherwise each frame beyond the curve would
            // restart it.
            if (_prevDotExit != nearest) {
                _cursorBackSeq = engine::Sequence::Create();
                _cursorBackSeq.Append(
                    engine::tween::LocalRotate(*_cursor, {0, 0, 0}, 0.3f).SetEase(engine::Ease::OutBack));
                _prevDotExit = nearest;
            }
            return;
        }
        // The swing back must end before the curve sets the angle, or both would drive the
        // pointer.
        _cursorBackSeq.Kill();
        _cursor->SetLocalEulerAngles({0, 0, _cursorCurve.Evaluate(t)});
        if (_prevDotTick != nearest) {
            _prevDotTick = nearest;
            PlayRotateSound();
        }
    }

    std::shared_ptr<std::vector<TReward>> _allRewards;
    std::vector<TReward> _currentRewards;
    float _minAngle = 360;
    float _sectorSize = 0;
    engine::Sequence _rotateTween;
    // These two are compared by address and not dereferenced; they limit the sound and the swing
    // back to one for each newly reached marker.
    const engine::ui::RectTransform* _prevDotTick = nullptr;
    const engine::ui::RectTransform* _prevDotExit = nullptr;
    engine::Sequence _cursorBackSeq;
};

}  // namespace Orvanta::UI::MiniGames
