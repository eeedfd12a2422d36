#include "services/reload/AppReloadService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifetime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Await.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "services/reload/GlobalReinitService.h"
#include "services/user/testing/WithUserRecord.h"
#include "ui/localization/AppLocalization.h"
#include "ui/windows/testing/JournaledWindow.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Services::Reload {
namespace {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::UI::BaseWindow;
using Orvanta::UI::WindowLayersEnum;
using Orvanta::UI::testing::JournaledWindow;
using Journal = std::vector<std::string>;

class TestLoadingWindow : public JournaledWindow<BaseWindow> {};
class TestScreen : public JournaledWindow<BaseWindow> {};
class TestPopup : public JournaledWindow<BaseWindow> {};

// Re-initialises after the given number of frames (none: at once), writing into the journal when it starts
// and ends, with the frame and the game language it finds.
class Entity final : public IGlobalReInitable {
  public:
    Entity(Journal& journal, std::string name, int frames = 0, bool fails = false)
        : _journal(journal), _name(std::move(name)), _frames(frames), _fails(fails) {}

    engine::Task<> ReInit(SystemLanguageOrvanta language) override {
        _journal.push_back(_name + " starts in frame " + std::to_string(engine::Time::FrameCount()) + " in " +
                           AppLocalization::GetCurrentLanguageString());
        for (int i = 0; i < _frames; ++i)
            co_await engine::NextFrame();
        if (_fails)
            throw std::runtime_error("content missing");
        _journal.push_back(_name + " done");
    }

  private:
    Journal& _journal;
    std::string _name;
    int _frames;
    bool _fails;
};

class AppReloadServiceTest
    : public Scripts::DataManger::Services::testing::WithUserRecord<Orvanta::UI::testing::WindowsFixture> {
  protected:
    AppReloadServiceTest() {
        AddWindow<TestLoadingWindow>("TestLoadingWindow", WindowLayersEnum::Splash);
        AddWindow<TestScreen>("TestScreen", WindowLayersEnum::Fullscreen);
        AddWindow<TestPopup>("TestPopup", WindowLayersEnum::Popup);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        Orvanta::RemoteConfig::RemoteConfigManager::Initialize();
        StepUntil([] { return Orvanta::RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
        Journaled(service.OnAppReInit(), "OnAppReInit");
        Journaled(service.OnAppReloadAfterNewSession(), "OnAppReloadAfterNewSession");
        Journaled(service.OnTutorialReloadBeforeNewSession(), "OnTutorialReloadBeforeNewSession");
        Journaled(service.OnTutorialReloadAfterNewSession(), "OnTutorialReloadAfterNewSession");
    }

    void Journaled(engine::Event<>& event, std::string name) {
        event.Add([this, name] {
            journal.push_back(name + " (fetches " + std::to_string(Fetches()) + ", loading window " +
                              (IsLoadingShown() ? "up" : "down") + ")");
        });
    }
    static int Fetches() { return sdks::firebase::RemoteConfigControl::Current().Fetch().Calls(); }
    bool IsLoadingShown() const { return manager->IsOpened<TestLoadingWindow>(); }
    TestLoadingWindow* Loading() const { return manager->GetCachedWindowByType<TestLoadingWindow>(); }
    void OpenScreenAndPopup() {
        screen = manager->Open<TestScreen>();
        popup = manager->Open<TestPopup>();
        Steps(30);
    }
    std::shared_ptr<Entity> Register(std::string name, int frames = 0, bool fails = false) {
        auto entity = std::make_shared<Entity>(journal, std::move(name), frames, fails);
        GlobalReinitService::AddReinitableEntity(entity);
        entities.push_back(entity);  // the registry holds its entities weakly
        return entity;
    }
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt(AppLocalization::LANGUAGE_PREFS_KEY, static_cast<std::int32_t>(language));
    }

    AppReloadService service{std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
                             userDataService, std::make_shared<LoadingWindowOpener<TestLoadingWindow>>()};
    Journal journal;
    std::vector<std::shared_ptr<Entity>> entities;
    engine::Ref<TestScreen> screen;
    engine::Ref<TestPopup> popup;
};

TEST_F(AppReloadServiceTest, ALanguageChangeReinitialisesEachServiceOnceInTurnBehindTheLoadingWindow) {
    OpenScreenAndPopup();
    const int frame = engine::Time::FrameCount() + 1;
    auto slow = Register("slow", 2);
    auto quick = Register("quick");
    GlobalReinitService::AddReinitableEntity(slow);
    Step();

    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::German);
    EXPECT_FALSE(manager->IsOpened<TestScreen>());  // closed at once, with no animation
    EXPECT_FALSE(manager->IsOpened<TestPopup>());
    EXPECT_EQ(screen->steps.back(), "Dispose");
    EXPECT_TRUE(IsLoadingShown());
    EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::German);
    StepUntil([&] { return journal.size() == 5; });
    EXPECT_EQ(journal, (Journal{"slow starts in frame " + std::to_string(frame) + " in de", "slow done",
                                "quick starts in frame " + std::to_string(frame + 2) + " in de", "quick done",
                                "OnAppReInit (fetches 1, loading window down)"}));
}

