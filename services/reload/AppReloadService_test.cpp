/*
 * Runs the reload service against real test windows and checks the exact order of what happens.
 * The service's events and the test entities write into one shared journal, so a single comparison
 * shows who ran, in what order, in which language, and whether the loading window was up. Language
 * changes go through the entity registry, while new sessions take one of two paths, depending on
 * whether the tutorial is completed. Time moves only when a test steps frames, so the frame counts
 * below are part of what is checked.
 */
#include "services/reload/AppReloadService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lockit.pb.h"
#include "data/providers/DM.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifetime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/tasks/Await.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "services/reload/GlobalReinitService.h"
#include "services/user/testing/WithUserRecord.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationManager.h"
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

// Separate types, because the manager opens and finds windows by type. The base records each
// window's life in `steps`, which the tests read.
class TestLoadingWindow : public JournaledWindow<BaseWindow> {};
class TestScreen : public JournaledWindow<BaseWindow> {};
class TestPopup : public JournaledWindow<BaseWindow> {};

// How an entity's re-initialisation ends in a language.
enum class Outcome { Done, ContentUnavailable, Broken };

// Re-initialises after the given number of frames (none: at once), writing into the journal when it starts,
// with the game language and the text of "play" it finds, and when it ends; in the language given it fails
// with the outcome given. The frame of each start is kept.
class Entity final : public IGlobalReInitable {
  public:
    // With the defaults the entity never fails: the outcome Done matches neither throw in ReInit,
    // whatever the language.
    Entity(Journal& journal, std::string name, int frames = 0,
           SystemLanguageOrvanta failsIn = SystemLanguageOrvanta::Unknown, Outcome failure = Outcome::Done)
        : _journal(journal), _name(std::move(name)), _frames(frames), _failsIn(failsIn), _failure(failure) {}

    engine::Task<> ReInit(SystemLanguageOrvanta language) override {
        // Taken before any wait, so it is the frame on which the service got round to this entity.
        startFrames.push_back(engine::Time::FrameCount());
        // The text comes from the global language and the loaded table, not from the argument. An
        // entity started before the texts had switched would therefore show the old language here.
        _journal.push_back(_name + " starts in " + AppLocalization::GetCurrentLanguageString() + " (" +
                           Orvanta::Localizations::LocalizationManager::TranslateKey("play", false) + ")");
        // With no frames to wait the coroutine does not suspend here and ends in the frame it
        // started.
        for (int i = 0; i < _frames; ++i)
            co_await engine::NextFrame();
        // Both failures come after the wait and before the closing entry, so a failed run leaves a
        // "starts" line without its "done".
        if (language == _failsIn && _failure == Outcome::ContentUnavailable)
            throw ContentUnavailableError("no theme came");
        if (language == _failsIn && _failure == Outcome::Broken)
            throw std::runtime_error("the cache is damaged");
        _journal.push_back(_name + " done");
    }

    // A list, since a language that is rolled back starts the same entity a second time.
    std::vector<int> startFrames;

  private:
    // Must outlive the entity. The fixture declares its journal before the entities, so it is
    // destroyed after them.
    Journal& _journal;
    std::string _name;
    int _frames;
    SystemLanguageOrvanta _failsIn;
    Outcome _failure;
};

