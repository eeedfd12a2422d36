/*
 * Works directly on the repeated field of the caller's list, where index 0 is the oldest entry, so
 * changes show in that list at once. Count reads the field's size, and IsFull and IsEmpty build on
 * it, so there is no second counter to keep in step.
 */
#include "model/levels/ActualThemesQueue.h"

#include <utility>

namespace Client::Protobuf {

using com::orvanta::quintavo::ThemeData;

void ActualThemesQueue::Enqueue(std::optional<ThemeData> theme) {
    if (!theme) {
        return;
    }
    // At most one entry goes per call: a list of 6 ends at 6 again, not at 4.
    if (IsFull()) {
        _list.mutable_themesdata()->erase(_list.mutable_themesdata()->begin());
    }
    *_list.add_themesdata() = std::move(*theme);
}

std::optional<ThemeData> ActualThemesQueue::Dequeue() {
    if (IsEmpty()) {
        return std::nullopt;
    }
    auto& themes = *_list.mutable_themesdata();
    // Moved out first, since the erase destroys the element.
    ThemeData head = std::move(themes[0]);
    themes.erase(themes.begin());
    return head;
}

const ThemeData* ActualThemesQueue::Peek() const {
    return IsEmpty() ? nullptr : &_list.themesdata(0);
}

void ActualThemesQueue::Clear() {
    _list.clear_themesdata();
}

int ActualThemesQueue::Count() const {
    return _list.themesdata_size();
}

bool ActualThemesQueue::IsFull() const {
    return Count() >= MaxQueueSize;
}

bool ActualThemesQueue::IsEmpty() const {
    return Count() == 0;
}

const google::protobuf::RepeatedPtrField<ThemeData>& ActualThemesQueue::AsReadOnly() const {
    return _list.themesdata();
}

}  // namespace Client::Protobuf
