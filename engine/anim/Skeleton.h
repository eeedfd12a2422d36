#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

// One posed instance of a skeleton asset: bones with local positions, slots with attachments, the current
// skin, and what the animation state applied last (the stand-in's pose: each track's animation and time).
class Skeleton {
  public:
    struct Bone {
        std::string name;
        float x = 0;  // local to the parent bone
        float y = 0;
    };
    struct Slot {
        std::string name;
        std::string bone;
        std::string attachment;
    };
    struct AppliedAnimation {
        int track;
        std::string animation;
        float time;  // seconds into the animation
        bool operator==(const AppliedAnimation&) const = default;
    };

    // Starts in the setup pose, without a skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    // Empty while no skin is set.
    const std::string& Skin() const { return _skin; }
    // Throws ArgumentError for a skin the data does not have.
    void SetSkin(std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Null when there is no such bone or slot.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Set by AnimationState::Apply; the setup pose clears it.
    const std::vector<AppliedAnimation>& Applied() const { return _applied; }
    void SetApplied(std::vector<AppliedAnimation> applied) { _applied = std::move(applied); }

  private:
    std::shared_ptr<const SkeletonData> _data;
    std::string _skin;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<AppliedAnimation> _applied;
};

}  // namespace engine