class AppReloadServiceTest
    : public Scripts::DataManger::Services::testing::WithUserRecord<Orvanta::UI::testing::WindowsFixture> {
  protected:
    AppReloadServiceTest() {
        // The texts' tables come through the data manager from the streaming assets; none ships here, so the
        // texts stay as they are.
        engine::StreamingAssets::SetRoot(streamingAssets.Path().string());
        Orvanta::Core::DataManager::DM::Initialize();
        // The loading window goes in a layer above the other two, because the reload closes what
        // lies behind it and must not close the loading window itself.
        AddWindow<TestLoadingWindow>("TestLoadingWindow", WindowLayersEnum::Splash);
        AddWindow<TestScreen>("TestScreen", WindowLayersEnum::Fullscreen);
        AddWindow<TestPopup>("TestPopup", WindowLayersEnum::Popup);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        Orvanta::RemoteConfig::RemoteConfigManager::Initialize();
        // Lets the start-up fetch finish first. It is the 1 in the journal's "fetches 1"; a reload
        // that fetches again brings the count to 2.
        StepUntil([] { return Orvanta::RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
        Journaled(service.OnAppReInit(), "OnAppReInit");
        Journaled(service.OnAppReloadAfterNewSession(), "OnAppReloadAfterNewSession");
        Journaled(service.OnTutorialReloadBeforeNewSession(), "OnTutorialReloadBeforeNewSession");
        Journaled(service.OnTutorialReloadAfterNewSession(), "OnTutorialReloadAfterNewSession");
    }

    // The count and the window state are read when the event fires, not when the handler is added,
    // so each entry is a snapshot of that moment. The name is captured by copy because the handler
    // outlives this call.
    void Journaled(engine::Event<>& event, std::string name) {
        event.Add([this, name] {
            journal.push_back(name + " (fetches " + std::to_string(Fetches()) + ", loading window " +
                              (IsLoadingShown() ? "up" : "down") + ")");
        });
    }
    static int Fetches() { return sdks::firebase::RemoteConfigControl::Current().Fetch().Calls(); }
    bool IsLoadingShown() const { return manager->IsOpened<TestLoadingWindow>(); }
    // Unlike IsLoadingShown, this looks at the manager's cached object, which tells a window that
    // is merely closed from one that is gone.
    TestLoadingWindow* Loading() const { return manager->GetCachedWindowByType<TestLoadingWindow>(); }
    // The frames let both windows finish appearing, so their recorded steps stand at "StartShow",
    // "Showed" before a test begins.
    void OpenScreenAndPopup() {
        screen = manager->Open<TestScreen>();
        popup = manager->Open<TestPopup>();
        Steps(30);
    }
    std::shared_ptr<Entity> Register(std::string name, int frames = 0,
                                     SystemLanguageOrvanta failsIn = SystemLanguageOrvanta::Unknown,
                                     Outcome failure = Outcome::Done) {
        auto entity = std::make_shared<Entity>(journal, std::move(name), frames, failsIn, failure);
        GlobalReinitService::AddReinitableEntity(entity);
        entities.push_back(entity);  // the registry holds its entities weakly
        return entity;
    }
    // Ships the table of a file code with the text of "play".
    void ShipPlay(const std::string& code, const std::string& text) {
        com::orvanta::modules::LockitLangContainer table;
        (*table.mutable_langcontainer())["play"] = text;
        // The folder and file name form the path the texts are loaded from: "de" becomes
        // Localizations/lockit_de.bin.
        engine::io::CreateFolder(streamingAssets.Path() / "Localizations");
        engine::io::WriteAllText(streamingAssets.Path() / "Localizations" / ("lockit_" + code + ".bin"),
                                 table.SerializeAsString());
    }
    // The English and German tables, with English up.
    void StartInEnglish() {
        ShipPlay("en", "Play");
        ShipPlay("de", "Spielen");
        // The stored choice is set along with the loaded texts, so a rollback has English to
        // return to in both places.
        UseLanguage(SystemLanguageOrvanta::English);
        auto loaded =
            Orvanta::Localizations::LocalizationManager::Initialize(SystemLanguageOrvanta::English, true);
        StepUntil([&] { return loaded.IsCompleted(); });
    }
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt(AppLocalization::LANGUAGE_PREFS_KEY, static_cast<std::int32_t>(language));
    }

    engine::io::testing::TempFolder streamingAssets;
    // The pointer to the manager is made with an empty owner: it neither counts nor deletes, as
    // the window belongs to the base fixture. The initialiser reads members of the base, which are
    // ready before this one is built.
    AppReloadService service{std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
                             userDataService, std::make_shared<LoadingWindowOpener<TestLoadingWindow>>()};
    Journal journal;
    std::vector<std::shared_ptr<Entity>> entities;
    engine::Ref<TestScreen> screen;
    engine::Ref<TestPopup> popup;
};

TEST_F(AppReloadServiceTest, ALanguageChangeSwitchesTheTextsThenReinitialisesEachServiceOnceInTurn) {
    StartInEnglish();
    OpenScreenAndPopup();
    auto slow = Register("slow", 2);
    auto quick = Register("quick");
    // A repeated registration. Were it accepted, "slow" would run twice and the journal would not
    // match.
    GlobalReinitService::AddReinitableEntity(slow);
    Step();

    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::German);
    // No frame has been stepped since the call, so closing the windows, raising the loading window
    // and switching the language all happen inside it.
    EXPECT_FALSE(manager->IsOpened<TestScreen>());  // closed at once, with no animation
    EXPECT_FALSE(manager->IsOpened<TestPopup>());
    EXPECT_EQ(screen->steps.back(), "Dispose");
    EXPECT_TRUE(IsLoadingShown());
    EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::German);
    // Two entries for each of the two entities and one for the closing event make five.
    StepUntil([&] { return journal.size() == 5; });
    EXPECT_EQ(journal, (Journal{"slow starts in de (Spielen)", "slow done", "quick starts in de (Spielen)",
                                "quick done", "OnAppReInit (fetches 1, loading window down)"}));
    // If "slow" starts on frame N and waits two frames, it ends on N + 2, and "quick" must start
    // on that same frame, neither earlier in parallel nor one later.
    EXPECT_EQ(quick->startFrames.front(), slow->startFrames.front() + 2) << "each waits for the one before";
}

