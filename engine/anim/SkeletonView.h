#pragma once

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/object/Component.h"

namespace engine {

// The component that shows a skeleton on a canvas, as a stand-in: it owns a skeleton and its animation state,
// moves the state on by the frame's scaled time in its Update and applies it, and draws nothing. A frozen
// view is not updated. Its enabled flag stands for the graphic being shown. A copy made from a template
// shares the data and starts from the setup pose with nothing playing.
class SkeletonView : public Component {
  public:
    SkeletonView() = default;
    SkeletonView(const SkeletonView& other);

    // A fresh skeleton and animation state for the data.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Throw InvalidOperationError while no data is set.
    Skeleton& GetSkeleton() const;
    AnimationState& GetAnimationState() const;

    bool Freeze() const { return _freeze; }
    void SetFreeze(bool freeze) { _freeze = freeze; }
    bool PremultipliedAlpha() const { return _premultipliedAlpha; }
    void SetPremultipliedAlpha(bool premultiplied) { _premultipliedAlpha = premultiplied; }

  protected:
    void Update() override;

  private:
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    bool _freeze = false;
    bool _premultipliedAlpha = true;
};

}  // namespace engine
