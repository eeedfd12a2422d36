#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/small/DimensionEvents.h"

namespace Client::Widgets {

// Watches a scroll view that holds a recycling list and turns its positions into whole-row steps: it sizes
// the scrolled content (the grid) for the rows, keeps the first row the view pool must cover (CurrentIndex)
// and reports by OnScrolled how many rows that index moved, on every position change. It also watches the
// vertical speed, so that the list can hold back picture loads during a fast fling (IsToFast) and bind its
// views again when the fling slows through the threshold (OnScrollCompleted).
//
// It listens to the scroll view and the viewport's size only while enabled. A single position change moves
// the index by at most kMaxSteps + 1 rows: the walk then logs its error and reports the rows it did move, so
// the list's views never drift from the index; the next change goes on from there. Main thread only.
class AScrollSwapper : public engine::Component {
  public:
    static constexpr std::int32_t kMaxSteps = 100;

    // Settings, wired by the template.
    engine::Ref<engine::ui::ScrollRect> _scroll;
    engine::Ref<engine::ui::RectTransform> _grid;
    engine::Ref<DimensionEvents> _dimensionEvents;
    std::int32_t m_speedForLoading = 1000;  // content units per second

    // Sizes and places the content for rawCount rows of cellHeight, the pool covering poolRows rows from
    // currentIndex, with the offsets before the first and after the last row.
    virtual void Initialize(std::int32_t rawCount, float cellSpacing, std::int32_t poolRows,
                            std::int32_t currentIndex, float topOffset, float buttonOffset, float cellHeight) = 0;
    // Back to the start of the list.
    virtual void MoveToStart() = 0;
    // The content's position along the axis, and where it stands at the end of the list.
    virtual float GridPosition() const = 0;
    virtual float MaxGridPosition() const = 0;
    virtual void OnDimensionsViewportChange(engine::ui::RectTransform& viewport) = 0;
    // Walks the index to the present position and reports the move; normalized is the scroll view's value.
    virtual void Scrolled(engine::Vector2 normalized) = 0;

    std::int32_t CurrentIndex() const { return _currentIndex; }
    // The vertical speed is beyond the threshold, either way.
    bool IsToFast() const;
    bool IsEndScrollLenght() const { return GridPosition() >= MaxGridPosition(); }
    engine::Vector2 GetScrollOffset() const;
    float ScrollMagnitude() const;

    // The row delta (negative towards the start), after every handled position change.
    engine::Event<std::int32_t>& OnScrolled() { return _onScrolled; }
    // A fast vertical scroll has slowed down through the threshold.
    engine::Event<>& OnScrollCompleted() { return _onScrollCompleted; }
    // For listeners of the end of the list; no swapper raises it.
    engine::Event<>& OnEndScrollLength() { return _onEndScrollLength; }
    // Once, two frames after Initialize, after the first report.
    engine::Event<>& OnScrollIsReady() { return _onScrollIsReady; }

    engine::Vector2 PrevVelocity() const { return m_prevVelocity; }
    engine::Vector2 LastScrollPosition() const { return _lastScrollPosition; }
    std::int32_t Count() const { return _count; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The fling check.
    void Update() override;

    // Keeps the arguments every swapper shares.
    void StoreInitializeArguments(std::int32_t count, float cellSpacing, std::int32_t currentIndex,
                                  float startOffset, float endOffset);
    // Reports the restored position two frames from now, then raises OnScrollIsReady.
    void StartDelayedFirstReport();
    // Moves the index back while stepBack(index) holds, then on while stepOn(index) holds, and reports the
    // move; at the step cap it logs that phase's error and reports the rows it did move.
    template <class StepBack, class StepOn>
    void Walk(StepBack stepBack, StepOn stepOn, const char* backError, const char* onError) {
        std::int32_t delta = 0;
        while (stepBack(_currentIndex)) {
            --_currentIndex;
            if (--delta == -(kMaxSteps + 1))
                return StopWalkAtCap(backError, delta);
        }
        while (stepOn(_currentIndex)) {
            ++_currentIndex;
            if (++delta == kMaxSteps + 1)
                return StopWalkAtCap(onError, delta);
        }
        _onScrolled.Invoke(delta);
    }

    // Lower or raise the index by one within the rows; true when it moved.
    bool GoBack();
    bool GoNext();
    void OnScrolledInvoke(std::int32_t value) { _onScrolled.Invoke(value); }
    void ResetScrollPosition() { _lastScrollPosition = {}; }

    engine::Vector2 m_prevVelocity;
    float _cellSpacing = 0;
    float _startOffset = 0;
    float _endOffset = 0;
    engine::Vector2 _lastScrollPosition;
    std::int32_t _count = 0;
    std::int32_t _currentIndex = 0;

  private:
    void StopWalkAtCap(const char* error, std::int32_t delta);
    void OnScrollPositionChanged(engine::Vector2 normalized);

    engine::Event<std::int32_t> _onScrolled;
    engine::Event<> _onScrollCompleted;
    engine::Event<> _onEndScrollLength;
    engine::Event<> _onScrollIsReady;
};

}  // namespace Client::Widgets
