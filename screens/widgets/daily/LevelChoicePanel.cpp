/*
 * Shows a day's levels as a row of elements with a counter and a date title. Init draws a still
 * picture; when an animation is asked for, that picture is one level behind, and
 * AnimateCompletedLevelAsync, called afterwards with the same count, brings the row and counter up
 * to date. At most one click handler is held, on the button of the next level to play, and its
 * click leaves as the panel's own event.
 */
#include "screens/widgets/daily/LevelChoicePanel.h"

#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"

namespace Client::Widgets {

namespace {

std::string Translate(const std::string& key) {
    return Orvanta::Core::Tools::KeyTranslation::TranslateKey(key, false);
}

constexpr float kPulseScale = 1.1f;
constexpr float kPulseStep = 0.3f;

}  // namespace

void LevelChoicePanel::SetParts(const Parts& parts) {
    for (size_t i = 0; i < _elements.size(); ++i)
        _elements[i] = parts.elements[i];
    _dateTitle = parts.dateTitle;
    _countOfLevels = parts.countOfLevels;
}

void LevelChoicePanel::SetCounter(const char* format, std::int32_t count) {
    if (_countOfLevels)
        _countOfLevels->SetText(engine::Format(format, count, Translate("of")));
}

void LevelChoicePanel::Init(std::int32_t countOfCompletedLevels, engine::DateTime dailyData,
                            bool animationForLevelsPanelsRequired) {
    if (_dateTitle)
        _dateTitle->SetText(engine::Format("{0} {1}, {2}",
                                           Translate(engine::Format(MONTH_FORMAT_KEY, dailyData.Month() - 1)),
                                           dailyData.Day(), dailyData.Year()));
    // With 2 levels completed and the animation on, shown is 1: element 0 is drawn completed,
    // element 1 unlocked and later ones locked. The animation then completes element 1 and unlocks
    // element 2.
    const std::int32_t shown =
        animationForLevelsPanelsRequired ? countOfCompletedLevels - 1 : countOfCompletedLevels;
    SetCounter(PENDING_COUNT_FORMAT, shown);
    // Init may run again, so the old handler goes first; otherwise one click could raise the event
    // twice.
    if (_currentLevelButton && _currentLevelHandler)
        _currentLevelButton->OnClick().Remove(*_currentLevelHandler);
    _currentLevelButton = nullptr;
    _currentLevelHandler.reset();
    for (std::int32_t i = 0; i < LEVELS; ++i) {
        DailyLevelElement* element = _elements[static_cast<size_t>(i)].Get();
        if (!element)
            continue;
        if (i < shown)
            element->SetCompleted();
        else if (i == shown)
            element->SetUnlocked();
        else
            element->SetLocked();
        // Uses the true count, not shown, so the handler already sits on the level the animation
        // is about to unlock. When all levels are completed no index matches and no handler is
        // added.
        if (i == countOfCompletedLevels && element->Button()) {
            _currentLevelButton = element->Button();
            _currentLevelHandler =
                _currentLevelButton->OnClick().Add([this] { _onUnlockElementClicked.Invoke(); });
        }
    }
}

engine::Task<> LevelChoicePanel::AnimateCompletedLevelAsync(std::int32_t countOfCompletedLevels,
                                                            bool animationForLevelsPanelsRequired) {
    if (!animationForLevelsPanelsRequired)
        co_return;
    std::vector<engine::Task<>> animations;
    for (std::int32_t i = 0; i < LEVELS; ++i) {
        DailyLevelElement* element = _elements[static_cast<size_t>(i)].Get();
        if (!element)
            continue;
        // Indexes start at 0, so the level just completed is at count - 1 and the next at count.
        // After the last level only the completion plays.
        if (i + 1 == countOfCompletedLevels)
            animations.push_back(element->AnimateSetCompletedAsync(element->GetCancellationTokenOnDestroy()));
        else if (i == countOfCompletedLevels)
            animations.push_back(element->AnimateSetUnlockedAsync(element->GetCancellationTokenOnDestroy()));
    }
    // The panel may be destroyed during the wait, so the final counter is written only if it is
    // still there.
    engine::Ref<LevelChoicePanel> self(*this);
    co_await engine::WhenAll(std::move(animations));
    if (self)
        self->SetCounter(COUNT_FORMAT, countOfCompletedLevels);
}

engine::Task<> LevelChoicePanel::AnimateCompletedAllAsync(engine::CancellationToken token) {
    engine::Sequence sequence = engine::Sequence::Create();
    for (const engine::Ref<DailyLevelElement>& element : _elements)
        if (element)
            sequence.Insert(0, engine::tween::Scale(element->GetTransform(), kPulseScale, kPulseStep));
    sequence.AppendInterval(kPulseStep);
    // Growing takes 0 to 0.3 s, the pause lasts to 0.6 s, and shrinking starts there and ends at
    // 0.9 s.
    const float back = 2 * kPulseStep;
    for (const engine::Ref<DailyLevelElement>& element : _elements)
        if (element)
            sequence.Insert(back, engine::tween::Scale(element->GetTransform(), 1, kPulseStep));
    co_await engine::tween::AwaitCompletion(sequence, token);
}

// The handler captures this, so it has to leave the button before the panel is gone.
void LevelChoicePanel::OnDestroy() {
    if (_currentLevelButton && _currentLevelHandler)
        _currentLevelButton->OnClick().Remove(*_currentLevelHandler);
    _currentLevelHandler.reset();
    _onUnlockElementClicked.RemoveAll();
}

}  // namespace Client::Widgets
