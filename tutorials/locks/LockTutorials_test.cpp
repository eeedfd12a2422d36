/*
 * Runs the four lock tutorials with the tutorial manager, a window scene and a user record,
 * checking the pop-up on screen and the bit saved for its kind. OpenLevel stands in for preparing
 * a level: it caches the lock kinds, opens the game window and asks the manager to check.
 * PlayPopup then takes the pop-up through its fades and the continue press to its end. A null
 * Popup means that no explanation is up.
 */
#include "tutorials/locks/LockTutorials.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/resources/Resources.h"
#include "model/user/UserDataMasks.h"
#include "screens/windows/GameWindow.h"
#include "services/user/testing/UserServiceFixture.h"
#include "tutorials/locks/FirstLevelWithLocksCanvas.h"
#include "tutorials/locks/FirstLevelWithLocksCanvasTemplate.h"
#include "tutorials/module/TutorialManager.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace Client::Scripts::Tutorials::LockTypes {
namespace {

namespace pb = com::orvanta::quintavo;
using Data::LockType;
using Orvanta::Tutorials::TutorialCanvasManager;
using Orvanta::Tutorials::TutorialManager;
using Orvanta::Tutorials::TutorialModuleConfig;
using Orvanta::UI::WindowLayersEnum;

class LockTutorialsTest : public DataManger::Services::testing::UserServiceFixture,
                          protected Orvanta::UI::testing::WindowsScene {
  protected:
    LockTutorialsTest() {
        engine::Resources::SetRoot((std::filesystem::current_path() / "resources").string());
        // The template has to be known before a pop-up is spawned from its path, and the
        // "LockPopup" key below has to equal the tutorials' kTutorialKey.
        RegisterFirstLevelWithLocksCanvasTemplate();
        AddWindow<Windows::GameWindow>("GameWindow", WindowLayersEnum::Fullscreen);
        auto config = std::make_shared<TutorialModuleConfig>();
        config->Canvases = {{"LockPopup", kFirstLevelWithLocksCanvasPath}};
        canvases = std::make_shared<TutorialCanvasManager>(config);
        canvases->Initialize();
        // A shared pointer with an empty owner: it points at the scene's manager without owning
        // it, so releasing the tutorials does not delete the manager. The scene has to outlive
        // their use of it.
        auto windows = std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager);
        // OneLetter stands before TwoLetters here, and the test with two new kinds expects that
        // order.
        tutorials = {
            std::make_shared<FirstLevelWithOneLetter::FirstLevelWithOneLetter>(windows, canvases, data),
            std::make_shared<FirstLevelWithTwoLetters::FirstLevelWithTwoLetters>(windows, canvases, data),
            std::make_shared<FirstLevelWithOneLetterAndQuestion::FirstLevelWithOneLetterAndQuestion>(
                windows, canvases, data),
            std::make_shared<FirstLevelWithTwoLettersAndQuestion::FirstLevelWithTwoLettersAndQuestion>(
                windows, canvases, data)};
        tutorialManager = std::make_shared<TutorialManager>(tutorials);
    }

