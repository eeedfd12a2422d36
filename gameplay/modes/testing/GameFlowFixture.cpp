#include "gameplay/modes/testing/GameFlowFixture.h"

#include <array>
#include <utility>

#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "core/signals/BaseSignalProducers.h"
#include "core/tools/MainTimer.h"
#include "engine/di/LifetimeScope.h"
#include "engine/ui/RectTransform.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/analytics/services/LevelProgressionAnalytics.h"
#include "ui/audio/SoundsConfig.h"
#include "ui/audio/SoundsLibrary.h"
#include "ui/vibration/IVibrationManager.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::GameLifecycle::testing {

namespace {

namespace Gameplay = Orvanta::Core::GameLifecycle::Gameplay;
using Orvanta::UI::WindowLayersEnum;

// Reports vibration as unsupported and switched off and ignores each request, so the flow can ask
// for it without a device. SetEnabledSettings has no effect: EnabledSettings stays false.
class NoVibration final : public Orvanta::UI::IVibrationManager {
  public:
    void Init() override {}
    bool EnabledSettings() const override { return false; }
    void SetEnabledSettings(bool) override {}
    bool IsSupport() const override { return false; }
    void VibrateIfSupportAndEnabled(Orvanta::UI::VibrationType) override {}
    void VibrateIfSupportAndEnabled(std::int64_t, std::int32_t) override {}
    void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>&, std::int32_t) override {}
};

// A scope whose registrations come from a function, which lets Build describe the container in
// place instead of in a subclass.
class FlowScope : public engine::di::LifetimeScope {
  public:
    FlowScope(GameFlowFixture* fixture, std::function<void(engine::di::ContainerBuilder&)> configure)
        : _configure(std::move(configure)) {}

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        // The base registers first; the fixture's registrations are added on top of its own.
        LifetimeScope::Configure(builder);
        _configure(builder);
    }

  private:
    std::function<void(engine::di::ContainerBuilder&)> _configure;
};

constexpr std::array<Orvanta::UI::WindowLayerSettings, 4> kLayers = {{
    {WindowLayersEnum::Fullscreen, 0, false},
    {WindowLayersEnum::Popup, 100, true},
    {WindowLayersEnum::Splash, 200, false},
    {WindowLayersEnum::Popover, 300, true},
}};

// Makes the win window with real buttons under its root. StandInWinWindow dereferences both
// references in ContinueButton and ShareButton, so a window without them could not be used by the
// win state.
std::shared_ptr<StandInWinWindow> WinWindowTemplate() {
    auto window =
        Orvanta::UI::CreateWindowTemplate<StandInWinWindow>("StandInWinWindow", WindowLayersEnum::Fullscreen);
    auto* root = window->GetGameObject().GetComponent<engine::ui::RectTransform>();
    window->continueButton =
        &engine::ui::CreateUiObject("Continue", root).GetGameObject().AddComponent<engine::ui::Button>();
    window->shareButton =
        &engine::ui::CreateUiObject("Share", root).GetGameObject().AddComponent<engine::ui::Button>();
    return window;
}

// Builds a real audio manager over a small library with the ids "win" and "level". The saved
// settings are loaded into the data model before the manager is made from it, and the manager is
// initialized before anything can play through it.
std::shared_ptr<Orvanta::Core::Audio::AudioManager> SoundEffects(
    std::shared_ptr<Orvanta::Ads::IAdsController> ads) {
    auto sounds = std::make_shared<Orvanta::Core::Audio::SoundsConfig>();
    for (const char* id : {"win", "level"})
        sounds->Sounds.insert_or_assign(id, std::make_shared<engine::AudioClip>(id, 0.5f));
    auto dataModel = std::make_shared<Orvanta::Core::Audio::DataModel::AudioManagerDataModel>();
    dataModel->Load();
    auto audio = std::make_shared<Orvanta::Core::Audio::AudioManager>(
        std::make_shared<Orvanta::Core::Audio::SoundsLibrary>(
            std::vector{sounds}, std::vector<std::shared_ptr<Orvanta::Core::Audio::ModuleSoundsConfig>>{}),
        dataModel, std::move(ads));
    audio->Initialize();
    return audio;
}

}  // namespace

GameFlowFixture::GameFlowFixture() {
    app->GetPlatform() = platform.platform;
    // The recorder is static and outlives a single test. Without this, CountEvents would also
    // count what an earlier test had sent.
    Orvanta::Analytics::AnalyticsEventRecorder::Clear();
}

GameFlowFixture::~GameFlowFixture() = default;

