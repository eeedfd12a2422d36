#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Levels.pb.h"
#include "Saves.pb.h"
#include "ads/fixtures/ScriptedAdsController.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "gameplay/common/GameLoopArgs.h"
#include "gameplay/common/GameplayServices.h"
#include "gameplay/common/IGameWindow.h"
#include "gameplay/common/StartArgs.h"
#include "gameplay/common/WordGameplayContexts.h"
#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/lifecycle/AGameplayStateMachine.h"
#include "model/SystemLanguageOrvanta.h"
#include "ui/windows/WindowsConfig.h"
#include "ui/windows/WindowsManager.h"

namespace Client::GameLifecycle::testing {

class StoredUserData final : public Data::IUserDataSource {
  public:
    com::orvanta::quintavo::UserData& UserData() override { return record; }
    com::orvanta::quintavo::UserData record;
};

class RecordingLockTypes final : public Data::ITutorialLockTypes {
  public:
    void SetCachedLockTypes(std::shared_ptr<const std::set<Scripts::Data::LockType>> lockTypes) override {
        received.push_back(std::move(lockTypes));
    }
    std::vector<std::shared_ptr<const std::set<Scripts::Data::LockType>>> received;
};

class ScriptedFreeHints final : public Data::IFreeHintAvailability {
  public:
    bool IsFreeHintAvailable() const override { return available; }
    bool available = false;
};

// What the scripted variant delivers and what it was asked to do.
struct PreparationStage {
    std::optional<com::orvanta::quintavo::ThemeLevel> level;
    com::orvanta::quintavo::ProgressData progress;
    int startedSaves = 0;
    std::vector<Data::GameLoopArgs> loops;
    int disposals = 0;
    // The screen the variant gives, from the windows manager.
    std::function<Data::IGameWindow&(Orvanta::UI::WindowsManager&)> window;
};

// A word variant's machine over a common prepare state whose variant operations the test scripts: the level
// it delivers, the saved progress it reads and marks as started, and the screen it uses. The game loop only
// records what it was handed; the gameplay counts its disposals. The scope holds a windows manager with the
// four layers and a loading window, the scripted ads controller, the hint balance (3 to start with) and
// stand-ins of the services above the gameplay.
class PrepareStateFixture : public engine::testing::AppFixture {
  protected:
    PrepareStateFixture();
    ~PrepareStateFixture() override;

    // Builds the scope; add the screen's window template to config first. Without the optional services
    // neither lock types nor free hints are registered.
    void Build(std::function<Data::IGameWindow&(Orvanta::UI::WindowsManager&)> window,
               bool withOptionalServices = true);
    static void UseLanguage(Orvanta::Localizations::SystemLanguageOrvanta language);
    // Starts the level and lets the screen's opening run.
    void StartLevel(Data::StartArgs args = {});
    // A level of two clues (RAIN; FALLS, locked by "*=") over "Rain falls on the plain", key 11.
    static com::orvanta::quintavo::ThemeLevel SampleLevel();

    PreparationStage stage;

    std::shared_ptr<Orvanta::UI::WindowsConfig> config = std::make_shared<Orvanta::UI::WindowsConfig>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<Orvanta::Core::GameLifecycle::Gameplay::AGameplayStateMachine<Data::StartArgs>> machine;
    std::shared_ptr<Data::MainGameplayContext> context = std::make_shared<Data::MainGameplayContext>();
    std::shared_ptr<StoredUserData> userData = std::make_shared<StoredUserData>();
    std::shared_ptr<RecordingLockTypes> lockTypes = std::make_shared<RecordingLockTypes>();
    std::shared_ptr<ScriptedFreeHints> freeHints = std::make_shared<ScriptedFreeHints>();
    std::shared_ptr<engine::GameObject> managerTemplate =
        engine::GameObject::CreateTemplate("WindowsManager");
    Orvanta::UI::WindowsManager* manager = nullptr;
    std::shared_ptr<::Client::Currencies::DefaultHintCurrencyManager> hints;
};

}  // namespace Client::GameLifecycle::testing
