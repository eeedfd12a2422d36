/*
 * Adds locks and lookup by type to the kit's tab switching. A click by type finds its tab and ends
 * in ChangeTab, which stops an unavailable tab before the base can switch to it. Start subscribes
 * to the remote configuration and to completed levels, and both lead to UpdateLockTabs. The
 * _isListening flag pairs subscribing with unsubscribing, so Dispose followed by OnDestroy removes
 * the handlers once.
 */
#include "screens/widgets/tabs/TabSystem.h"

#include <algorithm>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Tabs {

using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::UI::Tabs::IDissabledTab;

TabsEnum TabSystem::CurrentTabType() const {
    return NowTab() ? NowTab()->Tab : TabsEnum::None;
}

void TabSystem::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.Resolve<LevelCompletedSignalProducer>());
}

void TabSystem::Inject(std::shared_ptr<LevelCompletedSignalProducer> levelCompletedSignalProducer) {
    // A producer given after the start replaces the one listened to.
    const bool listening = _isListening;
    // Has to come before the producer is replaced: the stored handler id belongs to the old
    // producer's signal, which would otherwise go on calling this bar.
    StopListening();
    _levelCompletedSignalProducer = std::move(levelCompletedSignalProducer);
    if (listening)
        StartListening();
}

void TabSystem::OnClickTab(TabsEnum tabEnumType, bool withRepeat) {
    const auto found = std::ranges::find_if(
        _tabs, [tabEnumType](const engine::Ref<Tab>& tab) { return tab && tab->Tab == tabEnumType; });
    if (found != _tabs.end())
        Base::OnClickTab(found->Get(), withRepeat);
}

void TabSystem::ChangeTab(Tab* tab, bool withRepeat) {
    // The cast gives null for a tab that cannot be locked, and for a null tab; both go on to the
    // base.
    if (auto* lockable = dynamic_cast<IDissabledTab*>(tab); lockable && !lockable->IsActive()) {
        lockable->OnDisabledClicked();
        return;
    }
    Base::ChangeTab(tab, withRepeat);
}

void TabSystem::UpdateCurrentTab() {
    if (Tab* tab = NowTab())
        tab->Activate();
}

void TabSystem::UpdateLockTabs() {
    for (const auto& tab : _tabs)
        if (auto* lockable = dynamic_cast<IDissabledTab*>(tab.Get()))
            lockable->SetLockTabButton(!lockable->IsActive());
}

void TabSystem::InitializeTabs() {
    Base::InitializeTabs();
    // Runs after the base set-up, so the locks are applied last.
    UpdateLockTabs();
}

void TabSystem::Dispose() {
    for (const auto& tab : _tabs)
        if (tab)
            tab->Dispose();
    StopListening();
}

void TabSystem::Awake() {
    // The kit picks the first tab of FirstTab and refuses a list without one; here such a bar simply has no
    // current tab.
    if (std::ranges::any_of(_tabs,
                            [this](const engine::Ref<Tab>& tab) { return tab && tab->Tab == FirstTab(); }))
        Base::Awake();
}

void TabSystem::Start() {
    if (!_tabs.empty())
        Base::Start();
    StartListening();
}

void TabSystem::OnDestroy() {
    StopListening();
}

void TabSystem::StartListening() {
    if (_isListening)
        return;
    _isListening = true;
    _fetchHandler = RemoteConfigManager::OnFetchComplete().Add(this, &TabSystem::OnRemoteConfigFetched);
    if (_levelCompletedSignalProducer)
        _levelCompletedHandler = _levelCompletedSignalProducer->Signal().Add([this] { UpdateLockTabs(); });
}

void TabSystem::StopListening() {
    if (!_isListening)
        return;
    _isListening = false;
    RemoteConfigManager::OnFetchComplete().Remove(_fetchHandler);
    // The producer is still the one StartListening saw, because Inject stops listening before it
    // swaps. Without a producer no handler was added.
    if (_levelCompletedSignalProducer)
        _levelCompletedSignalProducer->Signal().Remove(_levelCompletedHandler);
}

void TabSystem::OnRemoteConfigFetched(bool success) {
    if (success)
        UpdateLockTabs();
}

}  // namespace Client::Tabs