// The order matters: the manager's template gets its layers and windows before the container
// copies it, and the scope is built before anything is resolved from it.
void GameFlowFixture::Build(FlowVariant variant) {
    Orvanta::UI::WindowsManager& managerInTemplate =
        Orvanta::UI::BuildWindowsManager(*managerTemplate, kLayers);
    config->AddWindow("StandInGameWindow", Orvanta::UI::CreateWindowTemplate<StandInGameWindow>(
                                               "StandInGameWindow", WindowLayersEnum::Fullscreen));
    config->AddWindow("StandInDailyGameWindow", Orvanta::UI::CreateWindowTemplate<StandInDailyGameWindow>(
                                                    "StandInDailyGameWindow", WindowLayersEnum::Fullscreen));
    config->AddWindow("StandInWinWindow", WinWindowTemplate());
    // Set on the template, so that the copy made by the container comes with the three windows.
    managerInTemplate.SetWindowsConfig(config);

    audio = SoundEffects(ads);
    // Dereferences all three pointers, so a variant must have its machine, gameplay and context
    // set.
    const Gameplay::Scope scope(*variant.machine, *variant.gameplay, *variant.context);
    // The manager is looked up at each use. At this point the field is still null, as the live
    // manager appears only once the scope has been built; capturing its present value would hand
    // the screens a null pointer.
    auto screens = _screens = std::make_shared<StandInScreens>(
        [this]() -> Orvanta::UI::WindowsManager& { return *manager; }, journal);
    // Scope, screens and variant are captured by value, because FlowScope keeps this function
    // after Build has returned. The manager is captured by reference, which holds as long as the
    // fixture keeps managerTemplate.
    auto configure = [this, scope, screens, variant,
                      &managerInTemplate](engine::di::ContainerBuilder& builder) {
        using Orvanta::Core::Tools::Extensions::RegisterSingleton;
        builder.RegisterInstance(ads).As<Orvanta::Ads::IAdsController>().AsSelf();
        RegisterSingleton<Orvanta::Core::Container::InstantiateManager>(builder);
        // The container makes its own copy of the manager, so the one resolved later is not the
        // object in the template. Changes made to the template after this have no bearing on the
        // running flow.
        builder.RegisterComponentInNewCopy(engine::Ref<Orvanta::UI::WindowsManager>(&managerInTemplate),
                                           engine::di::OnSceneLoad::Keep);
        builder.RegisterSingleton<Orvanta::Analytics::Services::LevelProgressionAnalytics>();
        builder.RegisterSingleton<Orvanta::Analytics::Services::GameEconomyAnalytics>();
        RegisterSingleton<::Client::Currencies::DefaultHintCurrencyManager>(builder);
        builder.RegisterSingleton<Orvanta::Core::Signaling::Base::LevelStartedSignalProducer>();
        builder.RegisterSingleton<Orvanta::Core::Signaling::Base::LevelCompletedSignalProducer>();
        builder.RegisterInstance(std::make_shared<NoVibration>()).As<Orvanta::UI::IVibrationManager>();
        builder.RegisterInstance(userData).As<Data::IUserDataSource>();
        builder.RegisterInstance(routing).As<Data::IAppRouting>();
        builder.RegisterInstance(progress).As<Data::IProgressDataService>();
        builder.RegisterInstance(keyboardTypes).As<Data::IKeyboardTypeChangeService>();
        builder.RegisterInstance(themes).As<Data::IThemesDataService>();
        builder.RegisterInstance(rateUs).As<Data::IRateUsModule>();
        builder.RegisterInstance(factImages).As<Data::IFactImageService>();
        builder.RegisterInstance(alerts).As<Scripts::Services::IAlertPopups>();
        builder.RegisterInstance(screens).As<Data::IGameScreens>();
        builder.RegisterInstance(audio);
        // Must not be empty, since calling an empty std::function throws std::bad_function_call.
        // MakeVariant fills it in.
        variant.registerAll(builder, scope);
    };
    auto& flowScope = engine::GameObject::Create("Scope").AddComponent<FlowScope>(this, configure);
    flowScope.Build();
    container = &flowScope.Container();
    // From here on the function given to StandInScreens finds a manager.
    manager = flowScope.Container().Resolve<Orvanta::UI::WindowsManager>().get();
    hints = flowScope.Container().Resolve<::Client::Currencies::DefaultHintCurrencyManager>();
    // Tests start from a balance of three hints, so spending one leaves 2.
    hints->Set(3, true);
    Orvanta::Core::Tools::MainTimer::Ensure();
    Step();
}

// Goes through the screens and not straight to the manager, because that is where the window gets
// its journal. The cast is to a reference: a window of another type throws std::bad_cast instead
// of giving null.
StandInGameWindow* GameFlowFixture::GameWindow() {
    return &dynamic_cast<StandInGameWindow&>(_screens->GetGameWindow());
}

// Returned as the base type, which StandInDailyGameWindow extends without adding members, so tests
// treat both screens alike.
StandInGameWindow* GameFlowFixture::DailyGameWindow() {
    return &dynamic_cast<StandInGameWindow&>(_screens->GetDailyGameWindow());
}

void GameFlowFixture::SetOnline(bool online) {
    platform.network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
}

// Each comparison adds 0 or 1; a name that was never sent gives 0.
int GameFlowFixture::CountEvents(const std::string& name) {
    int count = 0;
    for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
        count += event.Name == name;
    return count;
}

// Runs through the whole list, so a later match replaces an earlier one; null when the name was
// never sent. The pointer leads into the recorder's own list and must not be used after the
// recorder is cleared.
const Orvanta::Analytics::EventParameters* GameFlowFixture::LastEvent(const std::string& name) {
    const Orvanta::Analytics::EventParameters* last = nullptr;
    for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
        if (event.Name == name)
            last = &event.Parameters;
    return last;
}

// Any key but "share_text" comes back as itself, which lets a test compare texts by key, unless
// the caller asked for an empty result.
std::string GameFlowFixture::TranslateKey(std::string_view key, bool emptyIfNotFound) {
    if (key == "share_text")
        return "Solved on Quintavo";
    return emptyIfNotFound ? "" : std::string(key);
}

}  // namespace Client::GameLifecycle::testing
