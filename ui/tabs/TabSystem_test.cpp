/*
 * Runs a three-tab system and the home page's animator on a stepped test app. Pages, tabs and the
 * system are replaced by recording versions, so each test drives pointer events or calls, steps
 * enough frames for the animations, and compares the journals. The fixture clears the page journal
 * after start-up, so a test sees only what it caused itself.
 */
#include "ui/tabs/TabSystem.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "ui/tabs/AClickableTab.h"
#include "ui/tabs/HomePageAnimator.h"

namespace Orvanta::UI::Tabs {
namespace {

// The values are 0, 1 and 2, which the change journal writes as numbers.
enum class Page { Home, Shop, Settings };

// A page that writes what it is asked into a shared journal; its animations last 0.2 s.
class JournalPage : public AMonoPageAnimator {
  public:
    using AMonoPageAnimator::Hide;
    using AMonoPageAnimator::Show;
    // Has to be set before the page wakes, because the tab system's Start already calls HideFast
    // or ShowFast, and Note writes through this pointer unchecked.
    std::vector<std::string>* journal = nullptr;

    void HideFast() override { Note("hide fast"); }
    void ShowFast() override { Note("show fast"); }
    engine::Tween Hide() override { return Step("hide"); }
    engine::Tween Show() override { return Step("show"); }
    engine::Tween Hide(Side side) override { return Step(side == Side::Left ? "hide left" : "hide right"); }
    engine::Tween Show(Side side) override { return Step(side == Side::Left ? "show left" : "show right"); }
    void Prepare() override { Note("prepare"); }

  private:
    void Note(const std::string& what) { journal->push_back(GetGameObject().Name() + " " + what); }
    // The note is written when the sequence reaches the callback, not when the tween is made. The
    // journal therefore gives the order in which animations play, and the interval keeps the next
    // one waiting.
    engine::Tween Step(std::string what) {
        auto sequence = engine::Sequence::Create();
        sequence.AppendCallback([this, what] { Note(what); }).AppendInterval(0.2f);
        return sequence;
    }
};

class JournalTab : public AClickableTab<Page> {
  public:
    engine::Ref<JournalPage> page;
    // Takes both the pressed look and the current-tab look, in the order they were set.
    std::vector<std::string> looks;

    IPageAnimator* PageAnimator() const override { return page.Get(); }
    void SetActiveBadge(bool) override {}

  protected:
    void SetActiveView(bool pressed) override { looks.push_back(pressed ? "pressed" : "normal"); }
    void SetActiveTab(bool current) override { looks.push_back(current ? "current" : "other"); }
};

// Keeps the tabs reported through OnClickTabDisabled, which does nothing in the base class.
class RecordingTabSystem : public TabSystem<Page> {
  public:
    std::vector<ATab<Page>*> disabledClicks;
    void OnClickTabDisabled(ATab<Page>* tab) override { disabledClicks.push_back(tab); }
};

class TabSystemTest : public engine::testing::AppFixture {
  protected:
    // Builds the system under an inactive root, because Awake looks up the first tab and would
    // throw on a list still empty. Activating the root and taking one step then lets Awake and
    // Start run on complete data.
    void SetUp() override {
        auto& root = engine::GameObject::Create("Tabs");
        root.SetActive(false);  // woken once wired, as a loaded screen is
        system = &root.AddComponent<RecordingTabSystem>();
        system->_tabsPanel = &engine::ui::CreateUiObject("Bar", &root.GetTransform());
        // The height of 200 gives the hidden position the bar test expects: -(200 + 33) = -233.
        system->_tabsPanel->SetSizeDelta({1080, 200});
        // The order of this list is the order the slide directions are worked out from.
        for (Page id : {Page::Home, Page::Shop, Page::Settings}) {
            const std::string name = id == Page::Home ? "Home" : id == Page::Shop ? "Shop" : "Settings";
            auto& tabObject = engine::GameObject::Create(name + "Tab", root.GetTransform());
            auto& tab = tabObject.AddComponent<JournalTab>();
            tab.Tab = id;
            tab._eventTrigger = &tabObject.AddComponent<engine::ui::EventTrigger>();
            tab._offButton = &tabObject.AddComponent<engine::ui::Button>();
            auto& page = engine::GameObject::Create(name, root.GetTransform()).AddComponent<JournalPage>();
            page.journal = &journal;
            tab.page = &page;
            tabs.push_back(&tab);
            system->_tabs.push_back(&tab);
        }
        system->_firstTab = Page::Home;
        // A silent change to Home is noted as "silent 0", an animated one as "0".
        system->OnChangeTab.Add([this](bool silent, Page page) {
            changes.push_back(std::string(silent ? "silent " : "") + std::to_string(static_cast<int>(page)));
        });
        root.SetActive(true);
        Step();
        // Drops the fast show and hide calls made by Start. The changes need no clearing, since
        // Start raises no OnChangeTab.
        journal.clear();
    }

