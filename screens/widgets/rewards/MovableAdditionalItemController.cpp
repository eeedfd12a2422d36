/*
 * Lends out flying items and takes them back for reuse. The pool list holds the items in use as
 * well as the free ones, and the current list holds those in use, so an item is free when it is in
 * the first and not in the second. TakeFromPool activates an item; DespawnMovableItem empties and
 * deactivates it.
 */
#include "screens/widgets/rewards/MovableAdditionalItemController.h"

#include <algorithm>

#include "engine/object/Lifetime.h"

namespace Client::Widgets {

bool MovableAdditionalItemController::Holds(const std::vector<engine::Ref<MovableAdditionalItem>>& list,
                                            const MovableAdditionalItem& item) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.Get() == &item; });
}

void MovableAdditionalItemController::Drop(std::vector<engine::Ref<MovableAdditionalItem>>& list,
                                           const MovableAdditionalItem& item) {
    std::erase_if(list, [&](const auto& held) { return held.Get() == &item; });
}

MovableAdditionalItem& MovableAdditionalItemController::TakeFromPool() {
    if (_poolMovableItems.capacity() == 0)
        _poolMovableItems.reserve(INITIAL_CAPACITY);
    if (_currentMovableItems.capacity() == 0)
        _currentMovableItems.reserve(INITIAL_CAPACITY);
    // Items destroyed with their scene leave the lists.
    std::erase_if(_poolMovableItems, [](const auto& item) { return !item; });
    std::erase_if(_currentMovableItems, [](const auto& item) { return !item; });
    MovableAdditionalItem* free = nullptr;
    // The loop dereferences the entries, which is why destroyed ones had to be erased above.
    for (const auto& item : _poolMovableItems)
        if (!Holds(_currentMovableItems, *item)) {
            free = item.Get();
            break;
        }
    // With A and B pooled and A in use, B is taken; the next call finds none free and makes a
    // third.
    if (!free) {
        free = &engine::Instantiate(*_itemTemplate, _container.Get());
        _poolMovableItems.emplace_back(free);
    }
    _currentMovableItems.emplace_back(free);
    free->GetGameObject().SetActive(true);
    return *free;
}

void MovableAdditionalItemController::DespawnMovableItem(MovableAdditionalItem& item) {
    // An item that is not in use is left alone, so returning one twice has no further effect.
    if (_currentMovableItems.empty() || !Holds(_currentMovableItems, item))
        return;
    item.GetTransform().SetParent(_container.Get(), false);
    item.DespawnItem();
    item.GetGameObject().SetActive(false);
    Drop(_currentMovableItems, item);
}

void MovableAdditionalItemController::DespawnAllItems() {
    // Iterates over a copy, since DespawnMovableItem erases from the list itself.
    const std::vector<engine::Ref<MovableAdditionalItem>> inUse = _currentMovableItems;
    for (const auto& item : inUse)
        if (item)
            DespawnMovableItem(*item);
}

void MovableAdditionalItemController::RemoveFromPool(MovableAdditionalItem& item) {
    if (_poolMovableItems.empty() || !Holds(_poolMovableItems, item))
        return;
    // The item leaves both lists before it is destroyed, so it can't be lent out again.
    Drop(_poolMovableItems, item);
    Drop(_currentMovableItems, item);
    engine::Destroy(&item.GetGameObject());
}

}  // namespace Client::Widgets
