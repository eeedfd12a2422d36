// A script typing on the real game screen: its taps find the keyboard's keys by path and reach them through
// the screen's canvas and the UI event system, as in a scripted run of the program.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "engine/input/Input.h"
#include "main/Script.h"
#include "screens/testing/CommonGameplayFixture.h"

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

}  // namespace