TEST_F(AppReloadServiceTest, WithNothingRegisteredTheLoadingWindowStillOpensAndCloses) {
    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::French);
    StepUntil([&] { return !journal.empty(); });
    // The event comes once the loading window no longer counts as open, even when there was
    // nothing to wait for.
    EXPECT_EQ(journal, Journal{"OnAppReInit (fetches 1, loading window down)"});
    // Enough frames for the closed window to leave the cache as well.
    Steps(60);
    EXPECT_EQ(Loading(), nullptr);
}

TEST_F(AppReloadServiceTest, AServiceThatCompletesAtOnceCostsTheNextNoFrame) {
    auto first = Register("first");
    auto second = Register("second");
    service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::Italian);
    StepUntil([&] { return journal.size() == 5; });
    // Each list holds one frame number, so equality means both entities started on the same frame.
    EXPECT_EQ(second->startFrames, first->startFrames);
}

// A service that cannot work in the new language brings the previous one back: the texts, the stored choice
// and every service, re-initialised from the first; then the menu is rebuilt and the failure announced. A
// service that could not start for lack of content is a warning; one that broke is an error.
TEST_F(AppReloadServiceTest, AServiceThatCannotWorkInTheNewLanguageBringsThePreviousOneBack) {
    const struct {
        Outcome failure;
        engine::LogLevel level;
        const char* message;
    } cases[] = {
        {Outcome::ContentUnavailable, engine::LogLevel::Warning,
         "Entity cannot work in de now: no theme came"},
        {Outcome::Broken, engine::LogLevel::Error,
         "Entity could not re-initialise for de: the cache is damaged"},
    };
    StartInEnglish();
    std::vector<SystemLanguageOrvanta> failed;
    // Subscribed once, outside the loop: a handler added per case would record the second failure
    // twice.
    service.OnLanguageChangeFailed().Add([&](SystemLanguageOrvanta language) { failed.push_back(language); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        entities.clear();  // the registry drops the entities of the case before
        Register("provider");
        // Fails one frame after starting, and only in German, so the rollback to English can
        // succeed. "after" stands behind it and must never start in German.
        Register("themes", 1, SystemLanguageOrvanta::German, c.failure);
        Register("after");
        journal.clear();
        failed.clear();
        // A new capture per case, so a message from the first cannot satisfy the second.
        engine::ScopedLogCapture log;

        service.ReinitAfterChangeLanguage(SystemLanguageOrvanta::German);
        // The failure is announced after the closing event, so the journal is complete by the time
        // this wait ends.
        StepUntil([&] { return !failed.empty(); });

        // Three entries in German up to the failure, six for the full English pass, then the
        // event. "provider" had already moved to German, which is why the pass back starts from
        // the first entity and not from the one that failed.
        EXPECT_EQ(journal,
                  (Journal{"provider starts in de (Spielen)", "provider done",
                           "themes starts in de (Spielen)", "provider starts in en (Play)", "provider done",
                           "themes starts in en (Play)", "themes done", "after starts in en (Play)",
                           "after done", "OnAppReInit (fetches 1, loading window down)"}));
        // The event carries the language that was refused, not the one restored.
        EXPECT_EQ(failed, std::vector<SystemLanguageOrvanta>{SystemLanguageOrvanta::German});
        EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::English);
        EXPECT_EQ(SavedPrefs().GetInt(AppLocalization::LANGUAGE_PREFS_KEY),
                  static_cast<int>(SystemLanguageOrvanta::English));
        EXPECT_TRUE(log->Contains(c.level, c.message));
    }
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
    // With the frame above this makes 56 frames, still short of the real second. The ten that
    // follow bring it to 66, past the end. At full time scale the wait would already be over here.
    Steps(55);
    EXPECT_TRUE(journal.empty());
    Steps(10);
    // The count is already 2 when the event fires: on this path the fetch starts before the
    // announcement.
    EXPECT_EQ(journal, Journal{"OnAppReloadAfterNewSession (fetches 2, loading window down)"});
}

