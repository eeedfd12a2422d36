/*
 * Drives the real menu routing against fakes and recorders and checks what it opens, starts,
 * reports and cleans up. The fixture registers window templates, hands the routing its
 * collaborators, and then lets simulated time pass with Steps so that openings, hidings and timed
 * waits can finish. A test sets the state of the fakes first, opens the menu, acts through a tap,
 * a button press or a raised event, and then reads the lists and counters that the fakes filled.
 * Asynchronous results need Steps before they can be checked, while handlers of a raised event are
 * checked at once. Handlers live from one opening to the end of the menu's hiding, so tests that
 * open it repeatedly hide it in between unless the repeat itself is under test.
 */
#include "screens/routing/MenuRouting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/providers/ContentLoadingConfig.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/popups/DailyUnlockPopup.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/PopupTemplates.h"
#include "gameplay/popups/StartGamePopup.h"
#include "gameplay/popups/StatisticsPopup.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "screens/widgets/menu/ThemeEntryPointView.h"
#include "screens/routing/AppRouting.h"
#include "screens/routing/PendingGameplayMachine.h"
#include "screens/routing/testing/AnalyticsModes.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/GiftPopover.h"
#include "screens/windows/GiftTemplates.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/localization/testing/ShippedTexts.h"
#include "ui/tooltips/KitTooltipLocalizedTextContent.h"

namespace Client::Routing {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::UI::WindowLayersEnum;
using StartArgs = GameplayRouting::StartArgs;
using Hints = DataManger::AppDataProvider::Hints::HintsType;

// Stands in for the theme service. The loaded flag and the theme record are separate on purpose: a
// test can report a loaded theme while the record is missing, or take the flag back and keep the
// record. The two events fire only when a test invokes them, since Load changes state silently.
class FakeThemes final : public IMenuThemes {
  public:
    bool IsThemeLoaded() const override { return loaded; }
    // The pointer leads into this object's own optional, so a reset or another Load ends the life
    // of the record it pointed to. With no theme it is null, whatever the loaded flag says.
    const pb::ThemeData* GetCurrentLoadedTheme() const override { return theme ? &*theme : nullptr; }
    std::int32_t CurrentThemeLevelIndex() const override { return levelIndex; }
    void CheckLastUpdateOfCurrentTheme() override { ++updateChecks; }
    void RequestThemesAgain() override { ++requestsAgain; }
    std::tuple<std::optional<std::string>, std::int64_t, std::int64_t, std::int32_t> GetParamsForAnalytics()
        const override {
        // Without a theme at level index 0 this gives no name, key 0, the fixed 77 and level
        // number 1, because the index counts from zero and the reported number from one.
        return {theme ? std::optional<std::string>(theme->name()) : std::nullopt, theme ? theme->key() : 0,
                77, levelIndex + 1};
    }
    engine::Event<>& OnFirstThemeLoaded() override { return firstThemeLoaded; }
    engine::Event<>& OnAllThemesLoaded() override { return allThemesLoaded; }

    // A loaded head theme of this many levels.
    void Load(std::int64_t key, const std::string& name, int levels) {
        // Builds a fresh record in place, so levels of an earlier Load don't add up with the new
        // ones.
        theme.emplace();
        theme->set_key(key);
        theme->set_name(name);
        for (int i = 0; i < levels; ++i)
            theme->add_levels();
        loaded = true;
    }

