#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "ui/tabs/PageAnimators.h"

namespace Orvanta::UI::Tabs {

template <class T>
class TabSystem;

class ITabBehaviour {
  public:
    virtual ~ITabBehaviour() = default;
    virtual const std::function<void()>& OnClickRepeat() const = 0;
    virtual void InitializeOnRepeatAction(std::function<void()> action) = 0;
    virtual void Active(bool active) = 0;
};

// A tab that may be disabled; a derived tab system asks it before a change.
class IDissabledTab {
  public:
    virtual ~IDissabledTab() = default;
    virtual bool IsActive() const = 0;
    virtual void OnDisabledClicked() = 0;
    virtual void SetLockTabButton(bool locked) = 0;
};

// One tab of a TabSystem<T>, with its identifier and its page.
template <class T>
class ATab : public engine::Component, public ITabBehaviour {
  public:
    T Tab{};

    const std::function<void()>& OnClickRepeat() const override { return _onClickRepeat; }
    void InitializeOnRepeatAction(std::function<void()> action) override {
        _onClickRepeat = std::move(action);
    }
    void Active(bool active) override {
        if (active)
            Activate();
        else
            Deactivate();
    }
    // The tab's page, or none.
    virtual IPageAnimator* PageAnimator() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void SetActiveBadge(bool active) = 0;
    virtual void Initialize(TabSystem<T>& tabSystem) = 0;
    virtual void SetLocked(bool locked) = 0;
    virtual void Dispose() = 0;

  private:
    std::function<void()> _onClickRepeat;
};

}  // namespace Orvanta::UI::Tabs
