#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace engine {

// The shared description of a skeleton asset, read from a small JSON file:
//
//     {"bones": [{"name": "root"}, {"name": "hint", "x": 12, "y": -4}],
//      "slots": [{"name": "box", "bone": "root", "attachment": "box_closed"}],
//      "skins": ["default", "gold"],
//      "animations": [{"name": "Firework_1", "duration": 2.0}, {"name": "loop", "duration": 1.5}]}
//
// Every list may be left out. Bone positions are their setup pose, local to the parent bone; a slot's
// attachment is its setup attachment. Animations have a name and a length; the stand-in runtime times them
// and draws nothing.
class SkeletonData {
  public:
    struct BoneData {
        std::string name;
        float x = 0;
        float y = 0;
        static constexpr auto JsonFields() {
            return std::tuple{json::Field{"name", &BoneData::name}, json::Field{"x", &BoneData::x},
                              json::Field{"y", &BoneData::y}};
        }
    };
    struct SlotData {
        std::string name;
        std::string bone;
        std::string attachment;
        static constexpr auto JsonFields() {
            return std::tuple{json::Field{"name", &SlotData::name}, json::Field{"bone", &SlotData::bone},
                              json::Field{"attachment", &SlotData::attachment}};
        }
    };
    struct AnimationData {
        std::string name;
        float duration = 0;
        static constexpr auto JsonFields() {
            return std::tuple{json::Field{"name", &AnimationData::name},
                              json::Field{"duration", &AnimationData::duration}};
        }
    };

    // Throws json::JsonError for malformed text, and for a missing name or a negative duration.
    static SkeletonData Parse(std::string_view text);
    // Reads and parses a file; errors name the file.
    static SkeletonData Load(const std::filesystem::path& path);

    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<std::string>& Skins() const { return _skins; }
    const std::vector<AnimationData>& Animations() const { return _animations; }

    const AnimationData* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"bones", &SkeletonData::_bones},
                          json::Field{"slots", &SkeletonData::_slots},
                          json::Field{"skins", &SkeletonData::_skins},
                          json::Field{"animations", &SkeletonData::_animations}};
    }

  private:
    void Check() const;

    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<std::string> _skins;
    std::vector<AnimationData> _animations;
};

}  // namespace engine
