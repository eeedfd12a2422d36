/*
 * Passes a canvas size change on to the registered banner and safe areas. Banner areas are updated
 * first, then safe areas, and the event comes last, so its subscribers find both already laid out.
 */
#include "ui/screen/CanvasListener.h"

#include <algorithm>

#include "ui/screen/ABannerArea.h"
#include "ui/screen/ASafeArea.h"

namespace Orvanta::UI {
namespace {

// Ignores null and an item already listed, so registering twice does not update an area twice.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& items, T* item) {
    if (item &&
        std::ranges::none_of(items, [&](const engine::Ref<T>& listed) { return listed.Get() == item; }))
        items.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<engine::Ref<T>>& items, T* item) {
    if (item)
        std::erase_if(items, [&](const engine::Ref<T>& listed) { return listed.Get() == item; });
}

// From the last to the first, dropping the destroyed ones.
template <class T, class Update>
void UpdateAll(std::vector<engine::Ref<T>>& items, Update update) {
    // Counting down keeps the indexes still to be visited valid when an entry is erased: of three
    // entries, erasing 2 leaves 1 and 0 in place. An empty list ends the loop at once, without
    // wrapping below zero.
    for (size_t i = items.size(); i-- > 0;) {
        if (!items[i]) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        update(*items[i]);
    }
}

}  // namespace

void CanvasListener::Add(ABannerArea* item) {
    AddOnce(_aBannerAreas, item);
}

void CanvasListener::Add(ASafeArea* item) {
    AddOnce(_aSafeAreas, item);
}

void CanvasListener::Remove(ABannerArea* item) {
    RemoveItem(_aBannerAreas, item);
}

void CanvasListener::Remove(ASafeArea* item) {
    RemoveItem(_aSafeAreas, item);
}

void CanvasListener::OnRectTransformDimensionsChange() {
    UpdateAll(_aBannerAreas, [](ABannerArea& area) { area.UpdateBannerArea(); });
    UpdateAll(_aSafeAreas, [](ASafeArea& area) { area.UpdateSafeArea(); });
    _onDimensionsChanged.Invoke();
}

}  // namespace Orvanta::UI
