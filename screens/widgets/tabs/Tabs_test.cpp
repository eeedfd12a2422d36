/*
 * Tests the tab button, the tab bar and the home tab on real engine objects, with frames advanced
 * by Step and Steps. The button tests compare colours, marker and badge after each change of a
 * flag. The bar tests use a lockable tab that writes every call it gets into a journal, so they
 * can check both the calls and their order. The home tab tests build a page with a play button
 * and, where lives matter, a real lives controller with a chosen balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "engine/ui/testing/UiFixture.h"
#include "gameplay/lives/LivesController.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "screens/widgets/buttons/BadgeWithText.h"
#include "screens/widgets/tabs/HomeTab.h"
#include "screens/widgets/tabs/TabButton.h"
#include "screens/widgets/tabs/TabSystem.h"

namespace Client::Tabs {
namespace {

using engine::Color;
using Orvanta::RemoteConfig::RemoteConfigManager;

// A second tab type for the tests: the game has one tab today, but the bar is built for more.
constexpr auto kShop = static_cast<TabsEnum>(1);

// Each state has its own value, red for the text and green for the icon, so a mixed-up state or a
// swapped set gives a colour that fails the comparison.
const TabButtonColors kTextColors{Color::FromBytes(10, 0, 0), Color::FromBytes(20, 0, 0),
                                  Color::FromBytes(30, 0, 0), Color::FromBytes(40, 0, 0)};
const TabButtonColors kIconColors{Color::FromBytes(0, 10, 0), Color::FromBytes(0, 20, 0),
                                  Color::FromBytes(0, 30, 0), Color::FromBytes(0, 40, 0)};

// One button with all its parts wired. The raw pointers are borrowed from scene objects; the
// fixture does not delete them itself.
class TabButtonTest : public engine::ui::testing::UiFixture {
  protected:
    TabButtonTest() {
        auto& background = CreateImage("Tab", canvasRect, {0, 0, 200, 150});
        title = &engine::ui::CreateUiObject("Title", &background.GetTransform())
                     .GetGameObject()
                     .AddComponent<engine::ui::Text>();
        icon = &CreateImage("Icon", background.GetTransform(), {50, 50, 50, 50});
        marker = &CreateImage("Marker", background.GetTransform(), {0, 0, 200, 10});
        auto& badgeFrame = CreateImage("Badge", background.GetTransform(), {150, 100, 50, 50});
        badge = &badgeFrame.GetGameObject().AddComponent<Widgets::BadgeWithText>();
        button = &background.GetGameObject().AddComponent<TabButton>();
        button->SetTargetGraphic(&background);
        button->textColors = kTextColors;
        button->iconColors = kIconColors;
        button->SetParts(title, icon, badge, marker);
        Step();
    }

    engine::ui::Text* title = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* marker = nullptr;
    Widgets::BadgeWithText* badge = nullptr;
    TabButton* button = nullptr;
};

// Runs through the four combinations of the two flags on one button, so each case starts from the
// state the previous one left.
TEST_F(TabButtonTest, EachStateShowsItsColoursMarkerAndBadge) {
    struct Case {
        const char* name;
        bool active;
        bool locked;
        bool interactable;
        Color text;
        Color icon;
        bool marker;
        bool badge;
    };
    const Case cases[] = {
        {"other tab", false, false, true, kTextColors.normal, kIconColors.normal, false, true},
        {"current tab", true, false, true, kTextColors.highlighted, kIconColors.highlighted, true, false},
        {"locked current tab", true, true, false, kTextColors.disabled, kIconColors.disabled, false, true},
        {"locked other tab", false, true, false, kTextColors.disabled, kIconColors.disabled, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button hides its badge but never shows it again, so every case has to switch it back
        // on.
        badge->GetGameObject().SetActive(true);
        // The lock goes first. In the third case, setting the button active while still unlocked
        // would clear the badge that the case expects to stay.
        button->SetLockTab(c.locked);
        button->SetActiveTab(c.active);
        Steps(3);  // the engine's own state checks must not undo the look
        EXPECT_EQ(button->IsInteractable(), c.interactable);
        EXPECT_EQ(title->GetColor(), c.text);
        EXPECT_EQ(icon->GetColor(), c.icon);
        EXPECT_EQ(marker->GetGameObject().ActiveSelf(), c.marker);
        EXPECT_EQ(badge->GetGameObject().ActiveSelf(), c.badge);
    }
}

TEST_F(TabButtonTest, UnlockingTheCurrentTabRestoresItsHighlightAndClearsItsBadge) {
    button->SetLockTab(true);
    button->SetActiveTab(true);
    Step();
    // Without this check the last expectation could pass because the badge had been cleared too
    // early, while the tab was still locked.
    ASSERT_TRUE(badge->GetGameObject().ActiveSelf());
    button->SetLockTab(false);
    Step();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(title->GetColor(), kTextColors.highlighted);
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    EXPECT_FALSE(badge->GetGameObject().ActiveSelf());
}

// Pressed is passed on whatever the active flag says, so the marker shows on a tab that is not
// current. No click follows, and the active flag stays false throughout.
TEST_F(TabButtonTest, APressedOtherTabShowsThePressedLookAndItsMarker) {
    button->SetActiveTab(false);
    engine::ui::PointerEventData data;
    button->OnPointerEnter(data);
    button->OnPointerDown(data);
    Step();
    EXPECT_EQ(title->GetColor(), kTextColors.pressed);
    EXPECT_EQ(icon->GetColor(), kIconColors.pressed);
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    // After release and exit the state is no longer Pressed, so the inactive button falls back to
    // the normal look.
    button->OnPointerUp(data);
    button->OnPointerExit(data);
    Step();
    EXPECT_EQ(title->GetColor(), kTextColors.normal);
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
}

TEST_F(TabButtonTest, UpdateColorsFollowsTheActiveFlagOnly) {
    button->SetActiveTab(true);
    // Black is in neither colour set, so a matching colour afterwards must have been written by
    // UpdateColors.
    title->SetColor(Color::Black());
    button->UpdateColors();
    EXPECT_EQ(title->GetColor(), kTextColors.highlighted);
    button->SetActiveTab(false);
    title->SetColor(Color::Black());
    button->UpdateColors();
    EXPECT_EQ(icon->GetColor(), kIconColors.normal);
    EXPECT_EQ(title->GetColor(), kTextColors.normal);
}

// A tab that may be locked: it is available while `available` says so, and notes what it is told.
class LockableTab : public Orvanta::UI::Tabs::AClickableTab<TabsEnum>,
                    public Orvanta::UI::Tabs::IDissabledTab {
  public:
    // A plain field: changing it tells nobody. The bar sees the new value when it next refreshes
    // its locks or handles a click.
    bool available = true;
    // Holds the calls in the order they came. Tests compare the whole list, so an extra or missing
    // call fails as well.
    std::vector<std::string> journal;

    Orvanta::UI::Tabs::IPageAnimator* PageAnimator() const override { return nullptr; }
    void SetActiveBadge(bool) override {}
    void Dispose() override { journal.push_back("dispose"); }
    bool IsActive() const override { return available; }
    void OnDisabledClicked() override { journal.push_back("disabled click"); }
    void SetLockTabButton(bool locked) override { journal.push_back(locked ? "lock" : "unlock"); }

  protected:
    void SetActiveView(bool) override {}
    void SetActiveTab(bool current) override { journal.push_back(current ? "current" : "other"); }
};

// Builds a bar from a list of tab types. The tabs pointers keep the order of that list, so tabs[0]
// is the tab of the first type given.
class TabSystemTest : public engine::testing::AppFixture {
  protected:
    // A bar with the given tabs, woken once wired, as a loaded screen is.
    void Build(const std::vector<TabsEnum>& types) {
        auto& root = engine::GameObject::Create("Tabs");
        // Kept inactive while it is put together, because Awake searches _tabs for the first tab
        // and would find an empty list if it ran on creation.
        root.SetActive(false);
        system = &root.AddComponent<TabSystem>();
        for (TabsEnum type : types) {
            auto& tab = engine::GameObject::Create("Tab", root.GetTransform()).AddComponent<LockableTab>();
            tab.Tab = type;
            tabs.push_back(&tab);
            system->_tabs.push_back(&tab);
        }
        // The bar is not listening yet, so this only stores the producer; Start subscribes to it
        // later.
        system->Inject(levelCompleted);
        root.SetActive(true);
    }
    // Drops the calls made during start-up, so that a test sees just what its own steps cause.
    void ClearJournals() {
        for (LockableTab* tab : tabs)
            tab->journal.clear();
    }

    // The fixture holds its own share of the producer, which lets a test send the signal after the
    // bar is gone.
    std::shared_ptr<TabSystem::LevelCompletedSignalProducer> levelCompleted =
        std::make_shared<TabSystem::LevelCompletedSignalProducer>();
    TabSystem* system = nullptr;
    std::vector<LockableTab*> tabs;
};

// The shop tab stands first in the list, yet the home tab becomes current: the choice goes by type
// and not by position.
TEST_F(TabSystemTest, StartUpMakesTheHomeTabCurrentAndLocksWhatIsNotAvailable) {
    Build({kShop, TabsEnum::Home});
    // Set between waking and the first frame, in time for the locks that are applied during start.
    tabs[0]->available = false;
    EXPECT_EQ(system->CurrentTabType(), TabsEnum::Home);  // chosen on waking
    Step();
    EXPECT_EQ(tabs[0]->journal, (std::vector<std::string>{"other", "lock"}));
    EXPECT_EQ(tabs[1]->journal, (std::vector<std::string>{"current", "unlock"}));
}

TEST_F(TabSystemTest, LocksAreRefreshedBySuccessfulFetchesAndCompletedLevelsUntilDisposed) {
    Build({TabsEnum::Home, kShop});
    Step();
    ClearJournals();
    tabs[1]->available = false;
    RemoteConfigManager::OnFetchComplete().Invoke(false);
    EXPECT_TRUE(tabs[1]->journal.empty());  // a failed fetch leaves the locks alone
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    EXPECT_EQ(tabs[1]->journal, (std::vector<std::string>{"lock"}));
    // Opposite values for the two triggers make each one leave its own entry: the fetch writes
    // "lock", the completed level "unlock".
    tabs[1]->available = true;
    levelCompleted->SendSignal();
    EXPECT_EQ(tabs[1]->journal, (std::vector<std::string>{"lock", "unlock"}));

    // With empty journals, a handler still attached after Dispose would show up as a lock entry
    // behind "dispose".
    ClearJournals();
    system->Dispose();
    EXPECT_EQ(tabs[0]->journal, (std::vector<std::string>{"dispose"}));
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    levelCompleted->SendSignal();
    EXPECT_EQ(tabs[1]->journal, (std::vector<std::string>{"dispose"}));
}

// Both signal sources outlive the bar: the fetch event is reached through a static call, and the
// fixture keeps the producer.
TEST_F(TabSystemTest, ADestroyedBarNoLongerListens) {
    Build({TabsEnum::Home});
    Step();
    engine::Destroy(system->GetGameObject());
    Step();
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    levelCompleted->SendSignal();
    SUCCEED();  // the sanitizer catches a handler left behind on the freed bar
}

TEST_F(TabSystemTest, AClickOnAnUnavailableTabOnlyTellsTheTab) {
    Build({TabsEnum::Home, kShop});
    Step();
    tabs[1]->available = false;
    ClearJournals();
    system->OnClickTab(kShop, true);
    // Gives a wrongly started switch thirty frames to show itself before the current tab is
    // checked.
    Steps(30);
    EXPECT_EQ(tabs[1]->journal, (std::vector<std::string>{"disabled click"}));
    EXPECT_EQ(system->CurrentTabType(), TabsEnum::Home);

    // The same click now succeeds, which shows that availability alone caused the refusal above.
    tabs[1]->available = true;
    system->OnClickTab(kShop, true);
    Steps(30);
    EXPECT_EQ(system->CurrentTabType(), kShop);
}

// The lookup by type ends without a match, so the base never hears of the click, with or without
// withRepeat.
TEST_F(TabSystemTest, ClicksOnTypesWithoutATabDoNothing) {
    Build({TabsEnum::Home});
    Step();
    ClearJournals();
    system->OnClickTab(TabsEnum::None, true);
    system->OnClickTab(kShop, false);
    Steps(30);
    EXPECT_TRUE(tabs[0]->journal.empty());
    EXPECT_EQ(system->CurrentTabType(), TabsEnum::Home);
}

// With no home tab in the list the base is not woken, and with an empty list it is not started
// either. The calls at the end have no expectations; the test passes if they run through without a
// current tab.
TEST_F(TabSystemTest, ABarWithoutTabsHasNoCurrentTabAndStillListens) {
    Build({});
    EXPECT_EQ(system->CurrentTabType(), TabsEnum::None);
    Step();
    EXPECT_EQ(system->CurrentTabType(), TabsEnum::None);
    RemoteConfigManager::OnFetchComplete().Invoke(true);
    levelCompleted->SendSignal();
    system->UpdateCurrentTab();
}

// Activating a tab that is already current still reaches it as a fresh "current" call, while the
// other tab hears nothing.
TEST_F(TabSystemTest, UpdateCurrentTabActivatesTheCurrentTabAgain) {
    Build({TabsEnum::Home, kShop});
    Step();
    ClearJournals();
    system->UpdateCurrentTab();
    EXPECT_EQ(tabs[0]->journal, (std::vector<std::string>{"current"}));
    EXPECT_TRUE(tabs[1]->journal.empty());
}

// The home tab's texts, as the English table has them.
class HomeTexts : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    // An unknown key comes back unchanged, so a wrong key would appear in the compared text. The
    // {0} is where the level number goes.
    std::string TranslateKey(std::string_view key, bool) override {
        if (key == "start_but")
            return "Play";
        if (key == "continue_but")
            return "Continue";
        if (key == "start_game_text")
            return "Start level {0}";
        return std::string(key);
    }
};

// Keeps the page, the tab button and the tab as separate objects, so a test can destroy the tab
// and still look at the content and press the play button.
class HomeTabTest : public engine::ui::testing::UiFixture {
  protected:
    HomeTabTest() : scopedTexts(texts) {
        auto& page = CreateRect("HomePage", canvasRect, {0, 0, 1080, 1920});
        content = &page.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        auto& play = CreateImage("Play", page, {340, 800, 400, 200});
        playButton = &play.GetGameObject().AddComponent<engine::ui::Button>();
        playButton->SetTargetGraphic(&play);
        description = &engine::ui::CreateUiObject("Description", &play.GetTransform())
                           .GetGameObject()
                           .AddComponent<engine::ui::Text>();
        subTitle = &engine::ui::CreateUiObject("SubTitle", &play.GetTransform())
                        .GetGameObject()
                        .AddComponent<engine::ui::Text>();
        auto& tabImage = CreateImage("HomeTabButton", canvasRect, {0, 0, 200, 150});
        tabButton = &tabImage.GetGameObject().AddComponent<TabButton>();
        tabButton->SetTargetGraphic(&tabImage);

        auto& tabObject = engine::GameObject::Create("HomeTab");
        // Awake adds the click handler only if it finds a play button, so the object stays
        // inactive until SetParts has run. Tests that press the button activate it themselves.
        tabObject.SetActive(false);
        tab = &tabObject.AddComponent<HomeTab>();
        tab->Tab = TabsEnum::Home;
        tab->SetParts({content, nullptr, tabButton, playButton, description, subTitle});
        tab->_nextLevelNumber = 7;
    }

    // Lives as the core module's defaults switch them on, for a player past the first levels, with this
    // balance.
    void GiveLives(std::int32_t balance) {
        RemoteConfigManager::RegisterValues(Orvanta::RemoteConfig::ModuleRemoteValues::Defaults());
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // The initialization finishes over several frames, and the lives are built only once the
        // configuration values are there.
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
        model = std::make_shared<Orvanta::Core::Lives::LivesDataModel>();
        model->Load();
        currency = std::make_shared<Orvanta::Core::Lives::LivesCurrencyManager>();
        lives = std::make_shared<HomeTab::LivesController>(
            model, currency,
            std::vector<std::shared_ptr<Orvanta::Core::DataModel::ILevelsCompletedDataProvider>>{
                std::make_shared<PastTheFirstLevels>()},
            std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
        lives->Initialize();
        // Set after Initialize, so the balance the test asked for is the one in force when the tab
        // receives the controller.
        currency->Set(balance, true);
        tab->Inject(lives);
    }
    void TearDown() override {
        // Tests that never call GiveLives have no controller to dispose of.
        if (lives)
            lives->Dispose();
    }

    struct PastTheFirstLevels : Orvanta::Core::DataModel::ILevelsCompletedDataProvider {
        std::int32_t LevelsCompleted() const override { return 20; }
    };

    // Declared before scopedTexts, which is built from it: members are constructed in this order
    // and destroyed in reverse, so the translator outlives its scope.
    HomeTexts texts;
    Orvanta::Core::Tools::ScopedKeyTranslator scopedTexts;
    engine::ui::CanvasGroup* content = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Text* subTitle = nullptr;
    TabButton* tabButton = nullptr;
    HomeTab* tab = nullptr;
    std::shared_ptr<Orvanta::Core::Lives::LivesDataModel> model;
    std::shared_ptr<Orvanta::Core::Lives::LivesCurrencyManager> currency;
    std::shared_ptr<HomeTab::LivesController> lives;
};

// Calls Activate directly on the inactive object and without a lives controller; filling the view
// needs neither.
TEST_F(HomeTabTest, ActivationFillsThePlayButtonAndMarksTheTabButton) {
    struct Case {
        bool contentEnded;
        const char* description;
    };
    for (const Case& c : {Case{false, "Play"}, Case{true, "Continue"}}) {
        SCOPED_TRACE(c.description);
        tab->_isContentEnded = c.contentEnded;
        // Shut beforehand in each round, so the open content below can only come from the
        // activation.
        content->SetBlocksRaycasts(false);
        tab->Activate();
        EXPECT_TRUE(content->BlocksRaycasts());
        EXPECT_EQ(description->GetText(), c.description);
        // The fixture sets the next level number to 7, and the view adds one.
        EXPECT_EQ(subTitle->GetText(), "Start level 8");
        EXPECT_TRUE(tabButton->ActiveTab());
        tab->Deactivate();
        EXPECT_FALSE(tabButton->ActiveTab());
    }
}

TEST_F(HomeTabTest, PlayShutsTheContentToTouchesForOneSecond) {
    GiveLives(3);
    // Wakes the tab, which attaches the handler that Press triggers.
    tab->GetGameObject().SetActive(true);
    playButton->Press();
    EXPECT_FALSE(content->BlocksRaycasts());
    // At 0.9 seconds the one-second block still holds; the next step brings the total to 1.1, and
    // the extra frame lets the waiting coroutine go on.
    Step(0.9f);
    EXPECT_FALSE(content->BlocksRaycasts());
    Step(0.2f);
    Step();
    EXPECT_TRUE(content->BlocksRaycasts());
}

TEST_F(HomeTabTest, PlayDoesNothingWhileOutOfLives) {
    GiveLives(0);
    tab->GetGameObject().SetActive(true);
    // Makes sure the balance of 0 really counts as out of lives, or the checks below would prove
    // nothing. The empty actions are never called.
    ASSERT_TRUE(tab->ShowNotEnoughWindow({}, {}));
    playButton->Press();
    EXPECT_TRUE(content->BlocksRaycasts());
    // The task is already complete when Play returns, as no coroutine was started.
    EXPECT_TRUE(tab->Play().IsCompletedSuccessfully());
    EXPECT_TRUE(content->BlocksRaycasts());
}

TEST_F(HomeTabTest, DestroyingTheTabDuringTheBlockEndsItQuietly) {
    GiveLives(3);
    tab->GetGameObject().SetActive(true);
    // Play is called directly because the button's handler forgets its task, and the test needs it
    // to see the cancellation.
    engine::Task<> play = tab->Play();
    EXPECT_FALSE(content->BlocksRaycasts());
    engine::Destroy(tab->GetGameObject());
    // Longer than the block, so if the wait had run on, the content would be open again by now.
    Step(1.5f);
    Step();
    EXPECT_TRUE(play.IsCanceled());
    // The cancelled wait skips the reopening, so the content stays as the block left it.
    EXPECT_FALSE(content->BlocksRaycasts());
    playButton->Press();  // no listener of the destroyed tab is left
    EXPECT_FALSE(content->BlocksRaycasts());
}

}  // namespace
}  // namespace Client::Tabs
