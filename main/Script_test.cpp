/*
 * Checks ParseScript on plain texts, then plays scripts frame by frame in a test App.
 * ScriptPlayerTest polls the scripted input itself and records the events, so its tests can look
 * at what a script sends. ScriptTapTest has a canvas with a button and a cover, and counts real
 * clicks. Both step the App first and call AfterFrame after it, and stop once the App is asked to
 * quit. Time-outs are tested by counts of frames, so these depend on how much game time a step
 * takes.
 */
#include "main/Script.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"

namespace {

TEST(ScriptTest, ReadsEveryCommand) {
    std::vector<ScriptCommand> commands = ParseScript(
        "# a demo\n"
        "wait 3\n"
        "\n"
        "wait 1.5s\n"
        "tap 10 20\n"
        "tap Splash/Icon/Tile\n"
        "type hello world\n"
        "back\n"
        "screenshot out.png\n"
        "expect-active Splash\n"
        "expect-absent Splash/Icon\n"
        "expect-text Board/**/Cell/Text \"\"\n"
        "expect-text Title Well done!\n"
        "expect-active Board/Row[A small nut]/Cell\n",
        "demo.txt");
    using Kind = ScriptCommand::Kind;
    // Fourteen lines less the comment and the blank one.
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].kind, Kind::WaitFrames);
    EXPECT_EQ(commands[0].number, 3);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].kind, Kind::WaitSeconds);
    EXPECT_EQ(commands[1].number, 1.5);
    EXPECT_EQ(commands[2].kind, Kind::TapPoint);
    // Kept as written, with Y from the top; it is turned over only when the tap is played.
    EXPECT_EQ(commands[2].point, engine::Vector2(10, 20));
    EXPECT_EQ(commands[3].kind, Kind::TapObject);
    EXPECT_EQ(commands[3].text, "Splash/Icon/Tile");
    EXPECT_EQ(commands[4].text, "hello world");
    EXPECT_EQ(commands[5].kind, Kind::Back);
    EXPECT_EQ(commands[6].kind, Kind::Screenshot);
    EXPECT_EQ(commands[7].kind, Kind::ExpectActive);
    EXPECT_EQ(commands[7].line, 10);
    EXPECT_EQ(commands[8].kind, Kind::ExpectAbsent);
    EXPECT_EQ(commands[9].kind, Kind::ExpectText);
    EXPECT_EQ(commands[9].text, "Board/**/Cell/Text");
    EXPECT_EQ(commands[9].expected, "") << "quotes let the text be empty";
    // Without quotes the text runs to the end of the line, inner space included.
    EXPECT_EQ(commands[10].expected, "Well done!");
    // The segments are Board, Row with its shown text, and Cell; the spaces in the brackets end
    // neither the path nor a segment.
    EXPECT_EQ(commands[11].path.size(), 3u) << "a shown text may hold spaces";
    EXPECT_EQ(commands[11].path[1].shownText, "A small nut");
}