    void Pointer(JournalTab& tab, engine::ui::EventTriggerType kind) {
        engine::ui::PointerEventData data;
        using Kind = engine::ui::EventTriggerType;
        auto& trigger = *tab._eventTrigger;
        switch (kind) {
            case Kind::PointerDown:
                trigger.OnPointerDown(data);
                break;
            case Kind::PointerUp:
                trigger.OnPointerUp(data);
                break;
            case Kind::PointerEnter:
                trigger.OnPointerEnter(data);
                break;
            case Kind::PointerExit:
                trigger.OnPointerExit(data);
                break;
            default:
                // Every kind without a case of its own ends up here, so pass EndDrag and nothing
                // else.
                trigger.OnEndDrag(data);
                break;
        }
    }
    // A press and release with no exit between them, which is what selects an unlocked tab.
    void Click(JournalTab& tab) {
        Pointer(tab, engine::ui::EventTriggerType::PointerDown);
        Pointer(tab, engine::ui::EventTriggerType::PointerUp);
    }

    RecordingTabSystem* system = nullptr;
    std::vector<JournalTab*> tabs;
    std::vector<std::string> journal;
    std::vector<std::string> changes;
};

TEST_F(TabSystemTest, StartUpShowsTheFirstTabAndUnlocksEveryTab) {
    EXPECT_EQ(system->NowTab(), tabs[0]);
    // One entry only: Start sets each tab's state once, and unlocking adds no look.
    EXPECT_EQ(tabs[0]->looks, (std::vector<std::string>{"current"}));
    EXPECT_EQ(tabs[1]->looks, (std::vector<std::string>{"other"}));
    for (auto* tab : tabs)
        EXPECT_EQ(tab->_eventTrigger->Triggers().size(), 5u);
}

// ChangeTab returns early for the current tab, before it touches the animation flag or builds a
// sequence. The 30 steps leave time for an animation to show up in the journal if one had been
// started.
TEST_F(TabSystemTest, ClickingTheCurrentTabRunsOnlyItsRepeatAction) {
    int repeats = 0;
    tabs[0]->page->InitializeOnRepeatAction([&] { ++repeats; });
    Click(*tabs[0]);
    Steps(30);
    EXPECT_EQ(repeats, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(changes.empty());
}

TEST_F(TabSystemTest, AChangeHidesThenShowsSlidingByListPositionAndIgnoresClicksMeanwhile) {
    Click(*tabs[2]);
    // The flag is set inside the click itself, before any frame has run, so the very next click is
    // already dropped.
    EXPECT_TRUE(system->AnimationActive());
    Click(*tabs[1]);  // dropped: a change is running
    Steps(30);
    // Going from index 0 to index 2, the old page leaves to the left and the new one enters from
    // the right. The way back, 2 to 0, mirrors both sides.
    EXPECT_EQ(journal, (std::vector<std::string>{"Home hide left", "Settings show right"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"2"}));
    EXPECT_FALSE(system->AnimationActive());

    journal.clear();
    Click(*tabs[0]);
    Steps(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"Settings hide right", "Home show left"}));
    // The changes were not cleared with the journal, so the first change is still in front.
    EXPECT_EQ(changes, (std::vector<std::string>{"2", "0"}));
}

// Leaving the tab takes back the pressed look, and ending the drag outside selects nothing. In the
// second half the pointer returns before the release, and that release selects the tab.
TEST_F(TabSystemTest, APressThatLeavesTheTabSelectsItOnlyIfItComesBack) {
    using Kind = engine::ui::EventTriggerType;
    JournalTab& shop = *tabs[1];
    shop.looks.clear();
    Pointer(shop, Kind::PointerDown);
    Pointer(shop, Kind::PointerExit);
    Pointer(shop, Kind::EndDrag);
    EXPECT_EQ(system->NowTab(), tabs[0]);
    EXPECT_EQ(shop.looks, (std::vector<std::string>{"pressed", "normal", "normal"}));

    Pointer(shop, Kind::PointerDown);
    Pointer(shop, Kind::PointerExit);
    Pointer(shop, Kind::PointerEnter);
    Pointer(shop, Kind::PointerUp);
    EXPECT_EQ(system->NowTab(), tabs[1]);
}

TEST_F(TabSystemTest, ALockedTabAnswersOnlyThroughItsOffButton) {
    tabs[1]->SetLocked(true);
    // Locking twice must not add a second listener to the off-button, or one press would report
    // the tab twice.
    tabs[1]->SetLocked(true);
    EXPECT_TRUE(tabs[1]->_eventTrigger->Triggers().empty());
    EXPECT_EQ(tabs[1]->_offButton->OnClick().Count(), 1u) << "rebuilt from empty";
    // Has no effect, as the locked tab's trigger list is empty.
    Click(*tabs[1]);
    EXPECT_EQ(system->NowTab(), tabs[0]);
    tabs[1]->_offButton->Press();
    EXPECT_EQ(system->disabledClicks, (std::vector<ATab<Page>*>{tabs[1]}));

    tabs[1]->SetLocked(false);
    EXPECT_EQ(tabs[1]->_offButton->OnClick().Count(), 0u);
    EXPECT_EQ(tabs[1]->_eventTrigger->Triggers().size(), 5u);
}

// When forced, the old and the new page are the same one. It is hidden first and shown last, so it
// ends up visible.
TEST_F(TabSystemTest, ASilentChangeToTheCurrentTabNeedsForce) {
    system->SilentChangeTab(Page::Home);
    EXPECT_TRUE(changes.empty());
    system->SilentChangeTab(Page::Home, /*force*/ true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Home hide fast", "Home show fast"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"silent 0"}));
    system->SilentChangeTab(Page::Shop);
    EXPECT_EQ(system->NowTab(), tabs[1]);
    // The lookup throws before the current tab is assigned, so Shop stays current.
    EXPECT_THROW(system->SilentChangeTab(static_cast<Page>(9)), engine::ArgumentError);
    EXPECT_EQ(system->NowTab(), tabs[1]);
}

TEST_F(TabSystemTest, TheBarSlidesOutAndBackToItsRecordedPlace) {
    engine::ui::RectTransform& bar = *system->_tabsPanel;
    // The bar is moved to 50 only after this call, so finding it at 0 shows that the slide moved
    // it.
    system->ShowPanel();  // before any hide: to 0
    bar.SetAnchoredPosition({0, 50});
    Steps(15);
    EXPECT_NEAR(bar.AnchoredPosition().y, 0, 1e-3f);

    bar.SetAnchoredPosition({0, 40});
    // Records 40 as the place to return to. The fast hide further down records it again from the
    // bar's position at that time, so the bar must be back in place first.
    system->HidePanel();
    Steps(15);
    EXPECT_NEAR(bar.AnchoredPosition().y, -233, 1e-3f);
    system->ShowPanel();
    Steps(15);
    EXPECT_NEAR(bar.AnchoredPosition().y, 40, 1e-3f);
    system->HidePanelFast();
    // Read without a step, as the fast versions set the position directly.
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, -233);
    system->ShowPanelFast();
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 40);
}