    bool loaded = false;
    std::optional<pb::ThemeData> theme;
    std::int32_t levelIndex = 0;
    int updateChecks = 0;
    int requestsAgain = 0;
    engine::Event<> firstThemeLoaded;
    engine::Event<> allThemesLoaded;
};

// Both questions about the current level read the one started flag, so a test can't make them
// disagree. Left at false, a play counts as a new game.
class FakeProgress final : public IMenuProgress {
  public:
    std::int32_t TotalCompletedThemesLevels() override { return completed; }
    bool WasProgressCurrentLevel() override { return started; }
    bool CurrentLevelWasStarted() override { return started; }
    std::int32_t completed = 0;
    bool started = false;
};

class FakeFeatures final : public IMenuFeatures {
  public:
    bool IsDailyEnabled() const override { return daily; }
    bool IsDailyGoalsEnabled() const override { return false; }
    bool daily = false;
};

// The daily puzzles with the lock and the way back under the test's control.
class FakeDaily final : public Scripts::DataManger::Services::DailyService {
  public:
    // Overriding the lock and the opening leaves the rest of the service real, including the
    // stored mark that the welcome was shown, which the welcome test reads back from the
    // preferences.
    bool IsUnlocked() const override { return unlocked; }
    std::int32_t CountOfLevelsForUnlockDaily() const override { return missing; }
    void OpenDailyWindow(std::function<void()> openMainMenu, bool needToAnimate, bool isBack) override {
        // Keeps the way back to the menu instead of calling it, so a test decides when the daily
        // screen is left. A later opening replaces it.
        back = std::move(openMainMenu);
        openings.push_back({needToAnimate, isBack});
    }
    bool unlocked = false;
    std::int32_t missing = 3;
    std::function<void()> back;
    // Each pair holds whether to animate, then whether the player comes back from daily gameplay.
    std::vector<std::pair<bool, bool>> openings;
};

// Opens at once and stays open until the test lets it go.
class FakeGiftPopover final : public IGiftPopover {
  public:
    void Open(const std::string& placement) override {
        // An Open while the pop-over is already open leaves no second entry, so the list counts
        // real openings and not calls.
        if (!open)
            placements.push_back(placement);
        open = true;
    }
    engine::Event<>& OnDestroyed() override { return destroyed; }
    void Destroy() {
        // The flag must fall before the event is raised: a handler that opens the pop-over again
        // from inside the event is then recorded as a new opening.
        open = false;
        destroyed.Invoke();
    }
    bool open = false;
    std::vector<std::string> placements;
    engine::Event<> destroyed;
};

// Records alerts instead of showing them, with one exception: the loading pop-up is really opened
// through the windows manager, because the routing needs a live window to close when its wait
// ends.
class RecordingAlerts final : public Scripts::Services::IAlertPopups {
  public:
    explicit RecordingAlerts(Orvanta::UI::WindowsManager*& manager) : _manager(manager) {}
    void ShowNoInternet(Scripts::Services::NoInternetPlace place, std::function<void()> retry) override {
        // Whether a retry came along has to be noted before the next statement moves the function
        // away.
        noInternet.push_back({place, static_cast<bool>(retry)});
        tryAgain = std::move(retry);
    }
    void ShowNoVideoAvailableWindow(Scripts::Services::NoInternetPlace) override {}
    Game::Loadings::LoadingLevelPopup* ShowLoadingLevelsPopup(Scripts::Services::NoInternetPlace place,
                                                              std::function<void()> onClose) override {
        loadingPlaces.push_back(place);
        // The close callback is only stored and not tied to the window, so a test plays the
        // player's closing by calling closeLoading itself.
        closeLoading = std::move(onClose);
        return _manager->Open<Game::Loadings::LoadingLevelPopup>();
    }
    std::vector<std::pair<Scripts::Services::NoInternetPlace, bool>> noInternet;
    std::vector<Scripts::Services::NoInternetPlace> loadingPlaces;
    std::function<void()> closeLoading;
    std::function<void()> tryAgain;

  private:
    // A reference to the fixture's pointer, not a copy of it, so the manager is looked up at the
    // time a pop-up is opened.
    Orvanta::UI::WindowsManager*& _manager;
};

// Notes the place each settings opening came from. The restart and the back-to-menu events share
// one object, so invoking it would reach the handlers of both.
class RecordingSettings final : public Scripts::Game::ISettingsService {
  public:
    void OpenSettingsWindow(Scripts::Data::Place place) override { places.push_back(place); }
    engine::Event<>& OnRestartLevelButtonClicked() override { return none; }
    engine::Event<pb::FontSize>& OnChangeFontSizeButtonClicked() override { return font; }
    engine::Event<pb::KeyboardType>& OnChangeKeyboardTypeButtonClicked() override { return keyboard; }
    engine::Event<>& OnBackToMenuButtonClicked() override { return none; }
    std::vector<Scripts::Data::Place> places;
    engine::Event<> none;
    engine::Event<pb::FontSize> font;
    engine::Event<pb::KeyboardType> keyboard;
};

// An empty full-screen window whose only job is to take the menu's place, which starts the menu's
// hiding.
class PlainFullscreen : public Orvanta::UI::BaseWindow {};

// Holds one routing with its collaborators, ready to open the menu. Members initialise in the
// order they are declared, so a service that is passed to another one has to stand above it; the
// base fixture's manager exists before all of them.
class MenuRoutingTest : public Client::testing::ScreensFixture {
  protected:
    MenuRoutingTest() {
        LoadEnglish();
        StartAudio();
        engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        // Puts the scripted input in place of the device, so that TapOn can feed taps through the
        // same path as a real touch.
        engine::Input::SetSource(input);
        // The connection is read from this fake from here on, and SetOnline changes it in the
        // middle of a test.
        app->GetPlatform().network = network;
        config->AddWindow("MenuWindow", Windows::BuildMenuWindowTemplate());
        config->AddWindow("StartGamePopup", Game::BuildStartGamePopupTemplate());
        auto unlock = AddWindow<Game::DailyUnlockPopup>("DailyUnlockPopup", WindowLayersEnum::Popup);
        // The pop-up is given a real button because the welcome test presses it to get to the
        // daily puzzles.
        unlock->SetParts(&engine::ui::CreateUiObject("OpenDaily", &engine::ui::RequireRectTransform(*unlock))
                              .GetGameObject()
                              .AddComponent<engine::ui::Button>(),
                         nullptr);
        config->AddWindow("LoadingLevelPopup", Game::BuildLoadingLevelPopupTemplate());
        AddWindow<PlainFullscreen>("PlainFullscreen", WindowLayersEnum::Fullscreen);
        AddWindow<Game::Statistics::StatisticsPopup>("StatisticsPopup", WindowLayersEnum::Popup);
        Construct(gift);
    }