TEST(ScriptTest, NamesTheLineAndWhatWasExpected) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each message is only a part of the full one, so a case can check the line number, the
    // wording or both. Some inputs pass ParseScript's own checks and fail in the path parser, such
    // as "Root/ x", whose path "Root/" ends without a name; their message must still begin with
    // the command word.
    const Case cases[] = {
        {"jump 3", "s.txt:1: unknown command 'jump'; expected wait, tap"},
        {"wait\n", "s.txt:1: wait needs a number"},
        {"wait 2.5", "wait needs a number of frames"},
        {"wait -1", "wait needs"},
        {"# fine\nwait 1\ntap 10", "s.txt:3: tap needs X Y"},
        {"type", "type needs the text"},
        {"back now", "back takes nothing"},
        {"screenshot", "screenshot needs one file name"},
        {"expect-active a b", "expect-active needs one object path"},
        {"expect-active Root//Key", "expect-active needs an object path: a path needs a name"},
        {"tap Keys/Key[A", "tap needs an object path: 'Key[A' needs a text"},
        {"wait-active", "wait-active needs an object path and at most a time-out"},
        {"wait-active Root 5", "wait-active needs an object path and at most a time-out in seconds"},
        {"wait-active Root 0s", "wait-active needs"},
        {"wait-active Root/** 5s", "wait-active needs an object path: a path cannot end with '**'"},
        {"expect-absent", "expect-absent needs one object path"},
        {"expect-text Root", "expect-text needs an object path and the text it shows"},
        {"expect-text Root/ x", "expect-text needs an object path: a path needs a name"},
    };
    for (const Case& c : cases) {
        try {
            ParseScript(c.script, "s.txt");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptTest, ReadsAWaitForAnObjectWithItsTimeOut) {
    std::vector<ScriptCommand> commands =
        ParseScript("wait-active Menu/**/Play\nwait-active GameWindow(Clone) 30s\n", "w.txt");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::WaitActive);
    EXPECT_EQ(commands[0].text, "Menu/**/Play");
    // The '**' is a segment of its own, between Menu and Play.
    EXPECT_EQ(commands[0].path.size(), 3u);
    // No time-out is given, so this is the default.
    EXPECT_EQ(commands[0].number, 10);
    EXPECT_EQ(commands[1].text, "GameWindow(Clone)");
    EXPECT_EQ(commands[1].number, 30);
}

class ScriptPlayerTest : public engine::testing::AppFixture {
  protected:
    // Plays the script after each frame, as the program does.
    void Play(const std::string& text, int frames) {
        // Each call starts a new script with fresh input; Resume goes on with the one already
        // playing. The events and screenshots recorded so far are kept.
        input = std::make_shared<engine::ScriptedInput>();
        player = std::make_unique<ScriptPlayer>(
            ParseScript(text, "t.txt"), input,
            [this](const std::string& file) { screenshots.push_back(file); }, "t.txt");
        Resume(frames);
    }

    // More frames of the script being played.
    void Resume(int frames) {
        // Stops at a quit, as the program's loop would, so a test may ask for more frames than a
        // failing script needs.
        for (int i = 0; i < frames && !app->QuitRequested(); ++i) {
            std::vector<engine::InputEvent> events;
            // Play does not make this input the engine's source, so it is polled here. What the
            // last AfterFrame queued comes out now, and the player can see its input delivered and
            // move on.
            input->Poll(events);
            for (const auto& event : events)
                delivered.push_back(event);
            Step();
            player->AfterFrame();
        }
    }

    std::shared_ptr<engine::ScriptedInput> input;
    std::unique_ptr<ScriptPlayer> player;
    // Every event polled so far, in order.
    std::vector<engine::InputEvent> delivered;
    std::vector<std::string> screenshots;
};

TEST_F(ScriptPlayerTest, TapsAnObjectByItsPathAtItsCentre) {
    engine::ui::RectTransform& root = engine::ui::CreateUiObject("Root");
    engine::ui::RectTransform& button = engine::ui::CreateUiObject("Button", &root);
    // No canvas lies above the button, so its world position is taken as pixels and the press is
    // expected at exactly (300, 500), whatever its size.
    button.SetPosition({300, 500, 0});
    button.SetSizeDelta({100, 40});
    Play("tap Root/Button\nscreenshot a.png\n", 10);
    // One tap is two events, of which the first puts the finger down.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].kind, engine::InputEvent::Kind::FingerDown);
    EXPECT_EQ(delivered[0].position, engine::Vector2(300, 500));
    EXPECT_EQ(screenshots, std::vector<std::string>{"a.png"});
    EXPECT_FALSE(app->QuitRequested());
}

// A check of a board of three cells, the last showing K, and a hidden object; the failure it logs, if any.
struct CheckCase {
    const char* script;
    // Null when the script is expected to pass; otherwise a part of the logged error.
    const char* failure;  // none: the script plays to its end
};

