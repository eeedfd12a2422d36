#pragma once

#include <vector>

namespace Orvanta::Core::Tools {

// One row of a state-to-resource table: the resource (a sprite, a colour, ...) shown in a state.
template <class TState, class TComponent>
struct ChangeResourcesViewElement {
    TState State{};
    TComponent StateComponent{};

    const TComponent& ReturnCompontent() const { return StateComponent; }

    friend bool operator==(const ChangeResourcesViewElement& element, const TState& state) {
        return element.State == state;
    }
};

// A state-to-resource table, set up with the view that uses it.
template <class TState, class TComponent>
struct ChangeResourcesViewElements {
    std::vector<ChangeResourcesViewElement<TState, TComponent>> Components;
    // Whether a view hides what the table drives in a state without a row.
    bool ShouldDisable = false;

    // The resource of the first row of the state, else of the first row of noneEnumValue, else nothing (the
    // type's empty value).
    TComponent ReturnResource(const TState& state, const TState& noneEnumValue) const {
        if (const auto* row = Find(state))
            return row->StateComponent;
        if (const auto* row = Find(noneEnumValue))
            return row->StateComponent;
        return TComponent{};
    }

    bool HasState(const TState& state) const { return Find(state) != nullptr; }

    // True when the state has no row and the table says to disable then.
    bool DisableComponent(const TState& state) const { return !HasState(state) && ShouldDisable; }

  private:
    const ChangeResourcesViewElement<TState, TComponent>* Find(const TState& state) const {
        for (const auto& row : Components)
            if (row == state)
                return &row;
        return nullptr;
    }
};

}  // namespace Orvanta::Core::Tools
