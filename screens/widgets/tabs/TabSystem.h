#pragma once

#include <memory>

#include "core/signals/BaseSignalProducers.h"
#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "screens/widgets/tabs/TabsEnum.h"
#include "ui/tabs/TabSystem.h"

namespace Client::Tabs {

// The game's tab bar. Beside the kit's switching it locks the tabs that are not available yet, and refreshes
// those locks after every successful fetch of the remote configuration and every completed level. It listens
// from its start until Dispose or its destruction, whichever comes first.
class TabSystem : public Orvanta::UI::Tabs::TabSystem<TabsEnum>, public engine::di::IInjectable {
  public:
    using Base = Orvanta::UI::Tabs::TabSystem<TabsEnum>;
    using Tab = Orvanta::UI::Tabs::ATab<TabsEnum>;
    using LevelCompletedSignalProducer = Orvanta::Core::Signaling::Base::LevelCompletedSignalProducer;

    TabsEnum FirstTab() const override { return TabsEnum::Home; }
    // The current tab's type, None while there is no current tab.
    TabsEnum CurrentTabType() const;

    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    void Inject(std::shared_ptr<LevelCompletedSignalProducer> levelCompletedSignalProducer);

    using Base::OnClickTab;
    // A click on the first tab of that type; nothing when no tab has it.
    void OnClickTab(TabsEnum tabEnumType, bool withRepeat);
    // A lockable tab that is not available only hears that it was clicked; any other tab changes.
    void ChangeTab(Tab* tab, bool withRepeat = true) override;
    // Activates the current tab again.
    void UpdateCurrentTab();
    // Locks every lockable tab that is not available and unlocks the others.
    void UpdateLockTabs();
    void InitializeTabs() override;
    // Disposes every tab and stops listening.
    void Dispose();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void StartListening();
    void StopListening();
    void OnRemoteConfigFetched(bool success);

    std::shared_ptr<LevelCompletedSignalProducer> _levelCompletedSignalProducer;
    engine::HandlerId _levelCompletedHandler = 0;
    engine::HandlerId _fetchHandler = 0;
    bool _isListening = false;
};

}  // namespace Client::Tabs
