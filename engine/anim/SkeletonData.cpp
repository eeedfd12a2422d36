/*
 * Turns JSON text into skeleton data and looks things up in it by name. Load reads a file and
 * hands its text to Parse, which fills the records and then checks them, so no data with an
 * unnamed item or a negative duration is returned.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/json/Json.h"

namespace engine {

SkeletonData SkeletonData::Parse(std::string_view text) {
    auto data = json::FromJson<SkeletonData>(text);
    data.Check();
    return data;
}

SkeletonData SkeletonData::Load(const std::filesystem::path& path) {
    // Read outside the try block, so a failure to read passes on as it is; only JSON errors get
    // the path added.
    std::string text = io::ReadAllText(path);
    try {
        return Parse(text);
    } catch (const json::JsonError& error) {
        throw json::JsonError("skeleton data " + path.string() + ": " + error.what());
    }
}

void SkeletonData::Check() const {
    auto unnamed = [](const auto& item) { return item.name.empty(); };
    if (std::any_of(_bones.begin(), _bones.end(), unnamed))
        throw json::JsonError("a bone has no name");
    if (std::any_of(_slots.begin(), _slots.end(), unnamed))
        throw json::JsonError("a slot has no name");
    for (const auto& animation : _animations) {
        if (animation.name.empty())
            throw json::JsonError("an animation has no name");
        // A duration of exactly 0 is accepted.
        if (animation.duration < 0)
            throw json::JsonError("animation \"" + animation.name + "\" has a negative duration");
    }
}

// With duplicate names the first one in the list is found.
const SkeletonData::AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    auto found = std::find_if(_animations.begin(), _animations.end(),
                              [&](const AnimationData& animation) { return animation.name == name; });
    return found == _animations.end() ? nullptr : &*found;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(_skins.begin(), _skins.end(), name) != _skins.end();
}

}  // namespace engine
