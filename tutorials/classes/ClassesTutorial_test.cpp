/*
 * Drives the classes pop-up from its opening to the stored flag with the real window, template,
 * tutorial and data service, replacing only the translator. The fixture builds a window scene and
 * a tutorial manager over one user record, and each test opens the classes screen, taps the
 * pop-up's button and advances time with Step. Expected positions and durations come from the
 * pop-up's own fields, so a change of those values does not by itself break a check. Objects are
 * found by the names that the template gives them, so renaming one there means renaming it here.
 */
#include "tutorials/classes/FirstOpenClassesWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "engine/resources/Resources.h"
#include "model/user/UserDataMasks.h"
#include "screens/windows/KnowledgeClassesWindow.h"
#include "services/user/testing/UserServiceFixture.h"
#include "tutorials/classes/FirstOpenClassesWindowCanvasTemplate.h"
#include "tutorials/module/TutorialManager.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace Client::Scripts::Tutorials::Classes {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::UI::WindowLayersEnum;

// A fixed table stands in for the game's texts, so the expected strings do not depend on a
// language. A key outside the table comes back as itself.
class Texts final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        // The transparent comparator std::less<> lets find take the string_view without building a
        // string first.
        const std::map<std::string, std::string, std::less<>> texts = {{"class_tutor_1", "Welcome"},
                                                                       {"class_tutor_2", "Play on"},
                                                                       {"class_tutor_3", "Reach {0}"},
                                                                       {"class_senior_magister", "the top"}};
        auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    }
};

class ClassesTutorialTest : public DataManger::Services::testing::UserServiceFixture {
  protected:
    ClassesTutorialTest() { StartScene(); }

    // The windows and the tutorial of a run, over the run's user record.
    void StartScene() {
        // The root is taken from the working directory, so the tests have to run from the
        // directory that holds "resources".
        engine::Resources::SetRoot((std::filesystem::current_path() / "resources").string());
        scene = std::make_unique<Orvanta::UI::testing::WindowsScene>();
        scene->AddWindow<Windows::KnowledgeClassesWindow>("KnowledgeClassesWindow",
                                                          WindowLayersEnum::Fullscreen);
        scene->config->AddWindow("FirstOpenClassesWindowCanvas", BuildFirstOpenClassesWindowCanvasTemplate());
        // The two nulls are the gameplay routing and the progress service. The classes flag needs
        // neither, but OpenTutorialGameplay would dereference both, so it must not be called on
        // this service.
        data = std::make_shared<Client::Tutorials::TutorialDataService>(userDataService, nullptr, nullptr);
        // The window manager belongs to the scene. The shared_ptr built from an empty owner
        // carries only its address and keeps nothing alive, so the scene must outlive the
        // tutorials.
        tutorials = std::make_shared<Orvanta::Tutorials::TutorialManager>(
            std::vector<std::shared_ptr<Orvanta::Tutorials::ITutorial>>{
                std::make_shared<FirstOpenClassesWindow>(
                    std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), scene->manager),
                    data)});
    }
    // The App ends first, so a pop-up still open ends its run while the manager stands.
    void RestartGame() {
        Restart();
        // The tutorial holds an unowned pointer to the scene's manager, so it goes before the
        // scene does.
        tutorials.reset();
        data.reset();
        scene.reset();
        StartScene();
    }
    // Opens the classes screen as the game does: the screen, then the tutorials' check.
    void OpenClasses() {
        scene->manager->Open<Windows::KnowledgeClassesWindow>();
        // The check has to follow the opening, because IsReadyToRun is false until the classes
        // screen is open.
        tutorials->CheckAndRun();
        Step();
    }
    FirstOpenClassesWindowCanvas* Popup() const {
        return scene->manager->GetCachedWindowByType<FirstOpenClassesWindowCanvas>();
    }
    // The component on the pop-up's object of that name.
    template <class T>
    static T& Named(FirstOpenClassesWindowCanvas& popup, const std::string& name) {
        // Takes the first object with exactly this name and throws if there is none, so a wrong
        // name fails with that name in the message rather than through a null reference.
        for (T* found : popup.GetGameObject().GetComponentsInChildren<T>(true))
            if (found->GetGameObject().Name() == name)
                return *found;
        throw std::logic_error("no " + name);
    }
    // Works on a page root only: the template puts the CanvasGroup on the same object as the
    // page's RectTransform.
    static float Alpha(const engine::ui::RectTransform& page) {
        return page.GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Alpha();
    }
    static engine::Color DotColor(FirstOpenClassesWindowCanvas& popup, const std::string& name) {
        return Named<engine::ui::Image>(popup, name).GetColor();
    }
    static engine::ui::Button& Switch(FirstOpenClassesWindowCanvas& popup) {
        return Named<engine::ui::Button>(popup, "Switch");
    }
    // Reads the flag from the user record, not from the pop-up, so it also works after the pop-up
    // is gone.
    bool Seen() { return pb::IsShowedTutorialClasses(userDataService->UserData()); }

    Texts texts;
    // Initialised from texts, so it must be declared after it; members are destroyed in reverse
    // order, which ends this one first.
    Orvanta::Core::Tools::ScopedKeyTranslator installedTexts{texts};
    // Destruction runs upwards from tutorials through data to scene, the same order that
    // RestartGame uses.
    std::unique_ptr<Orvanta::UI::testing::WindowsScene> scene;
    std::shared_ptr<Client::Tutorials::TutorialDataService> data;
    std::shared_ptr<Orvanta::Tutorials::TutorialManager> tutorials;
};