TEST_F(AppReloadServiceTest, ANewSessionDuringTheTutorialKeepsItsWindowsAndFetchesLast) {
    OpenScreenAndPopup();
    service.SimulateNewSession();
    Step();
    // The first event comes with the loading window already up and before any wait.
    EXPECT_EQ(journal, Journal{"OnTutorialReloadBeforeNewSession (fetches 1, loading window up)"});
    Steps(35);
    // The entry still says 1 while the next check finds 2, so the fetch starts only after the
    // second event. This is the reverse of the order after the tutorial.
    EXPECT_EQ(journal.back(), "OnTutorialReloadAfterNewSession (fetches 1, loading window down)");
    EXPECT_EQ(Fetches(), 2);
    // No closing step was recorded: the loading window covered the screen and went away without
    // touching it.
    EXPECT_EQ(screen->steps, (Journal{"StartShow", "Showed"}));
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), popup.Get());
}

TEST_F(AppReloadServiceTest, DestroyingTheLoadingWindowDuringTheWaitEndsEitherReload) {
    // What each path has announced by the time its window is destroyed: nothing after the
    // tutorial, the first event during it.
    const std::pair<bool, Journal> cases[] = {
        {true, {}},
        {false, {"OnTutorialReloadBeforeNewSession (fetches 1, loading window up)"}},
    };
    for (const auto& [tutorialCompleted, expected] : cases) {
        userDataService->SetTutorialCompleted(tutorialCompleted);
        journal.clear();
        service.SimulateNewSession();
        // Past the first frame, where the loading window opens, and well before the wait ends.
        Steps(5);
        engine::Destroy(Loading()->GetGameObject());
        Steps(60);
        EXPECT_EQ(journal, expected) << "tutorial completed: " << tutorialCompleted;
        // Neither path may go on to its fetch or its last event once the window has gone. The
        // count runs on across both cases, so it also shows that the first left nothing behind to
        // fetch later.
        EXPECT_EQ(Fetches(), 1);
    }
}

}  // namespace
}  // namespace Client::Services::Reload