    // Can be called again within a test to swap the gift pop-over, as the test with the real one
    // does.
    void Construct(std::shared_ptr<IGiftPopover> giftPopover) {
        // The list fills the Collaborators struct by position, so its order must match the
        // declaration there. The manager is wrapped in a shared pointer with an empty owner: it
        // points at the fixture's manager but never deletes it. The closing null is the
        // leaderboard service, so these tests run without one.
        routing.Construct({std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
                           settings, gameplay, classes, statistics, daily, signal, themes, progress, features,
                           alerts, deepLinks, reload, std::make_shared<Analytics::WindowsAnalyticsService>(),
                           audio, hints, std::move(giftPopover), nullptr});
    }

    Windows::MenuWindow& OpenMenu() {
        routing.OpenMenuWindow();
        Steps(60);  // the whole opening
        return *routing.Menu();
    }
    // Hides the menu behind another full-screen window, to the end of its hiding.
    void HideMenu() {
        // The steps that follow matter as much as the replacement: the handlers of the opening are
        // removed only once the hiding has finished, so a check made straight after this call
        // would still find them.
        manager->ReplaceCurrent(*manager->GetWindow<PlainFullscreen>());
        Steps(60);
    }
    // A tap through the input on the centre of the rectangle.
    void TapOn(const engine::ui::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the
        // rectangle.
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        // Unlike Press, which goes straight to the button, a tap travels through the input and is
        // stopped when the content group blocks no raycasts. Tests of the touch block therefore
        // have to tap.
        input->Tap(engine::ui::RectTransformUtility::WorldToScreenPoint(centre));
        Steps(3);
    }
    void SetOnline(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }
    // A free-hint notification's link reaching the game; each one is a new notification.
    void ReceiveFreeHintLink() {
        // The counter supplies a single digit of the timestamp, which makes every link differ from
        // the one before and keeps the format valid for up to nine links in a test.
        deepLinks->OnReceiveDynamicLinkHandle(
            "notification", std::map<std::string, std::string>{
                                {"key", "notification_free_hint"},
                                {"notification_time", "2026-01-0" + std::to_string(++links) + " 10:00:00Z"}});
    }
    size_t MainStarts() const { return mainMachine->Starts().size(); }
    // Returns the name once for each accepted event that carries it, so the size of the result is
    // the number of reports.
    std::vector<std::string> EventNames(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& event : Orvanta::Analytics::testing::FirebaseEventsAccepted())
            if (event.name == name)
                found.push_back(event.name);
        return found;
    }
    // Takes a zero-based index among the start touches. The count goes up only on events with the
    // matching name, as the name is compared first: for index 1 the first touch compares 0 with 1
    // and is passed over, and the second is read. An index beyond the last touch gives an empty
    // string.
    std::string Placement(size_t touch) const {
        size_t seen = 0;
        for (const auto& event : Orvanta::Analytics::testing::FirebaseEventsAccepted())
            if (event.name == "game_start_touch" && seen++ == touch)
                for (const auto& parameter : event.parameters)
                    if (parameter.name == "placement")
                        return std::get<std::string>(parameter.value);
        return "";
    }

    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<PendingGameplayMachine<StartArgs>> mainMachine =
        std::make_shared<PendingGameplayMachine<StartArgs>>("main");
    // Shared by the gameplay routing and the reload service, so the started-levels count read in a
    // test is the one the routing's start has changed.
    std::shared_ptr<GameplayRouting::UserDataService> user =
        std::make_shared<GameplayRouting::UserDataService>(
            std::make_shared<GameplayRouting::UserDataService::UserDataProvider>());
    testing::AnalyticsModes modes;
    // Four separate machines stand behind this routing; MainStarts looks at the first alone, so a
    // quiz, daily or tutorial start would not raise it.
    std::shared_ptr<GameplayRouting> gameplay = std::make_shared<GameplayRouting>(
        mainMachine, std::make_shared<PendingGameplayMachine<QuizStartArgs>>("quiz"),
        std::make_shared<PendingGameplayMachine<StartArgs>>("daily"),
        std::make_shared<PendingGameplayMachine<StartArgs>>("tutorial"), user);
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::shared_ptr<Scripts::DataManger::Services::ClassesDataService> classes =
        std::make_shared<Scripts::DataManger::Services::ClassesDataService>();
    std::shared_ptr<Scripts::DataManger::Services::StatisticsDataService> statistics =
        std::make_shared<Scripts::DataManger::Services::StatisticsDataService>(
            std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
            std::vector<std::shared_ptr<Scripts::DataManger::Services::IDataStatistics>>{},
            std::make_shared<Analytics::WindowsAnalyticsService>());
    std::shared_ptr<FakeDaily> daily = std::make_shared<FakeDaily>();
    std::shared_ptr<Orvanta::Core::Signaling::Base::MainMenuOpenedSignalProducer> signal =
        std::make_shared<Orvanta::Core::Signaling::Base::MainMenuOpenedSignalProducer>();
    std::shared_ptr<FakeThemes> themes = std::make_shared<FakeThemes>();
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    std::shared_ptr<FakeFeatures> features = std::make_shared<FakeFeatures>();
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>(manager);
    std::shared_ptr<Scripts::DataManger::Services::DeepLinkDataService> deepLinks =
        std::make_shared<Scripts::DataManger::Services::DeepLinkDataService>();
    // Serves here as the source of the re-initialisation event, which the test raises by hand.
    std::shared_ptr<Services::Reload::AppReloadService> reload =
        std::make_shared<Services::Reload::AppReloadService>(nullptr, user, nullptr);
    // Built on null collaborators. The tests use it as the source of the free-hint event and as an
    // argument of the real gift pop-over.
    std::shared_ptr<Scripts::DataManger::Services::HintsRewardService> hints =
        std::make_shared<Scripts::DataManger::Services::HintsRewardService>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<FakeGiftPopover> gift = std::make_shared<FakeGiftPopover>();
    // Held by value and created empty; it can be used only after the fixture's constructor has
    // called Construct.
    MenuRouting routing;
    int links = 0;
};

