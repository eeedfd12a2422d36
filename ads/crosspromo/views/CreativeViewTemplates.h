#pragma once

#include "core/container/InstantiateManager.h"
#include "engine/object/Lifetime.h"

namespace Orvanta::CrossPromo {

// Above every window layer and the placeholder ads.
inline constexpr int kCreativeViewSortingOrder = 1100;

// Registers the templates "VideoCreativeView" and "PopupCreativeView" in the current App's resources.
void RegisterCreativeViewTemplates();

// A copy of a view's template, injected through the container when the game has one.
template <class View>
View& InstantiateView(const View& original) {
    if (Core::Container::InstantiateManager::HasInstance())
        return Core::Container::InstantiateManager::InstantiateAndInject(original);
    return engine::Instantiate(original);
}

}  // namespace Orvanta::CrossPromo
