#pragma once

#include <functional>
#include <memory>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/KeyTranslation.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/platform/testing/FakePlatform.h"
#include "engine/testing/AppFixture.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/lifecycle/Scope.h"
#include "gameplay/modes/testing/GameFlowStandIns.h"
#include "gameplay/testing/PrepareStateFixture.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsConfig.h"
#include "ui/windows/WindowsManager.h"

namespace Client::GameLifecycle::testing {

// One variant of the level flow: its machine, gameplay and context (the test's to make and keep), and how the
// variant registers them with their scope and anything else it needs.
struct FlowVariant {
    Orvanta::Core::StateMachine::IStateMachine* machine = nullptr;
    Orvanta::Core::GameLifecycle::Gameplay::IGameplay* gameplay = nullptr;
    Orvanta::Core::GameLifecycle::Gameplay::IGameplayContext* context = nullptr;
    std::function<void(engine::di::ContainerBuilder&, const Orvanta::Core::GameLifecycle::Gameplay::Scope&)>
        registerAll;
};

// The variant registered the way the composition root does it: the machine and the gameplay with the scope
// as their injection parameter, the context as itself; extra adds the variant's own services.
template <class TMachine, class TGameplay, class TContext>
FlowVariant MakeVariant(std::shared_ptr<TMachine> machine, std::shared_ptr<TGameplay> gameplay,
                        std::shared_ptr<TContext> context,
                        std::function<void(engine::di::ContainerBuilder&)> extra = {}) {
    FlowVariant variant{machine.get(), gameplay.get(), context.get(), {}};
    variant.registerAll = [machine, gameplay, context, extra](
                              engine::di::ContainerBuilder& builder,
                              const Orvanta::Core::GameLifecycle::Gameplay::Scope& scope) {
        builder.RegisterInstance(machine).WithParameter(scope);
        builder.RegisterInstance(gameplay).WithParameter(scope);
        builder.RegisterInstance(context);
        if (extra)
            extra(builder);
    };
    return variant;
}

// An App with the level flow's surroundings: a window manager with the stand-in game, daily game and win
// screens, the scripted ads controller, the sound effects, the hint balance and recording stand-ins of every
// service above the gameplay, all writing into one journal. The platform is a fake (online; its share sheet
// records) and "share_text" translates as "Solved on Quintavo".
class GameFlowFixture : public engine::testing::AppFixture, private Orvanta::Core::Tools::IKeyTranslator {
  protected:
    GameFlowFixture();
    ~GameFlowFixture() override;

    void Build(FlowVariant variant);
    void SetOnline(bool online);

    // The game screens, made when needed; they write into the journal.
    StandInGameWindow* GameWindow();
    StandInGameWindow* DailyGameWindow();
    StandInWinWindow* WinWindow() const { return manager->GetWindow<StandInWinWindow>(); }
    // How many events of the name were sent, and the parameters of the last one.
    static int CountEvents(const std::string& name);
    static const Orvanta::Analytics::EventParameters* LastEvent(const std::string& name);

    Journal journal;
    engine::FakePlatform platform;
    std::shared_ptr<Orvanta::UI::WindowsConfig> config = std::make_shared<Orvanta::UI::WindowsConfig>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<RecordingAppRouting> routing = std::make_shared<RecordingAppRouting>(journal);
    std::shared_ptr<InMemoryProgress> progress = std::make_shared<InMemoryProgress>(journal);
    std::shared_ptr<ScriptedKeyboardTypes> keyboardTypes = std::make_shared<ScriptedKeyboardTypes>();
    std::shared_ptr<StandInThemes> themes = std::make_shared<StandInThemes>(journal, *progress);
    std::shared_ptr<ScriptedRateUs> rateUs = std::make_shared<ScriptedRateUs>(journal);
    std::shared_ptr<RecordingFactImages> factImages = std::make_shared<RecordingFactImages>();
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>(journal);
    std::shared_ptr<StoredUserData> userData = std::make_shared<StoredUserData>();
    std::shared_ptr<engine::GameObject> managerTemplate =
        engine::GameObject::CreateTemplate("WindowsManager");
    Orvanta::UI::WindowsManager* manager = nullptr;
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> hints;
    // The sound effects, with a clip for "win" and "level".
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audio;
    // The built scope's container.
    engine::di::IObjectResolver* container = nullptr;

  private:
    std::shared_ptr<StandInScreens> _screens;
    std::string TranslateKey(std::string_view key, bool emptyIfNotFound) override;

    Orvanta::Core::Tools::ScopedKeyTranslator _translator{*this};
};

}  // namespace Client::GameLifecycle::testing