TEST_F(MenuRoutingTest, TheThemeCardRecordFollowsItsThreeRules) {
    struct Case {
        std::string name;
        bool loaded;
        int levels;  // -1: the service reports a loaded theme but gives none
        std::int32_t levelIndex;
        Scripts::Routing::MenuThemeViewData expected;
    };
    // Expected values are key, name, number of levels and last completed index. With nothing
    // loaded the card still shows five levels with index 1. Four levels are shown as five and the
    // index rises by one with them, from 2 to 3. A theme reported as loaded but absent gives zeros
    // and an empty name.
    const std::vector<Case> cases = {
        {"nothing loaded", false, 0, 0, {0, "", 5, 1}},
        {"five levels", true, 5, 2, {42, "Fruits", 5, 2}},
        {"four levels count as five", true, 4, 2, {42, "Fruits", 5, 3}},
        {"loaded but none", true, -1, 2, {0, "", 0, 0}},
    };
    // The theme is reset first so that no record survives from the case before.
    for (const Case& c : cases) {
        themes->theme.reset();
        themes->loaded = false;
        if (c.levels >= 0 && c.loaded)
            themes->Load(42, "Fruits", c.levels);
        // Set after Load, which always turns the flag on, and needed for the last case, where Load
        // is skipped but the service must still say that a theme is loaded.
        themes->loaded = c.loaded;
        themes->levelIndex = c.levelIndex;
        // Works without an open menu. The second half of the pair, the daily-goals switch, is left
        // out because the features fake always answers false.
        const auto data = routing.GetThemeViewData().first;
        EXPECT_EQ(data.ThemeKey, c.expected.ThemeKey) << c.name;
        EXPECT_EQ(data.ThemeName, c.expected.ThemeName) << c.name;
        EXPECT_EQ(data.CountOfLevels, c.expected.CountOfLevels) << c.name;
        EXPECT_EQ(data.LastCompletedLevelIndex, c.expected.LastCompletedLevelIndex) << c.name;
    }
}

