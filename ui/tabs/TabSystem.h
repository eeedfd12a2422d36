#pragma once

#include <algorithm>
#include <vector>

#include "core/tools/CoroutineManager.h"
#include "core/tools/RectTransformExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/event/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/tabs/ATab.h"

namespace Orvanta::UI::Tabs {

// Switches the pages of a tabbed screen: one tab is current; an animated change hides the old page, then
// shows the new one, sliding by the tabs' order in the list, and ignores clicks meanwhile. The tab bar can
// slide out of view and back.
template <class T>
class TabSystem : public engine::Component {
  public:
    engine::Ref<engine::ui::RectTransform> _tabsPanel;
    std::vector<engine::Ref<ATab<T>>> _tabs;
    T _firstTab{};
    // Raised after a change: silent or not, and the new tab.
    engine::Event<bool, T> OnChangeTab;

    virtual T FirstTab() const { return _firstTab; }
    ATab<T>* NowTab() const { return _nowTab.Get(); }
    bool AnimationActive() const { return _animationActive; }

    // A request from a tab: dropped during an animated change and for a tab of another system.
    virtual void OnClickTab(ATab<T>* tab, bool withRepeat = true) {
        if (_animationActive || !tab || std::ranges::find(_tabs, engine::Ref<ATab<T>>(tab)) == _tabs.end())
            return;
        ChangeTab(tab, withRepeat);
    }

    virtual void ChangeTab(ATab<T>* tab, bool withRepeat = true) {
        if (tab == _nowTab.Get() && withRepeat) {
            if (IPageAnimator* page = tab->PageAnimator(); page && page->OnClickRepeat())
                page->OnClickRepeat()();
            return;
        }
        ATab<T>* previous = _nowTab.Get();
        _nowTab = tab;
        tab->Activate();
        if (previous)
            previous->Deactivate();
        _animationActive = true;
        Side showSide = Side::Left;
        Side hideSide = Side::Left;
        if (previous) {
            const auto p = IndexOf(previous);
            const auto n = IndexOf(tab);
            showSide = p < n ? Side::Right : Side::Left;
            hideSide = p >= n ? Side::Right : Side::Left;
        }
        auto sequence = engine::Sequence::Create();
        if (previous && previous->PageAnimator())
            sequence.Append(previous->PageAnimator()->Hide(hideSide));
        if (IPageAnimator* page = tab->PageAnimator())
            sequence.Append(page->Show(showSide));
        const T id = tab->Tab;
        sequence.AppendCallback([this, id] {
            _animationActive = false;
            OnChangeTab.Invoke(false, id);
        });
    }

    // An immediate change; to the current tab only when forced. Throws engine::ArgumentError for an
    // identifier no tab has.
    void SilentChangeTab(T tabType, bool force = false) {
        ATab<T>& found = Find(tabType);
        if (&found == _nowTab.Get() && !force)
            return;
        ATab<T>* previous = _nowTab.Get();
        _nowTab = &found;
        if (previous)
            previous->Deactivate();
        found.Activate();
        if (previous && previous->PageAnimator())
            previous->PageAnimator()->HideFast();
        if (IPageAnimator* page = found.PageAnimator())
            page->ShowFast();
        OnChangeTab.Invoke(true, found.Tab);
    }

    virtual void InitializeTabs() {
        for (auto& tab : _tabs)
            tab->SetLocked(false);
    }
    // A locked tab's off-button was clicked.
    virtual void OnClickTabDisabled(ATab<T>*) {}

    engine::Tween HideNow() {
        return _nowTab ? _nowTab->PageAnimator()->Hide() : engine::Tween(engine::Sequence::Create());
    }
    engine::Tween ShowNow() {
        auto sequence = engine::Sequence::Create();
        if (_nowTab) {
            sequence.AppendCallback([this] { InitializeTabs(); });
            sequence.Append(_nowTab->PageAnimator()->Show());
        }
        return sequence;
    }
    void HideNowFast() {
        if (_nowTab)
            _nowTab->PageAnimator()->HideFast();
    }
    void ShowNowFast() {
        if (!_nowTab)
            return;
        InitializeTabs();
        _nowTab->PageAnimator()->ShowFast();
    }

    // Slides the bar below its parent's bottom edge over 0.2 s, remembering where it stood.
    engine::Sequence HidePanel() {
        _defaultHeightOfBottomPanel = _tabsPanel->AnchoredPosition().y;
        auto sequence = engine::Sequence::Create();
        sequence
            .Append(engine::tween::MoveAnchoredY(*_tabsPanel, HiddenY(), 0.2f).SetEase(engine::Ease::InCubic))
            .AppendCallback([this] { OnHided(); });
        return sequence;
    }
    // Slides the bar back to where it stood when last hidden (0 before any hide).
    engine::Sequence ShowPanel() {
        auto sequence = engine::Sequence::Create();
        sequence.Append(engine::tween::MoveAnchoredY(*_tabsPanel, _defaultHeightOfBottomPanel, 0.2f))
            .AppendCallback([this] { OnShowed(); });
        return sequence;
    }
    void HidePanelFast() {
        _defaultHeightOfBottomPanel = _tabsPanel->AnchoredPosition().y;
        Core::Tools::Extensions::SetAnchorPositionY(*_tabsPanel, HiddenY());
    }
    void ShowPanelFast() {
        Core::Tools::Extensions::SetAnchorPositionY(*_tabsPanel, _defaultHeightOfBottomPanel);
    }

    // Prepares one page per frame, from the next frame on, on the shared routine runner.
    void PrepareTabs() { Core::Tools::CoroutineManager::StartCoroutineStatic(PrepareRoutine()); }

  protected:
    void Awake() override {
        if (!_nowTab)
            _nowTab = &Find(FirstTab());
    }

    void Start() override {
        for (auto& tab : _tabs) {
            const bool current = tab.Get() == _nowTab.Get();
            tab->Active(current);
            if (IPageAnimator* page = tab->PageAnimator()) {
                if (current)
                    page->ShowFast();
                else
                    page->HideFast();
            }
            tab->Initialize(*this);
        }
        _animationActive = false;
        InitializeTabs();
    }

    virtual void OnHided() {}
    virtual void OnShowed() {}

  private:
    ATab<T>& Find(T tabType) const {
        for (auto& tab : _tabs)
            if (tab && tab->Tab == tabType)
                return *tab;
        throw engine::ArgumentError("No tab of this tab system has the identifier asked for.");
    }
    std::ptrdiff_t IndexOf(ATab<T>* tab) const {
        return std::ranges::find(_tabs, engine::Ref<ATab<T>>(tab)) - _tabs.begin();
    }
    float HiddenY() const { return -(_tabsPanel->GetRect().height + 33); }

    engine::Routine PrepareRoutine() {
        // The list is read step by step, as the routine runs over several frames.
        co_yield nullptr;
        for (std::size_t i = 0; i < _tabs.size(); ++i) {
            co_yield nullptr;
            _tabs[i]->PageAnimator()->Prepare();
        }
    }

    engine::Ref<ATab<T>> _nowTab;
    bool _animationActive = false;
    float _defaultHeightOfBottomPanel = 0;
};

}  // namespace Orvanta::UI::Tabs
