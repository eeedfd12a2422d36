/*
 * Checks the built tutorial window as a whole, opened over a small board, together with the step
 * base class that works on it. The fixture loads the real resources and the English data, opens
 * the window and lets frames pass. Each test then either inspects the window's objects or runs a
 * GuidingStep against them. Time moves only through the fixture's stepping calls, so a test starts
 * a task, steps some frames and looks at the state reached. The record and the letter mapping are
 * shared with the step through its context, which is how a typed letter changes what the guide
 * asks for next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/providers/DM.h"
#include "data/providers/StreamingConfig.h"
#include "engine/object/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "keyboard/data/KeyboardData.h"
#include "screens/widgets/buttons/ButtonWithBadge.h"
#include "screens/windows/testing/BoardLevel.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/module/TutorialObject.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/views/ClientTutorialFinger.h"
#include "tutorials/views/TutorialGameplayScrollElement.h"
#include "tutorials/views/TutorialHelpPanel.h"
#include "tutorials/views/TutorialLetterButton.h"
#include "tutorials/views/TutorialProgress.h"
#include "tutorials/views/TutorialWindowTemplate.h"
#include "ui/localization/AppLocalization.h"
#include "ui/screen/Screen.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::UI::Tutorial {
namespace {

namespace pb = com::orvanta::quintavo;
using ClientMigration::Scripts::KeyboardData;
using Scripts::Data::Tutorials::ATutorialStep;
using Scripts::Data::Tutorials::TutorialStepContext;

// A step that guides through its word; each released key is typed as the gameplay would: its letter's
// number is filled in the record.
class GuidingStep final : public ATutorialStep {
  public:
    GuidingStep(TutorialStepContext context, std::string word)
        : ATutorialStep(std::move(context)), _word(std::move(word)) {}

    int AnalyticsStepId() const override { return 2; }
    // The flag is set after the guide has ended normally; a cancelled guide leaves by exception
    // and does not reach it.
    engine::Task<> RunStepAsync() override {
        co_await GuideLettersAsync(_word);
        IsCompleted = true;
    }
    std::vector<char16_t> released;

  protected:
    void OnGuidedKeyReleased(TutorialLetterButton& key) override {
        released.push_back(key.Symbol());
        // An A has number 2 in the fixture's mapping, so the record gets "A" under 2. Without this
        // entry the guide would have no sign that the letter was typed.
        const int32_t number = Context().lettersMapping->GetValueByKey(key.Symbol());
        (*Context().themeLevelProgressData->mutable_filledletters())[number] =
            engine::ToUtf8(std::u16string(1, key.Symbol()));
    }

  private:
    std::string _word;
};

// The tutorial window of the game's art over the small board (C 1, A 2, T 3, S 4, Y 5, E 6), opened, its
// keyboard in the English layout, with the English tutorial data loaded for the keys' ids.
class TutorialWindowTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    TutorialWindowTest() {
        // Both roots are taken from the current directory, so the tests have to run from the
        // folder that holds "resources".
        engine::Resources::SetRoot((std::filesystem::current_path() / "resources").string());
        Orvanta::Core::DataManager::Provider::StreamingConfig::RegisterAssetType();
        engine::StreamingAssets::SetRoot(
            (std::filesystem::current_path() / "resources/StreamingAssets").string());
        Orvanta::Core::DataManager::DM::Initialize();
        Orvanta::Localizations::AppLocalization::SetCurrentLanguage(
            Orvanta::Localizations::SystemLanguageOrvanta::English);
        engine::Task<> load = data->LoadTutorialLevelAsync();
        // The load needs frames to finish. GetResult then rethrows an error of the load, so a
        // failure shows up here and not later as a missing key.
        StepUntil([&] { return load.IsCompleted(); });
        load.GetResult();
        // Numbers the letters in the order of the string, from C as 1 to E as 6, to agree with the
        // board's own numbers.
        int number = 1;
        for (char16_t letter : std::u16string(u"CATSYE"))
            mapping.TryAdd(letter, number++);

        auto windowTemplate = BuildTutorialWindow(Windows::GameWindowTemplateSettings());
        windowTemplate->IsDestroyAfterClose = true;
        config->AddWindow("TutorialWindow", windowTemplate);
        // The callback fills the window with the level and the keyboard with its symbols; the keys
        // the tests look for come from this Init.
        window = manager->Open<Windows::TutorialWindow>([&](Windows::TutorialWindow& opened) {
            opened.Initialize(level.level, level.data, 6, pb::FontSize::Default, "");
            opened.KeyboardView()->Init(KeyboardData::GetKeyboardSymbols("en"));
        });
        // Gives the opening time to finish before a test looks at the window.
        Steps(30);
    }

    TutorialStepContext Context() {
        TutorialStepContext context;
        context.tutorialWindow = window;
        context.tutorialDataService = data;
        context.keyboardView = window->KeyboardView();
        // The step gets pointers to the fixture's record and mapping, so what a test adds to the
        // record beforehand is seen by the step, and both outlive it.
        context.themeLevelProgressData = &record;
        context.lettersMapping = &mapping;
        // Destroying the window cancels this token and with it a step that is still waiting.
        context.windowCancellation = window->Canvas().GetCancellationTokenOnDestroy();
        return context;
    }
    Tutor::ClientTutorialFinger& Finger() const {
        // Dereferenced without a check: a finger of another kind would fail here.
        return *dynamic_cast<Tutor::ClientTutorialFinger*>(window->Finger());
    }
    std::map<std::string, engine::GameObject*> Announced() const {
        std::map<std::string, engine::GameObject*> objects;
        // The flag asks for inactive objects as well. If two objects shared an id, the later one
        // would stay in the map.
        for (auto* object :
             window->GetGameObject().GetComponentsInChildren<Orvanta::Tutorials::TutorialObject>(true))
            objects[object->Id()] = &object->GetGameObject();
        return objects;
    }

    std::shared_ptr<Tutorials::TutorialDataService> data =
        std::make_shared<Tutorials::TutorialDataService>(nullptr, nullptr, nullptr);
    Windows::testing::BoardLevel level;
    Gameplay::LettersMapping mapping{7};
    pb::ThemeLevelProgressData record;
    Windows::TutorialWindow* window = nullptr;
};

TEST_F(TutorialWindowTest, EveryObjectTheStepsLookUpIsAnnouncedUnderItsIdAndTheLessonStartsHidden) {
    const auto objects = Announced();
    struct Expected {
        const char* id;
        bool found;
    };
    // Each lookup is guarded by contains, as at would throw on a missing id and hide the name of
    // the one that failed. The keyboard and the phrase are compared by object, the other two by
    // the component they carry.
    const Expected expected[] = {
        {ATutorialStep::KEYBOARD_ID,
         objects.contains(ATutorialStep::KEYBOARD_ID) &&
             objects.at(ATutorialStep::KEYBOARD_ID) == &window->KeyboardView()->GetGameObject()},
        {ATutorialStep::PHRASE_ID,
         objects.contains(ATutorialStep::PHRASE_ID) &&
             objects.at(ATutorialStep::PHRASE_ID) == &window->PhraseRectTransform()->GetGameObject()},
        {ATutorialStep::HINT_ID,
         objects.contains(ATutorialStep::HINT_ID) &&
             objects.at(ATutorialStep::HINT_ID)->GetComponent<Widgets::ButtonWithBadge>()},
        {ATutorialStep::PROGRESS_ID,
         objects.contains(ATutorialStep::PROGRESS_ID) &&
             objects.at(ATutorialStep::PROGRESS_ID)
                 ->GetComponent<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialProgress>()},
    };
    for (const Expected& e : expected)
        EXPECT_TRUE(e.found) << e.id;
    for (const char* id : {ATutorialStep::HELP_KEYBOARD, ATutorialStep::HELP_KEYBOARD_LEFT,
                           ATutorialStep::HELP_PHRASE, ATutorialStep::HELP_PHRASE_UNDER}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(objects.contains(id));
        auto* panel =
            objects.at(id)
                ->GetComponent<ClientMigration::Scripts::UI::Elements::Tutorials::TutorialHelpPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(objects.at(id)->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0);
    }

    ASSERT_NE(window->BackgroundWithVoid(), nullptr);
    EXPECT_FALSE(window->BackgroundWithVoid()->BaseLayer().GetGameObject().ActiveSelf())
        << "until a lesson runs";
    ASSERT_NE(window->StartPopupCg(), nullptr);
    // The start panel is hidden by alpha, unlike the background above, whose object is inactive.
    EXPECT_FLOAT_EQ(window->StartPopupCg()->Alpha(), 0);
    EXPECT_NE(window->StartTutorialButton(), nullptr);
    EXPECT_NE(window->InputHandler(), nullptr);
    EXPECT_NE(window->HintShadow(), nullptr);
    EXPECT_FLOAT_EQ(Finger().Alpha(), 0);
}

TEST_F(TutorialWindowTest, TheKeysAndRowsAreOfTheTutorialKindsAndTakeNoTouchesOfTheirOwn) {
    const auto& rows = window->KeyboardView()->KeyboardRowsForTutorial();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows)
        for (const auto& key : row->LettersForTutorial()) {
            // The cast succeeds only if the keyboard made its keys from the replaced template.
            auto* tutorialKey = dynamic_cast<TutorialLetterButton*>(key.Get());
            ASSERT_NE(tutorialKey, nullptr);
            EXPECT_FALSE(tutorialKey->GetGameObject().GetComponent<engine::ui::Image>()->RaycastTarget());
        }
    ASSERT_EQ(window->AllScrollElements().size(), 3u);
    for (Board::GameplayScrollElement* row : window->AllScrollElements()) {
        ASSERT_NE(dynamic_cast<TutorialGameplayScrollElement*>(row), nullptr);
        int selected = 0;
        // Counts on the event an ordinary row would raise when selected, and then raises the
        // button's click directly, without a touch.
        row->OnSelected().Add([&](Board::GameplayScrollElement*) { ++selected; });
        row->Button().OnClick()();
        EXPECT_EQ(selected, 0) << "a tap on a tutorial row selects nothing";
    }
}

TEST_F(TutorialWindowTest, KeysAreFoundByIdAndAnIdOutOfRangeSelectsTheFirstKey) {
    GuidingStep step(Context(), "");
    struct Case {
        int id;
        char16_t symbol;
    };
    // An id is the row times 100 plus the place in the row, both from 0: 202 is row 2, place 2,
    // the C after Z and X. A negative id, a row 4 and a place 12 in the first row have no key, so
    // they give Q.
    for (const Case& c :
         {Case{0, u'Q'}, Case{100, u'A'}, Case{202, u'C'}, Case{-1, u'Q'}, Case{412, u'Q'}, Case{12, u'Q'}}) {
        SCOPED_TRACE(c.id);
        TutorialLetterButton* key = step.GetTutorialLetterButton(c.id);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->Symbol(), c.symbol);
    }
}

TEST_F(TutorialWindowTest, TheGuideLeadsKeyByKeyThroughTheLettersStillToTypeAndEachLetterOnce) {
    // The record refers to letters by number, and T has number 3 in the mapping.
    record.add_completedlettersindexes(3);  // T is solved already
    GuidingStep step(Context(), "CATCA");
    step.Initialize();
    engine::Task<> run = step.RunStepAsync();
    // Of C, A, T, C, A the T is solved, and the second C and A are already filled by the first
    // ones, which leaves two keys to press.
    for (char16_t expected : {u'C', u'A'}) {
        SCOPED_TRACE(engine::ToUtf8(std::u16string(1, expected)));
        // Time for the finger to appear and reach the key before it is checked.
        Steps(20);
        TutorialLetterButton* key =
            step.GetTutorialLetterButton(data->GetIdForChar(engine::ToUtf8(std::u16string(1, expected))));
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->GetGameObject().GetComponent<engine::ui::Image>()->RaycastTarget())
            << "touchable now";
        EXPECT_FLOAT_EQ(Finger().Alpha(), 1);
        // Pointing at the key, bobbing at most 50 right and down from it.
        const engine::Vector3 finger = Finger().GetGameObject().GetTransform().Position();
        const engine::Vector3 frame = key->GetPositionFrame();
        EXPECT_GE(finger.x, frame.x);
        EXPECT_LE(finger.x, frame.x + ATutorialStep::FINGER_MOVE_DISTANCE);
        EXPECT_LE(finger.y, frame.y);
        EXPECT_GE(finger.y, frame.y - ATutorialStep::FINGER_MOVE_DISTANCE);
        // Lifted objects draw 5 above the window and scaled ones 6, so the finger has to be higher
        // than 6.
        EXPECT_GT(Finger().GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder(),
                  window->Canvas().SortingOrder() + 6)
            << "above every lifted object";
        key->Press();
        // One frame after the press the key must already refuse touches, so that it cannot be
        // typed twice.
        Step();
        EXPECT_FALSE(key->GetGameObject().GetComponent<engine::ui::Image>()->RaycastTarget());
    }
    // No key is pressed here: the guide has to notice by itself that the rest of the word is
    // already typed.
    Steps(5);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(step.IsCompleted);
    EXPECT_EQ(step.released, (std::vector<char16_t>{u'C', u'A'}));
}

TEST_F(TutorialWindowTest, AGuideWaitingForAKeyEndsWithTheWindowAndTouchesNoKey) {
    GuidingStep step(Context(), "SEA");
    engine::Task<> run = step.RunStepAsync();
    Steps(20);
    // Makes sure the guide is still waiting; otherwise the cancellation below would prove nothing.
    ASSERT_FALSE(run.IsCompleted());
    // The window's token is cancelled by this, and the step must end as cancelled, not as
    // completed. The window pointer is not used after this line.
    engine::Destroy(window->GetGameObject());
    Steps(20);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(step.released.empty());
}

TEST_F(TutorialWindowTest, AnObjectIsLiftedOnceAndOnlyALiftedOneIsSentBack) {
    GuidingStep step(Context(), "");
    engine::ui::RectTransform& hint = engine::ui::RequireRectTransform(*window->BoosterButton());
    step.SetBringToFront(&hint, true);
    // The second lift must not add another canvas or raise the order again.
    step.SetBringToFront(&hint, true);
    EXPECT_EQ(hint.GetGameObject().GetComponents<engine::ui::Canvas>().size(), 1u);
    EXPECT_EQ(hint.GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder(),
              window->Canvas().SortingOrder() + 5);
    // A lifted object goes up one more step, from 5 to 6 above the window.
    ATutorialStep::AddCanvasScale(&hint);
    EXPECT_EQ(hint.GetGameObject().GetComponent<engine::ui::Canvas>()->SortingOrder(),
              window->Canvas().SortingOrder() + 6);
    // Sending back removes the object's own canvas altogether, with the extra step too.
    step.SetBringToFront(&hint, false);
    EXPECT_EQ(hint.GetGameObject().GetComponent<engine::ui::Canvas>(), nullptr);

    engine::ui::RectTransform& keyboard = *window->KeyboardPanel();
    // The keyboard panel has not been lifted, so neither call may give it a canvas.
    step.SetBringToFront(&keyboard, false);
    ATutorialStep::AddCanvasScale(&keyboard);
    EXPECT_EQ(keyboard.GetGameObject().GetComponent<engine::ui::Canvas>(), nullptr);
    // A null object is accepted; the test passes here if the call simply returns.
    step.SetBringToFront(nullptr, true);
}

TEST_F(TutorialWindowTest, TheFingerIsMirroredNearTheRightEdge) {
    GuidingStep step(Context(), "");
    const float width = Orvanta::UI::Screen::ScreenWidth();
    // The limit lies 150 from the right edge and is itself not mirrored: on a screen 1080 wide,
    // 931 is mirrored and 930 is not.
    for (const auto& [x, mirrored] :
         std::vector<std::pair<float, bool>>{{width - 149, true}, {width - 150, false}, {100, false}}) {
        SCOPED_TRACE(x);
        engine::Task<> show = step.ShowFingerForWord({x, 400, 0});
        Steps(15);
        EXPECT_TRUE(show.IsCompleted());
        EXPECT_EQ(Finger().IsRotated(), mirrored);
        // Ends the finger's movement, so the next case does not start with the last one still
        // running.
        Finger().DeactivateMoveAnimation();
    }
}

}  // namespace
}  // namespace Client::UI::Tutorial