    // Passing false for gameWindow merely skips the opening; a window left open by an earlier call
    // stays open. The pop-up is spawned during CheckAndRun, so tests can look at it without a
    // step.
    void OpenLevel(std::set<LockType> kinds, bool gameWindow = true) {
        data->SetCachedLockTypes(std::make_shared<const std::set<LockType>>(std::move(kinds)));
        if (gameWindow && !manager->IsOpened<Windows::GameWindow>())
            manager->OpenFast<Windows::GameWindow>();
        tutorialManager->CheckAndRun();
    }
    FirstLevelWithLocksCanvas* Popup() const {
        return canvases->TutorialsParent()->GetComponentInChildren<FirstLevelWithLocksCanvas>(true);
    }
    // The panel shown, its fades, the continue and the end of the pop-up.
    void PlayPopup(LockType shown) {
        FirstLevelWithLocksCanvas* popup = Popup();
        ASSERT_NE(popup, nullptr);
        for (LockType kind : kKinds)
            EXPECT_EQ(popup->PanelOf(kind)->ActiveSelf(), kind == shown);
        // One step covers the fade, and the short one after it lets the run go on to its wait for
        // the click.
        Step(FirstLevelWithLocksCanvas::kShowDuration);
        Step();
        EXPECT_NEAR(Dim(*popup), FirstLevelWithLocksCanvas::kDimmedAlpha, 1e-4);
        // Two more seconds are longer than either fade, so a pop-up that closed by itself would be
        // caught.
        Step(2);
        ASSERT_TRUE(Popup()) << "it waits for continue";
        popup->ContinueButton()->Press();
        // The panel and the button are gone right after the press, before the fade-out; popup must
        // not be used once that fade has ended, because it is destroyed then.
        Step();
        EXPECT_FALSE(popup->PanelOf(shown)->ActiveSelf());
        EXPECT_FALSE(popup->ContinueButton()->GetGameObject().ActiveSelf());
        Step(FirstLevelWithLocksCanvas::kHideDuration);
        Step();
        EXPECT_EQ(Popup(), nullptr) << "destroyed after its fade-out";
    }
    // Finds the dimming image through the background component on the same object, so the tests
    // read the alpha that is really drawn.
    static engine::ui::Image& DimOf(const FirstLevelWithLocksCanvas& popup) {
        return *popup.GetComponentInChildren<Orvanta::Tutorials::UI::CanvasElements::TutorialBackground>()
                    ->GetGameObject()
                    .GetComponent<engine::ui::Image>();
    }
    static float Dim(const FirstLevelWithLocksCanvas& popup) { return DimOf(popup).GetColor().a; }
    bool Shown(pb::TutorialType bit) { return pb::GetTutorial(userDataService->UserData(), bit); }

    static constexpr LockType kKinds[] = {LockType::OneLetter, LockType::TwoLetters,
                                          LockType::OneLetterAndQuestion, LockType::TwoLettersAndQuestion};
    // Built before the constructor's body but after the base classes, so userDataService already
    // exists here.
    std::shared_ptr<Client::Tutorials::TutorialDataService> data =
        std::make_shared<Client::Tutorials::TutorialDataService>(userDataService, nullptr, nullptr);
    std::shared_ptr<TutorialCanvasManager> canvases;
    std::vector<std::shared_ptr<Orvanta::Tutorials::ITutorial>> tutorials;
    std::shared_ptr<TutorialManager> tutorialManager;
};

