#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/rewards/MovableAdditionalItem.h"

namespace Client::Widgets {

// The pool of flying items: copies of a template item made under the container as they are needed and kept
// there, inactive, while idle.
class MovableAdditionalItemController : public engine::Component {
  public:
    static constexpr size_t INITIAL_CAPACITY = 10;

    // The template is an item of no scene; the controller copies it.
    void SetParts(engine::ui::RectTransform* container, std::shared_ptr<MovableAdditionalItem> itemTemplate) {
        _container = container;
        _itemTemplate = std::move(itemTemplate);
    }

    // One item from the pool for each pair, in order; the pairs' contents are the caller's to apply. With
    // despawnLast the items in use go back to the pool first. An empty list changes nothing and gives none.
    template <class T>
    std::optional<std::vector<MovableAdditionalItem*>> InitializeMovableItems(
        const std::vector<std::pair<engine::ui::RectTransform*, T>>& updateItems, bool despawnLast) {
        if (updateItems.empty())
            return std::nullopt;
        if (despawnLast)
            DespawnAllItems();
        std::vector<MovableAdditionalItem*> items;
        items.reserve(updateItems.size());
        for (size_t i = 0; i < updateItems.size(); ++i)
            items.push_back(&TakeFromPool());
        return items;
    }

    // Returns an item in use to the pool: back under the container, its copy dropped, inactive. Anything
    // else is left alone.
    void DespawnMovableItem(MovableAdditionalItem& item);
    void DespawnAllItems();
    // Takes a pooled item out of the pool for good and destroys it.
    void RemoveFromPool(MovableAdditionalItem& item);

    size_t PoolSize() const { return _poolMovableItems.size(); }
    size_t InUseCount() const { return _currentMovableItems.size(); }

  private:
    MovableAdditionalItem& TakeFromPool();
    static bool Holds(const std::vector<engine::Ref<MovableAdditionalItem>>& list,
                      const MovableAdditionalItem& item);
    static void Drop(std::vector<engine::Ref<MovableAdditionalItem>>& list,
                     const MovableAdditionalItem& item);

    engine::Ref<engine::ui::RectTransform> _container;
    std::shared_ptr<MovableAdditionalItem> _itemTemplate;
    std::vector<engine::Ref<MovableAdditionalItem>> _poolMovableItems;
    std::vector<engine::Ref<MovableAdditionalItem>> _currentMovableItems;
};

}  // namespace Client::Widgets
