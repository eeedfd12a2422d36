#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "ui/windows/Side.h"

namespace Orvanta::UI::Tabs {

// Shows and hides a page, at once or as an animation.
class IViewAnimator {
  public:
    virtual ~IViewAnimator() = default;
    virtual void HideFast() = 0;
    virtual void ShowFast() = 0;
    virtual engine::Tween Hide() = 0;
    virtual engine::Tween Show() = 0;
};

// A tab's page: its animations by direction, its one-time preparation, and what a click on its tab does
// while it is current.
class IPageAnimator : public IViewAnimator {
  public:
    using IViewAnimator::Hide;
    using IViewAnimator::Show;
    virtual const std::function<void()>& OnClickRepeat() const = 0;
    virtual void InitializeOnRepeatAction(std::function<void()> action) = 0;
    virtual engine::Tween Show(Side side) = 0;
    virtual engine::Tween Hide(Side side) = 0;
    virtual void Prepare() = 0;
};

// A page animator component whose directed animations are its plain ones.
class AMonoPageAnimator : public engine::Component, public IPageAnimator {
  public:
    using IPageAnimator::Hide;
    using IPageAnimator::Show;
    const std::function<void()>& OnClickRepeat() const override { return _onClickRepeat; }
    void InitializeOnRepeatAction(std::function<void()> action) override {
        _onClickRepeat = std::move(action);
    }
    virtual void Dispose() {}
    engine::Tween Show(Side) override { return Show(); }
    engine::Tween Hide(Side) override { return Hide(); }

  private:
    std::function<void()> _onClickRepeat;
};

}  // namespace Orvanta::UI::Tabs
