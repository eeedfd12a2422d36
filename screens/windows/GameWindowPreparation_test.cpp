// A level prepared onto the real game screen, and its saved progress laid back onto that screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "gameplay/rules/CommonGameplayProgressFiller.h"
#include "gameplay/testing/PrepareStateFixture.h"
#include "screens/windows/GameWindow.h"
#include "screens/windows/GameWindowTemplate.h"

namespace Client::Windows {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Localizations::SystemLanguageOrvanta;

class GameWindowPreparationTest : public GameLifecycle::testing::PrepareStateFixture {
  protected:
    // The template is registered under its own object's name, so the key in the config cannot
    // drift from the name the builder gives. The settings member is already constructed when this
    // body runs, although it is declared last.
    GameWindowPreparationTest() {
        auto windowTemplate = BuildGameWindowTemplate(settings);
        config->AddWindow(windowTemplate->GetGameObject().Name(), windowTemplate);
        Build([](Orvanta::UI::WindowsManager& windows) -> GameLifecycle::Data::IGameWindow& {
            return *windows.GetWindow<GameWindow>();
        });
    }
    // Dereferences the cached window without a check, so a test may call it only after StartLevel
    // has opened the board.
    GameWindow& Window() const { return *manager->GetCachedWindowByType<GameWindow>(); }
    // Every text under the hint button: its badge's counter among them.
    std::vector<std::string> HintButtonTexts() const {
        std::vector<std::string> texts;
        for (const auto* text :
             Window().HintButton()->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
            texts.push_back(text->GetText());
        return texts;
    }

    // Left at its defaults, without the game's art: these tests read the window's state, not its
    // pixels.
    GameWindowTemplateSettings settings;
};

TEST_F(GameWindowPreparationTest, TheScreenHoldsThePreparedBoardAndOpensForTheGameLoop) {
    UseLanguage(SystemLanguageOrvanta::English);
    // The count is emptied before the level starts; the badge is then expected to read "Ad" in
    // place of a number.
    hints->Set(0, true);
    StartLevel();
    Step(30);

    GameWindow& window = Window();
    EXPECT_TRUE(manager->IsOpened<GameWindow>());
    ASSERT_EQ(window.AllScrollElements().size(), 2u);
    EXPECT_EQ(window.AllScrollElements()[1]->Question(), "Drops");
    EXPECT_EQ(window.AllWordsContainers().size(), 7u) << "2 clues, then RAIN FALLS ON THE PLAIN";
    EXPECT_EQ(window.AllLetterViews().at(1).size(), 2u) << "R: the clue RAIN and the phrase's RAIN";
    // Word numbers run on from the clues into the phrase: the clues take 0 and 1, so the phrase's
    // first word is 2.
    EXPECT_EQ(window.AllWordsContainers()[2]->GetWordView().WordIndex(), 2);
    EXPECT_THAT(HintButtonTexts(), ::testing::Contains("Ad"));
    ASSERT_EQ(stage.loops.size(), 1u);
    // The loop holds the window through its interface, so the address is converted to that type
    // before the two are compared.
    EXPECT_EQ(stage.loops[0].GameWindow, static_cast<GameLifecycle::Data::IGameWindow*>(&window));
    EXPECT_TRUE(window.KeyboardView()->GetGameObject().ActiveSelf());
}

TEST_F(GameWindowPreparationTest, AFrenchPlayerWithoutAStoredTypeGetsNoKeyboardYet) {
    UseLanguage(SystemLanguageOrvanta::French);
    StartLevel();
    Step(30);
    // The loop starts all the same; only the keyboard is held back, both in the loop's flag and on
    // the screen.
    ASSERT_EQ(stage.loops.size(), 1u);
    EXPECT_FALSE(stage.loops[0].IsKeyboardInitialized);
    EXPECT_FALSE(Window().KeyboardView()->GetGameObject().ActiveSelf());
}

TEST_F(GameWindowPreparationTest, SavedProgressIsLaidBackOntoTheScreen) {
    UseLanguage(SystemLanguageOrvanta::English);
    StartLevel();
    Step(30);
    ASSERT_EQ(stage.loops.size(), 1u);
    const auto& loop = stage.loops[0];
    GameWindow& window = Window();

    Gameplay::WordsValidator validator;
    Gameplay::IncorrectSoundValidator sounds;
    validator.Init(loop.Words);
    sounds.Init(static_cast<int>(loop.Words.size()));
    Gameplay::CommonGameplayProgressFiller filler(validator, sounds);
    filler.Init(window, loop.LettersMapping);

    // RAIN solved; FALLS typed in full with one wrong letter; the caret on FALLS beyond its end.
    pb::ThemeLevelProgressData record;
    // Progress is saved by letter number, not by cell, so solving RAIN also solves the A of FALLS.
    // With F, L and a Z for the S, the second row then reads FALLZ: full, but wrong.
    for (char16_t letter : std::u16string(u"RAIN"))
        record.add_completedlettersindexes(loop.LettersMapping.GetValueByKey(letter));
    (*record.mutable_filledletters())[loop.LettersMapping.GetValueByKey(u'F')] = "F";
    (*record.mutable_filledletters())[loop.LettersMapping.GetValueByKey(u'L')] = "L";
    (*record.mutable_filledletters())[loop.LettersMapping.GetValueByKey(u'S')] = "Z";
    // Index 1 is the second clue, FALLS. Its cells run from 0 to 4, so the caret index 9 fits none
    // of them and another cell has to be found.
    record.set_wordindex(1);
    record.set_caretletterindexinword(9);
    // The letters go in before the caret, because the caret's cell depends on which cells are
    // still open.
    filler.InitProgress(record);
    filler.SetCaretToPosition(record);

    const auto& rows = window.AllScrollElements();
    EXPECT_TRUE(rows[0]->GetWordView().Completed());
    EXPECT_TRUE(window.AllWordsContainers()[2]->GetWordView().Completed()) << "RAIN in the phrase as well";
    EXPECT_FALSE(rows[1]->GetWordView().Completed());
    EXPECT_TRUE(rows[1]->RedHighlightIsEnable());
    const auto& falls = rows[1]->AnswerLetterViews();
    EXPECT_FALSE(falls[1]->IsLocked()) << "the solved A opened at once";
    EXPECT_TRUE(falls[0]->IsLocked()) << "F was only typed: its lock waits for the gameplay";
    EXPECT_EQ(falls[0]->Symbol(), u'F');
    EXPECT_EQ(window.CurrentScrollElement(), rows[1]);
    EXPECT_EQ(rows[1]->GetWordView().CurrentLetterIndex(), 2) << "the first open cell of FALLS: its first L";
}

}  // namespace
}  // namespace Client::Windows
