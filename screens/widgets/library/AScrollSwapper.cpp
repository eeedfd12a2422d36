/*
 * Links a scroll view's movement to row reports. While enabled, a position change stores the
 * content's place and goes on to the derived class's Scrolled, which walks the shared index and
 * raises OnScrolled. Update compares the speeds of two successive frames to notice a fling slowing
 * down. The first report comes from a coroutine, and GoBack and GoNext move the index only within
 * the rows.
 */
#include "screens/widgets/library/AScrollSwapper.h"

#include "core/tools/CoroutineManager.h"
#include "engine/log/Log.h"

namespace Client::Widgets {

using Orvanta::Core::Tools::CoroutineManager;

namespace {

engine::Routine DelayedFirstReport(engine::Ref<AScrollSwapper> swapper) {
    co_yield nullptr;
    co_yield nullptr;
    if (!swapper)
        co_return;
    swapper->Scrolled(swapper->GetScrollOffset());
    // Scrolled calls out to listeners, and one of them may destroy the swapper, so the reference
    // is tested again.
    if (swapper)
        swapper->OnScrollIsReady().Invoke();
}

}  // namespace

bool AScrollSwapper::IsToFast() const {
    if (!_scroll)
        return false;
    const float velocity = _scroll->Velocity().y;
    const auto speed = static_cast<float>(m_speedForLoading);
    return velocity < -speed || velocity > speed;
}

engine::Vector2 AScrollSwapper::GetScrollOffset() const {
    return _scroll ? _scroll->NormalizedPosition() : engine::Vector2{};
}

// Squared length, with no root taken: a velocity of (3, 4) gives 25, so compare it with a squared
// limit.
float AScrollSwapper::ScrollMagnitude() const {
    if (!_scroll)
        return 0;
    const engine::Vector2 velocity = _scroll->Velocity();
    return velocity.x * velocity.x + velocity.y * velocity.y;
}

void AScrollSwapper::OnEnable() {
    if (_scroll) {
        _scroll->StopMovement();
        _scroll->OnValueChanged().Add(this, &AScrollSwapper::OnScrollPositionChanged);
    }
    if (_dimensionEvents)
        _dimensionEvents->OnDimensionsChange().Add(this, &AScrollSwapper::OnDimensionsViewportChange);
}

void AScrollSwapper::OnDisable() {
    if (_scroll) {
        _scroll->OnValueChanged().Remove(this, &AScrollSwapper::OnScrollPositionChanged);
        _scroll->StopMovement();
    }
    if (_dimensionEvents)
        _dimensionEvents->OnDimensionsChange().Remove(this, &AScrollSwapper::OnDimensionsViewportChange);
}

void AScrollSwapper::Update() {
    if (!_scroll)
        return;
    const engine::Vector2 velocity = _scroll->Velocity();
    const float v = velocity.y;
    const float p = m_prevVelocity.y;
    const auto s = static_cast<float>(m_speedForLoading);
    // Fires in the frame that passes the threshold: with 1000, going from 1200 to 900 or from
    // -1200 to -900 raises the event, while 900 to 1200 does not.
    if ((s > 0 && p > s && v < s) || (p < -s && v > -s))
        _onScrollCompleted.Invoke();
    m_prevVelocity = velocity;
}

void AScrollSwapper::OnScrollPositionChanged(engine::Vector2 normalized) {
    // Stored before the report, so that a listener reading LastScrollPosition sees the present
    // place.
    if (_grid)
        _lastScrollPosition = _grid->AnchoredPosition();
    Scrolled(normalized);
}

void AScrollSwapper::StoreInitializeArguments(std::int32_t count, float cellSpacing, std::int32_t currentIndex,
                                              float startOffset, float endOffset) {
    _count = count;
    _currentIndex = currentIndex;
    _cellSpacing = cellSpacing;
    _startOffset = startOffset;
    _endOffset = endOffset;
}

void AScrollSwapper::StartDelayedFirstReport() {
    CoroutineManager::StartCoroutineStatic(DelayedFirstReport(engine::Ref<AScrollSwapper>(*this)));
}

void AScrollSwapper::StopWalkAtCap(const char* error, std::int32_t delta) {
    engine::Log::Error(error);
    _onScrolled.Invoke(delta);
}

bool AScrollSwapper::GoBack() {
    if (_currentIndex <= 0)
        return false;
    --_currentIndex;
    return true;
}

bool AScrollSwapper::GoNext() {
    // With no rows the bound is -1, so an index of 0 stays put.
    if (_currentIndex >= _count - 1)
        return false;
    ++_currentIndex;
    return true;
}

}  // namespace Client::Widgets
