#pragma once

#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace Orvanta::Core::Tools {

// A pool of components, each on a scene object copied from a template, for views that appear and disappear
// often. Idle items wait deactivated under OriginalParent; spawned items are active. A concrete pool gives
// the template, the sizes and, when it wants, its own reactions to creation, spawning, despawning and
// destruction.
//
// Items are held as handles: an item whose object was destroyed elsewhere counts as missing. Spawn passes
// such idle items over (they stay in the idle set), Despawn of one only forgets it, and ClearAll does not
// destroy it again. The idle and spawned sets keep their items in the order they were added. Main thread
// only.
template <class T>
requires std::is_base_of_v<engine::Component, T>
class AObjectPool {
  public:
    AObjectPool() = default;
    AObjectPool(const AObjectPool&) = delete;
    AObjectPool& operator=(const AObjectPool&) = delete;
    virtual ~AObjectPool() = default;

    // The most idle items the pool keeps.
    virtual int MaxSize() const = 0;
    // How many items Initialize makes.
    virtual int DefaultSize() const = 0;
    // The component that new items copy, with its whole object.
    virtual T& OriginalTemplate() const = 0;
    // Where idle items wait and new items are placed; none unless a concrete pool says otherwise.
    virtual engine::Transform* OriginalParent() const { return nullptr; }

    // Once (until ClearAll with withDeactived empties the pool): makes DefaultSize idle items.
    virtual void Initialize() {
        if (_inited)
            return;
        for (int i = 0; i < DefaultSize(); ++i) {
            T& item = CreateNewItem();
            OnDespawned(item);
            AddTo(_deactiveItems, item);
        }
        _inited = true;
    }

    // An idle item if the pool is initialised and has a usable one, else a new item; it becomes spawned.
    T& Spawn() {
        T* item = _inited ? TakeIdle() : nullptr;
        if (!item)
            item = &CreateNewItem();
        AddTo(_activeItems, *item);
        OnSpawned(*item);
        return *item;
    }

    // Takes the item back: it is deactivated and kept while the idle set is below MaxSize, otherwise (or with
    // forceDestroy) destroyed.
    void Despawn(const engine::Ref<T>& item, bool forceDestroy = false) {
        RemoveFrom(_activeItems, item.Get());
        if (!item)
            return;
        OnDespawned(*item);
        if (!forceDestroy && static_cast<int>(_deactiveItems.size()) < MaxSize())
            AddTo(_deactiveItems, *item);
        else
            DestroyItem(*item);
    }

    void DespawnAll(bool forceDestroy = false) {
        std::vector<engine::Ref<T>> spawned = _activeItems;
        for (const engine::Ref<T>& item : spawned)
            Despawn(item, forceDestroy);
    }

    // Despawns every spawned item, newest first; with withDeactived they are destroyed instead, and so is
    // every idle item, after which the pool is no longer initialised.
    void ClearAll(bool withDeactived = false) {
        std::vector<engine::Ref<T>> spawned = _activeItems;
        for (auto item = spawned.rbegin(); item != spawned.rend(); ++item)
            Despawn(*item, withDeactived);
        if (!withDeactived || _deactiveItems.empty())
            return;
        std::vector<engine::Ref<T>> idle = std::move(_deactiveItems);
        _deactiveItems.clear();
        for (const engine::Ref<T>& item : idle)
            if (item)
                DestroyItem(*item);
        _inited = false;
    }

  protected:
    // A copy of the template under OriginalParent (else under the template's own parent), with the
    // template's local pose.
    virtual T& CreateNewItem() {
        T& original = OriginalTemplate();
        engine::Transform* parent = OriginalParent();
        if (!parent)
            parent = original.GetTransform().Parent();
        T& item = engine::Instantiate(original, parent);
        OnCreated(item);
        return item;
    }

    virtual void DestroyItem(T& item) {
        OnBeforeDestroy(item);
        engine::Destroy(item.GetGameObject());
    }

    virtual void OnCreated(T& item) { item.GetGameObject().SetActive(false); }
    virtual void OnBeforeDestroy(T& item) {}
    virtual void OnSpawned(T& item) { item.GetGameObject().SetActive(true); }
    // Deactivates the item and puts it back under OriginalParent, keeping its local pose.
    virtual void OnDespawned(T& item) {
        item.GetGameObject().SetActive(false);
        engine::Transform* parent = OriginalParent();
        if (item.GetTransform().Parent() != parent)
            item.GetTransform().SetParent(parent, false);
    }

  private:
    // The first idle item that still exists, out of the idle set; missing ones stay where they are.
    T* TakeIdle() {
        for (auto item = _deactiveItems.begin(); item != _deactiveItems.end(); ++item)
            if (T* live = item->Get()) {
                _deactiveItems.erase(item);
                return live;
            }
        return nullptr;
    }

    static void AddTo(std::vector<engine::Ref<T>>& set, T& item) {
        for (const engine::Ref<T>& member : set)
            if (member.Get() == &item)
                return;
        set.emplace_back(item);
    }

    // Removes the item; a missing item (null) takes every missing entry with it.
    static void RemoveFrom(std::vector<engine::Ref<T>>& set, const T* item) {
        std::erase_if(set, [item](const engine::Ref<T>& member) { return member.Get() == item; });
    }

    std::vector<engine::Ref<T>> _deactiveItems;
    std::vector<engine::Ref<T>> _activeItems;
    bool _inited = false;
};

}  // namespace Orvanta::Core::Tools