TEST_F(MenuRoutingTest, OpeningSelectsTheMainModeShowsTheMenuAndReportsItOnceOpened) {
    int signals = 0;
    signal->Signal().Add([&] { ++signals; });
    // Called directly and not through OpenMenu, whose sixty steps would run past the moment
    // between the signal, which comes at once, and the report, which comes after the opening.
    routing.OpenMenuWindow();
    EXPECT_EQ(testing::AnalyticsModes::Current(), "main");
    EXPECT_EQ(themes->updateChecks, 1);
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(EventNames("main_screen_show").empty()) << "reported once the opening has finished";
    Steps(60);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Fullscreen), routing.Menu());
    EXPECT_EQ(EventNames("main_screen_show").size(), 1u);
}

TEST_F(MenuRoutingTest, PlayWithAConnectionAndATheme_StartsTheMainLevelAndBlocksTouchesForASecond) {
    themes->Load(42, "Fruits", 5);
    SetOnline(true);
    Windows::MenuWindow& menu = OpenMenu();

    TapOn(engine::ui::RequireRectTransform(*menu.PlayButton()));
    ASSERT_EQ(MainStarts(), 1u);
    EXPECT_EQ(user->StartedLevelsCount.GetVisibleValue(), 1) << "a level not begun is a new game";
    EXPECT_FALSE(menu.ContentGroup()->BlocksRaycasts());
    EXPECT_EQ(Placement(0), "main_screen");

    // Sixty steps make a second. The first tap ran 3 steps and these add 20, so the second tap
    // falls at about step 23, well inside the block. Its own 3 steps and the 60 below bring the
    // total to 86, past the end of the block.
    Steps(20);  // still inside the second
    TapOn(engine::ui::RequireRectTransform(*menu.PlayButton()));
    EXPECT_EQ(MainStarts(), 1u) << "a second tap within the second starts nothing";

    Steps(60);
    EXPECT_TRUE(menu.ContentGroup()->BlocksRaycasts());
}

TEST_F(MenuRoutingTest, TheThemeCardIsFilledAgainWhenTheFirstThemeArrivesAndOpensTheStartGamePopUp) {
    Windows::MenuWindow& menu = OpenMenu();
    auto* card = dynamic_cast<Widgets::ThemeEntryPointView*>(menu.ThemeEntryPointView());
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->TitleText()->GetGameObject().ActiveInHierarchy());
    ASSERT_EQ(card->ProgressBar()->CheckBoxes().size(), 5u);
    EXPECT_EQ(card->Counter()->_currentCounterText->GetText(), "1");
    EXPECT_EQ(engine::ui::RequireRectTransform(*card).AnchoredPosition().x, 0) << "slid into its place";

    // No steps follow the event, so the card has to be refilled within the event call itself. With
    // index 3 the boxes 0 to 2 are completed, box 3 carries the play mark and the counter reads 3
    // of 5.
    themes->Load(42, "Fruits", 5);
    themes->levelIndex = 3;
    themes->firstThemeLoaded.Invoke();
    EXPECT_EQ(card->TitleText()->GetText(), "Fruits");
    EXPECT_TRUE(card->TitleText()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(card->ProgressBar()->CheckBoxes()[2]->_completedObject->ActiveSelf());
    EXPECT_TRUE(card->ProgressBar()->CheckBoxes()[3]->_playObject->ActiveSelf());
    EXPECT_EQ(card->Counter()->_currentCounterText->GetText(), "3");
    EXPECT_EQ(card->Counter()->_rightCounterText->GetText(), "/5");
    Render("main_menu_theme_card");

    // The card leads to the start-game pop-up, whereas the play button starts the level directly.
    TapOn(*card->Rect());
    EXPECT_TRUE(manager->IsOpened<Game::StartGamePopup>());
}

TEST_F(MenuRoutingTest, PlayOfflineShowsOnlyTheNoInternetAlertWithoutRetry) {
    // With a theme loaded, the missing connection is the one thing that can keep the level from
    // starting.
    themes->Load(42, "Fruits", 5);
    SetOnline(false);
    Windows::MenuWindow& menu = OpenMenu();
    menu.PlayButton()->Press();

    EXPECT_EQ(MainStarts(), 0u);
    ASSERT_EQ(alerts->noInternet.size(), 1u);
    EXPECT_EQ(alerts->noInternet[0].first, Scripts::Services::NoInternetPlace::StartLevel);
    // The second value tells whether a retry was passed. An offline press gives none, unlike the
    // alert that follows a wait that ran out.
    EXPECT_FALSE(alerts->noInternet[0].second);
    EXPECT_TRUE(menu.ContentGroup()->BlocksRaycasts());
}