TEST_F(ClassesTutorialTest, TheFirstTapTurnsThePageAndTheSecondClosesThePopupForGood) {
    OpenClasses();
    FirstOpenClassesWindowCanvas* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto& page1 = Named<engine::ui::RectTransform>(*popup, "Page1");
    auto& page2 = Named<engine::ui::RectTransform>(*popup, "Page2");
    EXPECT_FLOAT_EQ(Alpha(page1), 1);
    EXPECT_FLOAT_EQ(Alpha(page2), 0);
    EXPECT_FLOAT_EQ(page2.AnchoredPosition().x, popup->offscreenOffset);
    EXPECT_EQ(DotColor(*popup, "Dot1"), FirstOpenClassesWindowCanvas::activeColor);
    EXPECT_EQ(DotColor(*popup, "Dot2"), FirstOpenClassesWindowCanvas::inactiveColor);
    std::vector<std::string> shownTexts;
    for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
        shownTexts.push_back(text->GetText());
    // "Reach {0}" is filled with the translation of the second key, so this text proves that both
    // the sentence and its argument were translated.
    EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), "Reach the top"), shownTexts.end());
    // Lets the opening animation of 0.3 end before the first tap.
    Step(FirstOpenClassesWindowCanvas::kWindowDuration);

    Switch(*popup).Press();
    EXPECT_FALSE(Switch(*popup).IsInteractable()) << "no tap while the page turns";
    Step(popup->transitionDuration / 2);
    // The first tap has already set FirstClickDone, so if this press got through it would take the
    // closing branch and IsShown would turn false.
    Switch(*popup).Press();
    EXPECT_TRUE(popup->IsShown()) << "a tap during the turn does nothing";
    Step(popup->transitionDuration / 2);
    Step();
    EXPECT_TRUE(popup->FirstClickDone());
    EXPECT_FLOAT_EQ(page1.AnchoredPosition().x, -popup->offscreenOffset);
    EXPECT_FLOAT_EQ(page2.AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(Alpha(page1), 0);
    EXPECT_FLOAT_EQ(Alpha(page2), 1);
    EXPECT_EQ(DotColor(*popup, "Dot2"), FirstOpenClassesWindowCanvas::activeColor);
    EXPECT_TRUE(Switch(*popup).IsInteractable());
    // The run is still waiting for IsShown to turn false, so turning the page alone stores
    // nothing.
    EXPECT_FALSE(Seen());

    Switch(*popup).Press();
    Step();
    EXPECT_TRUE(Seen());
    // Longer than the closing animation of 0.3. The flag was already checked above, since it is
    // set before that animation is awaited.
    Step(1);
    EXPECT_FALSE(scene->manager->IsOpened<FirstOpenClassesWindowCanvas>());
    EXPECT_FALSE(tutorials->IsAnyTutorialRunning());
    EXPECT_TRUE(scene->manager->IsOpened<Windows::KnowledgeClassesWindow>()) << "the classes screen stays";
}

TEST_F(ClassesTutorialTest, ThePopupRisesWhileFadingIn) {
    OpenClasses();
    FirstOpenClassesWindowCanvas* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto* panel = &Named<engine::ui::RectTransform>(*popup, "Panel");
    auto* group = popup->GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    // The rise starts at -1080, so early in the animation the panel is still below the halfway
    // mark of -540.
    EXPECT_LT(panel->AnchoredPosition().y, -popup->offscreenOffset / 2);
    EXPECT_LT(group->Alpha(), 0.5f);
    Step(FirstOpenClassesWindowCanvas::kWindowDuration);
    Step();
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(ClassesTutorialTest, AQuitWithThePopupOpenShowsItAgainAndASeenOneNeverReturns) {
    tutorials->CheckAndRun();
    EXPECT_EQ(Popup(), nullptr) << "not ready without the classes screen";

    OpenClasses();
    ASSERT_NE(Popup(), nullptr);
    // The pop-up is open and untapped here, so the run is cut off before it reaches the line that
    // marks the tutorial seen.
    RestartGame();
    EXPECT_FALSE(Seen());

    OpenClasses();
    FirstOpenClassesWindowCanvas* popup = Popup();
    ASSERT_NE(popup, nullptr) << "shown again after a quit mid-way";
    Step(FirstOpenClassesWindowCanvas::kWindowDuration);
    Switch(*popup).Press();
    // One step covers the whole page turn, after which the button takes the closing tap.
    Step(popup->transitionDuration);
    Step();
    Switch(*popup).Press();
    Step(1);
    ASSERT_TRUE(Seen());

    RestartGame();
    OpenClasses();
    EXPECT_EQ(Popup(), nullptr) << "the mark lasts across restarts";
}

}  // namespace
}  // namespace Client::Scripts::Tutorials::Classes
