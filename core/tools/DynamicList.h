#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/tools/CoroutineManager.h"
#include "engine/object/Object.h"
#include "engine/tasks/Routine.h"

namespace Orvanta::Core::Tools {

// A view of a dynamic list: it shows one item of the full data list, or nothing.
class IDynamicItem {
  public:
    virtual ~IDynamicItem() = default;
    // Show the data item at index of the full list.
    virtual void OnSetView(std::int32_t index) = 0;
    // Stop showing anything.
    virtual void Deactivate() = 0;
};

// Shows a long data list through a fixed set of views: the views stand for consecutive data indexes, from
// the start index on. When the window moves by one, the view that leaves at one end is reused at the other
// and told its new index; the others keep what they show.
//
// The list of views belongs to the caller, who keeps it alive as long as the dynamic list; it is reordered in
// place, so it always holds the views in display order. Count is its length when the dynamic list is made.
// With useCoroutine a refresh sets one view per frame, on the shared CoroutineManager; a refresh still
// running when the dynamic list goes away ends at its next step. Main thread only.
template <class T>
requires std::is_base_of_v<IDynamicItem, T>
class DynamicList {
  public:
    using Views = std::vector<engine::Ref<T>>;

    DynamicList(Views& list, std::int32_t sizeOfFullList, bool useCoroutine = true)
        : _state(std::make_shared<State>(
              State{&list, static_cast<std::int32_t>(list.size()), 0, sizeOfFullList, useCoroutine})) {}
    // A copy works on the same views with its own window; refreshes are not shared.
    DynamicList(const DynamicList& other) : _state(std::make_shared<State>(*other._state)) {}
    DynamicList& operator=(const DynamicList& other) {
        _state = std::make_shared<State>(*other._state);
        return *this;
    }

    const Views& Items() const { return *_state->list; }
    std::int32_t Count() const { return _state->count; }
    std::int32_t StartIndex() const { return _state->startIndex; }
    std::int32_t SizeOfFullList() const { return _state->sizeOfFullList; }

    // Sets the full size when newSizeOfFullList is above 0, then the start index: startIndex (unchecked; the
    // caller keeps it within the full size less Count) when the views cannot show the whole list, else 0.
    // Then refreshes every view.
    void Initialize(std::int32_t startIndex, std::int32_t newSizeOfFullList = -1) {
        State& state = *_state;
        if (newSizeOfFullList > 0)
            state.sizeOfFullList = newSizeOfFullList;
        state.startIndex = state.count < state.sizeOfFullList ? startIndex : 0;
        UpdateViews();
    }

    // Tells view i to show start index + i; with useCoroutine the first view at once and the next ones one
    // per frame, each reading the start index as it is then.
    virtual void UpdateViews() {
        if (_state->useCoroutine) {
            CoroutineManager::StartCoroutineStatic(UpdateViewsCoroutine());
            return;
        }
        for (std::int32_t i = 0; i < _state->count; ++i)
            View(*_state, i)->OnSetView(i + _state->startIndex);
    }

    // The per-frame refresh as a routine.
    engine::Routine UpdateViewsCoroutine() const { return Refresh(_state); }

    void Deactivate() {
        for (std::int32_t i = 0; i < _state->count; ++i)
            View(*_state, i)->Deactivate();
    }

    // Moves the window one index toward the start: the last view comes first and shows the new start index.
    // False, changing nothing, when the window is at the start.
    bool FromEndToStart() {
        State& state = *_state;
        if (state.startIndex <= 0)
            return false;
        Views& views = *state.list;
        engine::Ref<T> view = View(state, state.count - 1);
        --state.startIndex;
        views.erase(views.begin() + (state.count - 1));
        views.insert(views.begin(), view);
        view->OnSetView(state.startIndex);
        return true;
    }

    // Moves the window one index toward the end: the first view goes last and shows the new last index. The
    // caller keeps the window inside the full list.
    bool FromStartToEnd() {
        State& state = *_state;
        Views& views = *state.list;
        engine::Ref<T> view = View(state, 0);
        ++state.startIndex;
        views.erase(views.begin());
        views.push_back(view);
        view->OnSetView(state.startIndex + state.count - 1);
        return true;
    }

    virtual ~DynamicList() = default;

  private:
    struct State {
        Views* list;
        std::int32_t count;
        std::int32_t startIndex;
        std::int32_t sizeOfFullList;
        bool useCoroutine;
    };

    // The view at a position; std::out_of_range when the caller has shortened the list below Count.
    static const engine::Ref<T>& View(const State& state, std::int32_t position) {
        return state.list->at(static_cast<std::size_t>(position));
    }

    // Sets one view per step while the dynamic list exists, reading its window anew at each step.
    static engine::Routine Refresh(std::weak_ptr<const State> weak) {
        for (std::int32_t i = 0;; ++i) {
            {
                std::shared_ptr<const State> state = weak.lock();
                if (!state || i >= state->count)
                    co_return;
                View(*state, i)->OnSetView(i + state->startIndex);
            }
            co_yield nullptr;
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace Orvanta::Core::Tools