TEST_F(MenuRoutingTest, PlayBeforeAnyThemeWaitsBehindTheLoadingPopupAndClosingItDropsTheWait) {
    SetOnline(true);
    Windows::MenuWindow& menu = OpenMenu();

    menu.PlayButton()->Press();
    EXPECT_EQ(alerts->loadingPlaces.size(), 1u);
    EXPECT_TRUE(manager->IsOpened<Game::Loadings::LoadingLevelPopup>());
    themes->Load(42, "Fruits", 5);
    themes->firstThemeLoaded.Invoke();
    Steps(60);
    EXPECT_EQ(MainStarts(), 1u);
    EXPECT_FALSE(manager->IsOpened<Game::Loadings::LoadingLevelPopup>());
    // Raising the event again shows that the wait took its handler away: a handler left behind
    // would start a second level.
    themes->firstThemeLoaded.Invoke();
    EXPECT_EQ(MainStarts(), 1u) << "the wait ends with the first theme";

    // The player gives up waiting: the theme that comes later starts nothing.
    themes->loaded = false;
    Steps(60);
    // The loaded flag is off again although the record is still there, so this press begins a new
    // wait instead of starting a level.
    menu.PlayButton()->Press();
    // Plays the player closing the pop-up. The wait is over from here, so the event below must
    // find no handler and the count stays at 1.
    alerts->closeLoading();
    themes->firstThemeLoaded.Invoke();
    EXPECT_EQ(MainStarts(), 1u);
}

// Nothing waits forever: after the configured wait the loading pop-up gives way to the no-internet alert,
// whose try-again asks for the themes again and waits anew, and a theme coming then starts the level.
TEST_F(MenuRoutingTest, PlayBeforeAnyThemeGivesWayToTheAlertAfterTheWaitAndTryAgainWaitsAnew) {
    // A wait of two seconds equals 120 steps. The 110 steps below stop just short of it, and 15
    // more make 125, just past it.
    Orvanta::Core::DataManager::Provider::ContentLoading::Configure({.LoadingLevelsWaitSeconds = 2});
    SetOnline(true);
    Windows::MenuWindow& menu = OpenMenu();
    menu.PlayButton()->Press();
    EXPECT_EQ(themes->requestsAgain, 1);

    Steps(110);  // not yet two seconds
    EXPECT_TRUE(manager->IsOpened<Game::Loadings::LoadingLevelPopup>());
    EXPECT_TRUE(alerts->noInternet.empty());
    Steps(15);
    EXPECT_FALSE(manager->IsOpened<Game::Loadings::LoadingLevelPopup>());
    ASSERT_EQ(alerts->noInternet.size(), 1u);
    EXPECT_EQ(alerts->noInternet[0].first, Scripts::Services::NoInternetPlace::StartLevel);
    // Must hold before the function is called further down, since calling an empty one throws.
    ASSERT_TRUE(alerts->tryAgain);
    themes->firstThemeLoaded.Invoke();
    EXPECT_EQ(MainStarts(), 0u) << "the wait that gave way is over";

    // Goes through the whole play path again: a second request for the themes and a second loading
    // pop-up.
    alerts->tryAgain();
    EXPECT_EQ(themes->requestsAgain, 2);
    EXPECT_EQ(alerts->loadingPlaces.size(), 2u);
    Steps(60);
    themes->Load(42, "Fruits", 5);
    themes->firstThemeLoaded.Invoke();
    EXPECT_EQ(MainStarts(), 1u);
    // Together with the 60 steps before the theme came, this reaches 180 and passes the second
    // wait's limit of 120. A timer that ignored the finished wait would add a second alert here.
    Steps(120);
    EXPECT_EQ(alerts->noInternet.size(), 1u) << "a wait that ended with its theme gives way to nothing";
}

TEST_F(MenuRoutingTest, TheLockedDailyEntryShowsHowManyLevelsAreMissingUnderItsButton) {
    features->daily = true;
    daily->missing = 3;
    Windows::MenuWindow& menu = OpenMenu();
    // Raises the view's event directly. While the entry is locked, the click ends in the hint and
    // no daily window is requested.
    menu.OnOpenDailyButtonWasClicked().Invoke();
    Steps(30);

    Widgets::MenuTooltip* tooltip = menu.Tooltip();
    ASSERT_NE(tooltip, nullptr);
    auto* content = tooltip->GetGameObject()
                        .GetComponentInChildren<Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->tmpText->GetText(), "Complete 3 more levels to unlock the daily puzzles");
    EXPECT_TRUE(daily->openings.empty());

    // The menu stays open while the lock changes, so the lock has to be read at each click and not
    // once per opening.
    daily->unlocked = true;
    menu.OnOpenDailyButtonWasClicked().Invoke();
    ASSERT_EQ(daily->openings.size(), 1u);
    EXPECT_EQ(daily->openings[0], std::make_pair(false, false));
    EXPECT_EQ(testing::AnalyticsModes::Current(), "daily");
}