TEST_F(AppReloadServiceTest, WithNothingRegisteredTheLoadingWindowStillOpensAndCloses) {
    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::French);
    EXPECT_EQ(journal, Journal{"OnAppReInit (fetches 1, loading window down)"});
    Steps(60);
    EXPECT_EQ(Loading(), nullptr);
}

TEST_F(AppReloadServiceTest, AServiceThatCompletesAtOnceCostsTheNextNoFrame) {
    Register("first");
    Register("second");
    const std::string frame = std::to_string(engine::Time::FrameCount());
    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::Italian);
    EXPECT_EQ(journal, (Journal{"first starts in frame " + frame + " in it", "first done",
                                "second starts in frame " + frame + " in it", "second done",
                                "OnAppReInit (fetches 1, loading window down)"}));
}

TEST_F(AppReloadServiceTest, AFailingServiceIsLoggedAndTheOthersTheWindowAndTheEventStillFollow) {
    engine::ScopedLogCapture log;
    UseLanguage(SystemLanguageOrvanta::English);
    Register("broken", 1, true);
    Register("after");
    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::Spanish);
    StepUntil([&] { return journal.size() == 4; });

    EXPECT_EQ(journal.back(), "OnAppReInit (fetches 1, loading window down)");
    EXPECT_EQ(journal[2], "after done");
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "Entity could not re-initialise for the new language"));
}

TEST_F(AppReloadServiceTest, ANewSessionAfterTheTutorialClosesEverythingWaitsHalfAGameSecondThenFetches) {
    userDataService->SetTutorialCompleted(true);
    OpenScreenAndPopup();
    engine::Time::SetTimeScale(0.5f);  // the wait counts game time: one real second
    service.SimulateNewSession();
    EXPECT_TRUE(manager->IsOpened<TestScreen>());  // nothing before the next frame
    Step();
    EXPECT_FALSE(manager->IsOpened<TestScreen>());
    EXPECT_FALSE(manager->IsOpened<TestPopup>());
    EXPECT_TRUE(IsLoadingShown());
    Steps(55);
    EXPECT_TRUE(journal.empty());
    Steps(10);
    EXPECT_EQ(journal, Journal{"OnAppReloadAfterNewSession (fetches 2, loading window down)"});
}

TEST_F(AppReloadServiceTest, ANewSessionDuringTheTutorialKeepsItsWindowsAndFetchesLast) {
    OpenScreenAndPopup();
    service.SimulateNewSession();
    Step();
    EXPECT_EQ(journal, Journal{"OnTutorialReloadBeforeNewSession (fetches 1, loading window up)"});
    Steps(35);
    EXPECT_EQ(journal.back(), "OnTutorialReloadAfterNewSession (fetches 1, loading window down)");
    EXPECT_EQ(Fetches(), 2);
    EXPECT_EQ(screen->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), popup.Get());
}

TEST_F(AppReloadServiceTest, DestroyingTheLoadingWindowDuringTheWaitEndsEitherReload) {
    const std::pair<bool, Journal> cases[] = {
        {true, {}},
        {false, {"OnTutorialReloadBeforeNewSession (fetches 1, loading window up)"}},
    };
    for (const auto& [tutorialCompleted, expected] : cases) {
        userDataService->SetTutorialCompleted(tutorialCompleted);
        journal.clear();
        service.SimulateNewSession();
        Steps(5);
        engine::Destroy(Loading()->GetGameObject());
        Steps(60);
        EXPECT_EQ(journal, expected) << "tutorial completed: " << tutorialCompleted;
        EXPECT_EQ(Fetches(), 1);
    }
}

}  // namespace
}  // namespace Client::Services::Reload
