// A script typing on the real game screen: its taps find the keyboard's keys by path and reach them through
// the screen's canvas and the UI event system, as in a scripted run of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "engine/input/Input.h"
#include "main/Script.h"
#include "screens/testing/CommonGameplayFixture.h"
#include "screens/windows/ScreenTemplates.h"

namespace {

class ScriptOnGameScreenTest : public Client::testing::CommonGameplayFixture {
  protected:
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        CommonGameplayFixture::TearDown();
    }

    void Play(const std::string& script) {
        Client::AddSceneHolder();  // the scene's event system, as in the program
        auto input = std::make_shared<engine::ScriptedInput>();
        engine::Input::SetSource(input);
        ScriptPlayer player(
            ParseScript(script, "keys.script"), input, [](const std::string&) {}, "keys.script");
        for (int frame = 0; frame < 300 && !player.Finished() && !app->QuitRequested(); ++frame) {
            Step();
            player.AfterFrame();
        }
        EXPECT_TRUE(player.Finished());
        EXPECT_FALSE(app->QuitRequested());
    }
};

TEST_F(ScriptOnGameScreenTest, TypesAWordByTappingTheKeysByTheirLabels) {
    Load();
    Play(
        "wait-active **/GameWindow(Clone)/**/Key(Clone)[C]\n"
        "tap **/GameWindow(Clone)/**/Key(Clone)[C]\n"
        "tap **/GameWindow(Clone)/**/Key(Clone)[A]\n"
        "tap **/GameWindow(Clone)/**/Key(Clone)[T]\n");
    EXPECT_EQ(Cell(0, 0).Symbol(), u'C');
    EXPECT_EQ(Cell(0, 1).Symbol(), u'A');
    EXPECT_EQ(Cell(0, 2).Symbol(), u'T');
    EXPECT_TRUE(Word(0).GetWordView().Completed());
}

// A script's `type` goes through the on-screen keys, as the physical keyboard of a window does: each letter
// is a tap of its key (the click, the board, the save), whatever its case; a backspace is the on-screen
// backspace; and nothing is typed while a pop-up covers the keyboard.
TEST_F(ScriptOnGameScreenTest, TypingPressesTheOnScreenKeysUnlessSomethingCoversThem) {
    Load();
    TakeSounds();
    const int saves = saver->saves;
    Play("wait-active **/GameWindow(Clone)/**/Key(Clone)[C]\ntype cAx\n");
    EXPECT_EQ(Cell(0, 0).Symbol(), u'C');
    EXPECT_EQ(Cell(0, 1).Symbol(), u'A');
    EXPECT_EQ(Cell(0, 2).Symbol(), u'X');
    EXPECT_EQ(saver->saves - saves, 3) << "one save a key, as for a tap";
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "click"), 3);

    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetSource(input);
    input->Type("\b");
    Steps(2);
    EXPECT_EQ(Cell(0, 2).Symbol(), 0) << "the on-screen backspace";

    config->AddWindow("ExitGameWindow", Client::Windows::BuildExitGameWindowTemplate());
    window->OpenExitWindow([] {}, [] {});
    Steps(30);
    input->Type("t");
    Steps(2);
    EXPECT_EQ(Cell(0, 2).Symbol(), 0) << "the leave pop-up covers the keys";
}

}  // namespace