TEST_F(MenuRoutingTest, TheDailyWelcomeComesOnceAfterAPendingGiftAndOnlyWhileTheFeatureIsOn) {
    struct Case {
        std::string name;
        bool enabled;
        bool unlocked;
        bool welcomed;
    };
    const std::vector<Case> cases = {
        {"feature off", false, true, false},
        {"still locked", true, false, false},
        {"unlocked", true, true, true},
    };
    // The shown mark is cleared for every case, otherwise an earlier welcome could hide the next
    // one. Closing the pop-ups and hiding the menu at the end gives the next case a fresh opening.
    for (const Case& c : cases) {
        features->daily = c.enabled;
        daily->unlocked = c.unlocked;
        daily->SetUnlockedPopupWasShown(false);
        OpenMenu();
        EXPECT_EQ(manager->IsOpened<Game::DailyUnlockPopup>(), c.welcomed) << c.name;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("dupws", 0), c.welcomed ? 1 : 0)
            << c.name << ": stored at once";
        manager->CloseAllPopUpsFast();
        HideMenu();
    }
    EXPECT_EQ(EventNames("daily_mode_popup_show").size(), 1u);

    // Once shown, never again.
    OpenMenu();
    // The feature is still on and the daily still unlocked from the last case, so the stored mark
    // alone holds the welcome back.
    EXPECT_FALSE(manager->IsOpened<Game::DailyUnlockPopup>());
    HideMenu();

    // A pending free-hint notification comes first; the welcome follows when the gift goes.
    daily->SetUnlockedPopupWasShown(false);
    // Arrives while the menu is hidden, so no handler takes it and it waits for the next opening.
    ReceiveFreeHintLink();
    OpenMenu();
    EXPECT_EQ(gift->placements, std::vector<std::string>{"notification"});
    EXPECT_FALSE(manager->IsOpened<Game::DailyUnlockPopup>());
    // The end of the gift is what lets the welcome through; until this event it stays closed
    // however long the menu is up.
    gift->Destroy();
    Steps(30);
    EXPECT_TRUE(manager->IsOpened<Game::DailyUnlockPopup>());

    // Its open-daily button closes it, reports "explore" and opens the daily puzzles.
    manager->GetCachedWindowByType<Game::DailyUnlockPopup>()->OpenDailyButton()->Press();
    EXPECT_EQ(daily->openings.size(), 1u);
    EXPECT_EQ(EventNames("daily_mode_popup_action").size(), 1u);
}

TEST_F(MenuRoutingTest, AfterTheMenuHidAnOpeningLeavesNoHandlerAndTheNextOpeningHasOneOfEach) {
    themes->Load(42, "Fruits", 5);
    SetOnline(true);
    OpenMenu();
    HideMenu();

    ReceiveFreeHintLink();
    // Raises the other event that could lead to the gift. With the menu hidden, neither it nor the
    // link may open anything.
    hints->OnChangeFreeHint().Invoke(true);
    EXPECT_TRUE(gift->placements.empty()) << "the deep-link handler went with the hidden menu";
    EXPECT_TRUE(deepLinks->IsAnythingToShow("notification_free_hint")) << "and left the link waiting";

    Windows::MenuWindow& menu = OpenMenu();
    OpenMenu();  // opened again before it ever hid: still one set of handlers
    menu.PlayButton()->Press();
    EXPECT_EQ(MainStarts(), 1u);
    EXPECT_EQ(EventNames("game_start_touch").size(), 1u);
    // OpenMenu ran three times in this test, but the last call found the menu already up, which
    // leaves two finished openings.
    EXPECT_EQ(EventNames("main_screen_show").size(), 2u) << "one report per finished opening";

    menu.MainTopPanel()->SettingsButton()->Press();
    menu.MainTopPanel()->StatisticsButton()->Press();
    EXPECT_EQ(settings->places, std::vector<Scripts::Data::Place>{Scripts::Data::Place::MenuWindow});
    EXPECT_EQ(EventNames("statistics_show").size(), 1u);
    EXPECT_NE(manager->GetWindow<Game::Statistics::StatisticsPopup>(), nullptr);

    // A link arriving while the menu is up opens the gift pop-over, once.
    ReceiveFreeHintLink();
    EXPECT_EQ(gift->placements, std::vector<std::string>{"notification"});
}

