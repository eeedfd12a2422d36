/*
 * Holds a changeable pose copied from shared, constant data. Resets rebuild the bone and slot
 * lists from that data, so pointers from the Find methods last only until the next reset of their
 * list.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>

#include "engine/errors/Errors.h"

namespace engine {
namespace {

// Gives the first item with the name, or null; the pointer leads into the vector itself.
template <class T>
T* FindNamed(std::vector<T>& items, std::string_view name) {
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Must come before the reset, which reads the data.
    if (!_data)
        throw ArgumentError("A skeleton needs its data.");
    SetToSetupPose();
}

void Skeleton::SetSkin(std::string_view name) {
    if (!_data->HasSkin(name))
        throw ArgumentError("The skeleton has no skin named '" + std::string(name) + "'.");
    _skin = std::string(name);
}

// Also forgets the applied animations but keeps the chosen skin.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    _applied.clear();
}

void Skeleton::SetBonesToSetupPose() {
    _bones.clear();
    for (const auto& bone : _data->Bones())
        _bones.push_back({bone.name, bone.x, bone.y});
}

void Skeleton::SetSlotsToSetupPose() {
    _slots.clear();
    for (const auto& slot : _data->Slots())
        _slots.push_back({slot.name, slot.bone, slot.attachment});
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
    return FindNamed(_bones, name);
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
    return FindNamed(_slots, name);
}

}  // namespace engine
