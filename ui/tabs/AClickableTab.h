#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "ui/tabs/TabSystem.h"

namespace Orvanta::UI::Tabs {

// A tab with its own pointer handling: a press that ends over the tab (also after leaving and coming back)
// selects it. Locked, it answers only through its off-button. Each SetLocked rebuilds its wiring from empty.
template <class T>
class AClickableTab : public ATab<T> {
  public:
    engine::Ref<engine::ui::EventTrigger> _eventTrigger;
    engine::Ref<engine::ui::Button> _offButton;

    TabSystem<T>* GetTabSystem() const { return _tabSystem.Get(); }

    void Initialize(TabSystem<T>& tabSystem) override { _tabSystem = &tabSystem; }
    void Activate() override {
        _active = true;
        SetActiveTab(true);
    }
    void Deactivate() override {
        _active = false;
        SetActiveTab(false);
    }
    void SetLocked(bool locked) override {
        if (_eventTrigger)
            _eventTrigger->Triggers().clear();
        if (_offButton)
            _offButton->OnClick().RemoveAll();
        if (!locked) {
            SubscribeAll();
        } else if (_offButton) {
            _offButton->OnClick().Add([this] {
                if (_tabSystem)
                    _tabSystem->OnClickTabDisabled(this);
            });
        }
    }
    void Dispose() override {}

  protected:
    // The pressed look (true) or the normal one, while the tab is not current.
    virtual void SetActiveView(bool pressed) = 0;
    // The current look (true) or the other one.
    virtual void SetActiveTab(bool current) = 0;

  private:
    using Kind = engine::ui::EventTriggerType;

    void SubscribeAll() {
        SubscribeEntry(Kind::PointerDown, [this] { OnPointerDown(); });
        SubscribeEntry(Kind::EndDrag, [this] { OnPointerUp(); });
        SubscribeEntry(Kind::PointerUp, [this] { OnPointerUp(); });
        SubscribeEntry(Kind::PointerEnter, [this] { OnPointerEnter(); });
        SubscribeEntry(Kind::PointerExit, [this] { OnPointerExit(); });
    }
    void SubscribeEntry(Kind kind, std::function<void()> handler) {
        if (_eventTrigger)
            _eventTrigger->Subscribe(
                kind, [handler = std::move(handler)](engine::ui::BaseEventData&) { handler(); });
    }
    void OnPointerDown() {
        _clicked = true;
        _enter = true;
        if (!_active)
            SetActiveView(true);
    }
    void OnPointerUp() {
        _clicked = false;
        if (!_active)
            SetActiveView(false);
        if (_enter && _tabSystem)
            _tabSystem->OnClickTab(this, true);
    }
    void OnPointerEnter() {
        if (!_clicked)
            return;
        _enter = true;
        if (!_active)
            SetActiveView(true);
    }
    void OnPointerExit() {
        if (!_clicked)
            return;
        _enter = false;
        if (!_active)
            SetActiveView(false);
    }

    engine::Ref<TabSystem<T>> _tabSystem;
    bool _clicked = false;
    bool _enter = false;
    bool _active = false;
};

}  // namespace Orvanta::UI::Tabs