TEST_F(LockTutorialsTest, ALevelWithOneKindExplainsItOnceAndMarksItsBit) {
    struct Case {
        LockType kind;
        pb::TutorialType bit;
    };
    // The numbers of the bits do not follow the order of registration: TwoLetters has ShowedLock3,
    // while OneLetterAndQuestion has ShowedLock2.
    for (const Case& c : {Case{LockType::OneLetter, pb::TutorialType::ShowedLock1},
                          Case{LockType::TwoLetters, pb::TutorialType::ShowedLock3},
                          Case{LockType::OneLetterAndQuestion, pb::TutorialType::ShowedLock2},
                          Case{LockType::TwoLettersAndQuestion, pb::TutorialType::ShowedLock4}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        OpenLevel({c.kind});
        ASSERT_NE(Popup(), nullptr);
        // Still unset while the pop-up is up; the bit comes with its end and not with its showing.
        EXPECT_FALSE(Shown(c.bit));
        PlayPopup(c.kind);
        EXPECT_TRUE(Shown(c.bit));
        EXPECT_FALSE(tutorialManager->IsAnyTutorialRunning());

        OpenLevel({c.kind});
        EXPECT_EQ(Popup(), nullptr) << "a later level with the same kind shows nothing";
    }
}

TEST_F(LockTutorialsTest, ThePopupBlocksTheGameUntilItsFadeOutEnds) {
    OpenLevel({LockType::TwoLetters});
    FirstLevelWithLocksCanvas* popup = Popup();
    ASSERT_NE(popup, nullptr);
    engine::ui::Image* dim = &DimOf(*popup);
    EXPECT_TRUE(dim->RaycastTarget()) << "blocked from the spawn on";
    // Pressed at the very start; after 0.1 of the 0.5 second dimming the panel must still be
    // there.
    popup->ContinueButton()->Press();
    Step(0.1f);
    EXPECT_TRUE(popup->PanelOf(LockType::TwoLetters)->ActiveSelf())
        << "continue counts only after the dimming";
    Step(FirstLevelWithLocksCanvas::kShowDuration);
    popup->ContinueButton()->Press();
    Step();
    // Half of the 1.5 second fade-out, 0.75, has passed, so the block is read in the middle of the
    // brightening.
    Step(FirstLevelWithLocksCanvas::kHideDuration / 2);
    EXPECT_TRUE(dim->RaycastTarget()) << "still blocked while it brightens";
    Step(FirstLevelWithLocksCanvas::kHideDuration);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(LockTutorialsTest, ALevelWithTwoNewKindsExplainsOneNowAndTheOtherAtTheNextCheck) {
    // The order written here has no effect, since a set sorts its elements; which kind comes first
    // is up to the manager.
    OpenLevel({LockType::TwoLetters, LockType::OneLetter});
    PlayPopup(LockType::OneLetter);
    EXPECT_EQ(Popup(), nullptr) << "the end of one does not start the next";
    // The cached kinds are still those of the same level. OneLetter is marked by now, so
    // TwoLetters is the one left.
    tutorialManager->CheckAndRun();
    PlayPopup(LockType::TwoLetters);
    EXPECT_TRUE(Shown(pb::TutorialType::ShowedLock1));
    EXPECT_TRUE(Shown(pb::TutorialType::ShowedLock3));
}

TEST_F(LockTutorialsTest, APopupDestroyedBeforeContinueLeavesItsBitUnsetAndRunsAgainAtTheNextCheck) {
    OpenLevel({LockType::OneLetterAndQuestion});
    // After 0.6 seconds the dimming is over and the run is waiting for the click, which is the
    // wait the destruction has to cancel.
    Step(FirstLevelWithLocksCanvas::kShowDuration + 0.1f);
    ASSERT_NE(Popup(), nullptr);
    engine::Destroy(Popup()->GetGameObject());
    Step();
    EXPECT_FALSE(tutorialManager->IsAnyTutorialRunning()) << "the manager is free again";
    EXPECT_FALSE(Shown(pb::TutorialType::ShowedLock2));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "FirstLevelWithOneLetterAndQuestion"));

    // The window is still open, the kind still cached and its bit unset, so a plain check is
    // enough to start the pop-up again.
    tutorialManager->CheckAndRun();
    PlayPopup(LockType::OneLetterAndQuestion);
    EXPECT_TRUE(Shown(pb::TutorialType::ShowedLock2));
}

TEST_F(LockTutorialsTest, NothingRunsWithoutTheGameWindowOrWithoutALock) {
    OpenLevel({LockType::OneLetter}, false);
    EXPECT_EQ(Popup(), nullptr) << "no game window open";
    // Now the window is open and the set is empty, so the missing lock is the sole reason that
    // nothing runs.
    OpenLevel({});
    EXPECT_EQ(Popup(), nullptr) << "a level without locks";
    // Closed by hand, as OpenLevel does not close a window; the lock kind is then present and the
    // window is what is missing.
    manager->CloseFast<Windows::GameWindow>();
    OpenLevel({LockType::TwoLettersAndQuestion}, false);
    EXPECT_EQ(Popup(), nullptr) << "the game window closed";
}

TEST_F(LockTutorialsTest, AMissingCanvasIsAnErrorNamingItAndFreesTheManager) {
    // A configuration without canvases makes the spawn fail. The canvas manager and the tutorial
    // manager are both replaced, so the tutorial under test uses the empty one.
    auto config = std::make_shared<TutorialModuleConfig>();
    canvases = std::make_shared<TutorialCanvasManager>(config);
    canvases->Initialize();
    auto windows = std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager);
    tutorialManager =
        std::make_shared<TutorialManager>(std::vector<std::shared_ptr<Orvanta::Tutorials::ITutorial>>{
            std::make_shared<FirstLevelWithOneLetter::FirstLevelWithOneLetter>(windows, canvases, data)});
    OpenLevel({LockType::OneLetter});
    // The error is thrown before anything is shown or marked: it ends up in the log with the
    // missing key, and the kind remains to be explained.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "\"LockPopup\""));
    EXPECT_FALSE(tutorialManager->IsAnyTutorialRunning());
    EXPECT_FALSE(Shown(pb::TutorialType::ShowedLock1));
}

}  // namespace
}  // namespace Client::Scripts::Tutorials::LockTypes