class ScriptCheckTest : public ScriptPlayerTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ScriptCheckTest, ReadsTheActiveObjectsAndNamesWhatFailed) {
    engine::ui::RectTransform& board = engine::ui::CreateUiObject("Board");
    // The cells share one name, so Board/Cell/Text finds all three labels and a check must deal
    // with each of them.
    for (const char* letter : {"", "", "K"}) {
        engine::ui::RectTransform& cell = engine::ui::CreateUiObject("Cell", &board);
        engine::ui::CreateUiObject("Text", &cell)
            .GetGameObject()
            .AddComponent<engine::ui::Text>()
            .SetText(letter);
    }
    // Exists but is inactive, while the "Missing" of the first case does not exist at all;
    // expect-absent must accept both.
    engine::GameObject::Create("Hidden").SetActive(false);
    // Must be in place before the script plays, or the error would be logged unseen.
    engine::ScopedLogCapture log;
    // A passed check takes no frame, so all three lines of the first case run in one AfterFrame.
    Play(GetParam().script, 5);
    const char* failure = GetParam().failure;
    // The App must quit in exactly those cases that name a failure.
    EXPECT_EQ(app->QuitRequested(), failure != nullptr);
    if (failure) {
        EXPECT_EQ(app->ExitCode(), 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, failure));
    } else {
        EXPECT_TRUE(player->Finished());
    }
}

// The pairs differ in small ways: Text[K] picks only the label showing K and passes, while the
// same path without brackets also meets the empty ones. Board/Cell is active but has its text on a
// child, which does not count.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptCheckTest,
    ::testing::Values(
        CheckCase{"expect-absent Hidden\nexpect-absent Missing\nexpect-absent Board/Cell/Text[Q]\n", nullptr},
        CheckCase{"expect-absent Board/Cell/Text[K]\n",
                  "t.txt:1: expected no active Board/Cell/Text[K], but there is one"},
        CheckCase{"expect-text Board/Cell/Text[K] K\n", nullptr},
        CheckCase{"expect-text Board/Cell/Text \"\"\n",
                  "t.txt:1: expected Board/Cell/Text to show '', but one shows 'K'"},
        CheckCase{"expect-text Hidden x\n",
                  "t.txt:1: expected Hidden to show 'x', but no such object is active"},
        CheckCase{"expect-text Board/Cell x\n", "t.txt:1: Board/Cell has no text"}));

TEST_F(ScriptPlayerTest, AFailedExpectationQuitsWithExitCodeOne) {
    engine::GameObject& shown = engine::GameObject::Create("Shown");
    engine::GameObject::Create("Hidden").SetActive(false);
    (void)shown;
    // The first check passes and the wait goes by before the second fails, so the quit comes from
    // the third line.
    Play("expect-active Shown\nwait 2\nexpect-active Hidden\nscreenshot never.png\n", 20);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 1);
    // The failure drops the commands after it, so the screenshot is never taken.
    EXPECT_TRUE(screenshots.empty());
}

}  // namespace

namespace {

TEST_F(ScriptPlayerTest, WaitsForAnObjectToBecomeActive) {
    engine::GameObject& screen = engine::GameObject::Create("Screen");
    screen.SetActive(false);
    // The 60 frames must take less than the 2 s allowed; otherwise the wait would fail before the
    // object is shown.
    Play("wait-active Screen 2s\nscreenshot shown.png\n", 60);
    EXPECT_TRUE(screenshots.empty());
    EXPECT_FALSE(player->Finished());
    screen.SetActive(true);
    // The call that finds the object active also runs the screenshot after it, so few frames are
    // needed.
    Resume(2);
    EXPECT_EQ(screenshots, std::vector<std::string>{"shown.png"});
    EXPECT_TRUE(player->Finished());
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(ScriptPlayerTest, AWaitThatTimesOutQuitsWithExitCodeOne) {
    engine::ScopedLogCapture log;
    engine::GameObject::Create("Screen").SetActive(false);
    // These 29 frames end just before the time-out, which proves that the wait does not give up
    // early; the next 10 carry it past.
    Play("wait 1\nwait-active Screen 0.5s\nscreenshot never.png\n", 29);
    EXPECT_FALSE(app->QuitRequested());
    Resume(10);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 1);
    EXPECT_TRUE(screenshots.empty());
    // The message names the line of the wait itself and its own time-out, not the default.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "t.txt:2: Screen did not become active within 0.5 s"));
}

TEST_F(ScriptPlayerTest, ATrailingWaitInSecondsIsPartOfTheScript) {
    Play("wait 0.5s\n", 10);
    // The wait is the last command, so none is left to run by now; Finished must still look at the
    // running time.
    EXPECT_FALSE(player->Finished());
    Resume(30);
    EXPECT_TRUE(player->Finished());
}

}  // namespace