TEST_F(MenuRoutingTest, EveryReinitialisationOpensTheMenuOnceAndTheDailyScreenLeadsBackToIt) {
    routing.AddListenerForReinit();
    // The listener is added twice on purpose: one re-initialisation must still give a single
    // report of the menu.
    routing.AddListenerForReinit();
    reload->OnAppReInit().Invoke();
    Steps(60);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Fullscreen), routing.Menu());
    EXPECT_EQ(EventNames("main_screen_show").size(), 1u);

    HideMenu();
    routing.OpenDaily(true, true);
    ASSERT_EQ(daily->openings.size(), 1u);
    EXPECT_EQ(daily->openings[0], std::make_pair(true, true));
    // Calls the function that the daily service was handed on opening, which is the daily screen's
    // way back to the menu.
    daily->back();
    Steps(60);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Fullscreen), routing.Menu());
}

TEST(MenuRoutingTexts, EveryShippedTableTranslatesTheRoutingsTexts) {
    Orvanta::Localizations::testing::ExpectEveryShippedTableTranslates({MenuRouting::UNLOCK_HINT_KEY});
}

TEST_F(MenuRoutingTest, ANotificationsGiftOpensTheGiftPopoverAndTheWelcomeFollowsWhenItCloses) {
    // The real pop-over opens its window through the manager, so the template has to be registered
    // before the notification's gift is due.
    config->AddWindow("FreeGiftPopover", Windows::BuildFreeGiftPopoverTemplate());
    auto popover = std::make_shared<Windows::GiftPopover>(
        std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager), hints);
    // Replaces the fake pop-over before the menu opens, so the handlers of this opening belong to
    // the real one.
    Construct(popover);
    features->daily = true;
    daily->unlocked = true;
    ReceiveFreeHintLink();
    OpenMenu();
    ASSERT_NE(popover->Window(), nullptr);
    EXPECT_EQ(popover->Window()->Placement(), "notification");
    EXPECT_FALSE(manager->IsOpened<Game::DailyUnlockPopup>()) << "the welcome waits for the gift";

    // Closing takes time: only after the steps is the window gone from the pop-over, and its end
    // then brings up the welcome.
    manager->Close(popover->Window());
    Steps(60);
    EXPECT_EQ(popover->Window(), nullptr);
    EXPECT_TRUE(manager->IsOpened<Game::DailyUnlockPopup>());
}

// Keeps the arguments of each opening and the way back, and opens no window, so the test can leave
// the competition screen whenever it wants.
class RecordingCompetition final : public Managers::IDailyCompetitionService {
  public:
    void SetOpenMenuCallback(std::function<void()> openMainMenu) override { back = std::move(openMainMenu); }
    void OpenDailyCompetitionWindow(std::optional<StartArgs> args, bool animated) override {
        openings.push_back({args, animated});
    }
    std::function<void()> back;
    std::vector<std::pair<std::optional<StartArgs>, bool>> openings;
};

TEST_F(MenuRoutingTest, TheAppRoutingOpensTheMenuAndGivesTheCompetitionScreenItsWayBack) {
    auto competition = std::make_shared<RecordingCompetition>();
    // Points at the fixture's routing without owning it, because the routing is a plain member and
    // must not be deleted by the last shared pointer.
    auto menuRouting = std::shared_ptr<MenuRouting>(std::shared_ptr<void>(), &routing);
    // The local name hides the fixture's own app for the rest of this test.
    AppRouting app{gameplay, std::make_shared<DeeplinkRouting>(), std::make_shared<NotificationsRouting>(),
                   std::make_shared<OpsRouting>()};
    app.Construct(menuRouting, competition);
    EXPECT_EQ(&app.Gameplay(), gameplay.get());

    StartArgs won;
    won.LevelId = 9;
    app.OpenDailyCompetition(won);
    ASSERT_EQ(competition->openings.size(), 1u);
    EXPECT_EQ(competition->openings[0].first->LevelId, 9);
    // The caller passes only the level's arguments; the animation is switched on by the app
    // routing.
    EXPECT_TRUE(competition->openings[0].second);

    // Checked before the call because an empty function would throw. Calling it must bring the
    // same menu to the front and report it once.
    ASSERT_TRUE(competition->back);
    competition->back();
    Steps(60);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Fullscreen), routing.Menu());
    EXPECT_EQ(EventNames("main_screen_show").size(), 1u);
}

}  // namespace
}  // namespace Client::Routing