// The routine yields once before its loop and again before each page. The first step therefore
// prepares nothing, and three more cover the three pages in list order.
TEST_F(TabSystemTest, PagesArePreparedOnePerFrame) {
    system->PrepareTabs();
    Step();
    EXPECT_TRUE(journal.empty());
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Home prepare", "Shop prepare", "Settings prepare"}));
}

class HomePageAnimatorTest : public engine::testing::AppFixture {};

// Alpha starts at 0 through HideFast so that the fade has something to do. The sides jump out at
// once, to -64 - 100 = -164 and 120 + 64 = 184. Thirteen steps finish the fade but not the slide,
// and thirteen more bring both sides to 0.
TEST_F(HomePageAnimatorTest, ShowFadesInThenSlidesTheSidesIn) {
    auto& page = engine::ui::CreateUiObject("Home");
    auto& animator = page.GetGameObject().AddComponent<HomePageAnimator>();
    animator._canvasGroup = &page.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    animator._leftBorderGroupRectTransform = &engine::ui::CreateUiObject("Left", &page);
    animator._rightBorderGroupRectTransform = &engine::ui::CreateUiObject("Right", &page);
    animator._leftBorderGroupRectTransform->SetSizeDelta({100, 10});
    animator._rightBorderGroupRectTransform->SetSizeDelta({120, 10});

    animator.HideFast();
    animator.Show();
    EXPECT_FLOAT_EQ(animator._leftBorderGroupRectTransform->AnchoredPosition().x, -164);
    EXPECT_FLOAT_EQ(animator._rightBorderGroupRectTransform->AnchoredPosition().x, 184);
    Steps(13);
    EXPECT_NEAR(animator._canvasGroup->Alpha(), 1, 1e-3f);
    EXPECT_TRUE(animator._canvasGroup->BlocksRaycasts());
    EXPECT_LT(animator._leftBorderGroupRectTransform->AnchoredPosition().x, -100)
        << "the sides wait for the fade";
    Steps(13);
    EXPECT_NEAR(animator._leftBorderGroupRectTransform->AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(animator._rightBorderGroupRectTransform->AnchoredPosition().x, 0, 1e-3f);
}

}  // namespace
}  // namespace Orvanta::UI::Tabs