namespace {

// A button under a cover drawn above it, on a canvas with an event system, as a window under the fading
// splash.
class ScriptTapTest : public engine::ui::testing::UiFixture {
  protected:
    ScriptTapTest() {
        // The order matters: the cover is created after the button on the same canvas and is
        // therefore drawn above it. It is large enough to hide the button whole.
        button = &CreateImage("Button", canvasRect, {100, 100, 200, 80}).GetGameObject();
        // Counts clicks that came the whole way through the event system, not just presses sent.
        button->AddComponent<engine::ui::Button>().OnClick().Add([this] { ++clicks; });
        cover = &CreateImage("Cover", canvasRect, {0, 0, 1080, 1920}).GetGameObject();
    }

    void Play(const std::string& text, int frames) {
        // Only the first call reads its text. Later ones pass "" and give the same script more
        // frames, so a test can change the scene halfway.
        if (!player)
            player = std::make_unique<ScriptPlayer>(
                ParseScript(text, "t.txt"), input, [](const std::string&) {}, "t.txt");
        for (int i = 0; i < frames && !app->QuitRequested(); ++i) {
            Step();
            player->AfterFrame();
        }
    }

    engine::GameObject* button = nullptr;
    engine::GameObject* cover = nullptr;
    std::unique_ptr<ScriptPlayer> player;
    int clicks = 0;
};

TEST_F(ScriptTapTest, ATapWaitsUntilNothingCoversItsObject) {
    // Well within the 10 s a tap may wait, so the script is still pending and has not failed.
    Play("tap Canvas/Button\n", 120);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(player->Finished());
    cover->SetActive(false);
    // Enough frames for the next try, the press and its release; exactly one click shows that the
    // earlier tries sent nothing.
    Play("", 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(player->Finished());
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(ScriptTapTest, ATapOfACoveredObjectTimesOutNamingTheCover) {
    engine::ScopedLogCapture log;
    // The first frame tries the tap and starts the 10 s, and the 600 after it let them run out, so
    // the last one makes the final try and fails.
    Play("tap Canvas/Button\n", 601);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 1);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error,
                      "t.txt:1: cannot tap Canvas/Button within 10 s: Canvas/Button is covered by Cover"));
}

TEST_F(ScriptTapTest, ATapWaitsForItsObjectToAppear) {
    button->SetActive(false);
    // With the cover gone, the inactive button is the only thing that holds the tap back.
    cover->SetActive(false);
    Play("tap Canvas/Button\n", 30);
    EXPECT_EQ(clicks, 0);
    button->SetActive(true);
    Play("", 5);
    EXPECT_EQ(clicks, 1);
}

// A banner that loads between a tap's aim and its press moves the button up: the press goes to where the
// button is then, not to the banner now under the old point.
TEST_F(ScriptTapTest, ATapIsAimedAgainWhenItsPressIsPlayed) {
    cover->SetActive(false);
    auto& rect = static_cast<engine::ui::RectTransform&>(button->GetTransform());
    Play("tap Canvas/Button\n", 1);  // aimed, the press on its way
    const engine::Vector2 aimed = rect.AnchoredPosition();
    // Takes the button's old rectangle and, being created later, lies on top there. A press at the
    // first point would click it.
    engine::GameObject& banner = CreateImage("Banner", canvasRect, {100, 100, 200, 80}).GetGameObject();
    int bannerClicks = 0;
    banner.AddComponent<engine::ui::Button>().OnClick().Add([&] { ++bannerClicks; });
    // Up by 300, more than the height of 80, so button and banner do not overlap and each point
    // belongs to one of them.
    rect.SetAnchoredPosition(aimed + engine::Vector2(0, 300));
    Play("", 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bannerClicks, 0);
    EXPECT_TRUE(player->Finished());
}

}  // namespace
