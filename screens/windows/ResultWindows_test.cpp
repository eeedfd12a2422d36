/*
 * Opens the win and lose windows from their code-built templates and checks what a player would
 * see: texts, scroll position, picture cut, flags and currency counters. Each fixture registers
 * its template under the window's name, a test opens the window through the manager with a
 * callback that fills it, and Steps then runs frames, about 60 to a second, before anything is
 * read. Layout and animation move only with those frames, so a check placed before its Steps call
 * would read an earlier state. Tests that open several windows in a loop close one and run more
 * frames before opening the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DesktopHost.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/Utf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/ResultWindowTemplates.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using GameLifecycle::Data::WinArgs;

// Takes 0 to 7 clues: the count indexes the table directly, so a larger one would read past its
// end. The clues come in table order, so SampleLevel(2) holds ice and summit.
com::orvanta::quintavo::ThemeLevel SampleLevel(int clues) {
    const std::pair<const char*, const char*> words[] = {
        {"Frozen water", "ice"},
        {"The highest point of a mountain", "summit"},
        {"Climbers carry it to breathe up high", "oxygen"},
        {"A mountain country between India and China", "Nepal"},
        {"A large mass of slowly moving ice", "glacier"},
        {"A guide and porter of the high Himalaya", "Sherpa"},
        {"The camp at the foot of a climb", "base"},
    };
    com::orvanta::quintavo::ThemeLevel level;
    // Names the solution twice, once in capitals and once in lower case before an apostrophe, so a
    // rendered win screen has both spellings to highlight.
    level.set_phrase(
        "Mount Everest grows by about four millimetres every year, pushed up as the Indian plate "
        "slides under Asia. Climbers reach mount everest's top mostly in May.");
    level.set_solution("Mount Everest");
    for (int i = 0; i < clues; ++i) {
        auto* word = level.add_words();
        word->set_question(words[i].first);
        word->set_word(words[i].second);
    }
    return level;
}

class WinWindowTest : public testing::ScreensFixture {
  protected:
    WinWindowTest() { config->AddWindow("WinWindow", BuildWinWindowTemplate()); }

    // The callback runs Construct before Initialize. It passes on hints as they stand at that
    // moment, so a test that needs a hint manager must fill the field before calling Open. The
    // three frames give the layout time to settle before sizes are read.
    WinWindow* Open(WinArgs args) {
        window = manager->Open<WinWindow>([&](WinWindow& w) {
            w.Construct(audio, hints);
            w.Initialize(args);
        });
        Steps(3);
        return window;
    }
    // Without a picture the texture field keeps its default, which gives a win screen whose fact
    // is text alone.
    static WinArgs Args(int clues, bool tutorial = false, bool picture = false) {
        WinArgs args;
        args.Level = SampleLevel(clues);
        args.IsTutorial = tutorial;
        if (picture)
            args.FactImageTexture = engine::render::SpriteLibrary::Load("fact_sample")->GetTexture();
        return args;
    }
    std::string Switch() const { return window->SwitchText()->GetText(); }
    // The vertical scale tells which way the triangle points: 1 as drawn, -1 turned upside down.
    float Arrow() const { return window->Triangle()->GetTransform().LocalScale().y; }

    // Empty unless a test fills it, so most of the tests here open the window with a null hint
    // manager.
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints;
    WinWindow* window = nullptr;
};

TEST(WinWindowTextTest, TheSolutionIsHighlightedInItsOwnCaseAndContentMarkupShowsAsWritten) {
    struct Case {
        const char* text;
        const char* solution;
        const char* expected;
    };
    // Every match is replaced by the solution's own spelling, so AMAZON and amazon both come out
    // as Amazon. The Cyrillic row needs case folding beyond ASCII. An empty solution must return
    // the text untouched.
    const Case cases[] = {
        {"The amazon river is long.", "Amazon", "The <b><color=#1D3A62>Amazon</color></b> river is long."},
        {"AMAZON and amazon", "Amazon",
         "<b><color=#1D3A62>Amazon</color></b> and <b><color=#1D3A62>Amazon</color></b>"},
        {"Nothing here matches.", "Amazon", "Nothing here matches."},
        {"Kept as it is.", "", "Kept as it is."},
        {"", "Amazon", ""},
        {"Москва — столица. москва большая.", "Москва",
         "<b><color=#1D3A62>Москва</color></b> — столица. <b><color=#1D3A62>Москва</color></b> большая."},
        {"a.b and axb", "a.b", "<b><color=#1D3A62>a.b</color></b> and axb"},  // the solution is literal
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinWindow::GetLevelTextWithBoldPhrase(c.text, c.solution), c.expected) << c.text;

    // Content holding markup shows its characters; only the highlight is styled.
    const std::string shown =
        WinWindow::GetLevelTextWithBoldPhrase("<b>Bold</b> claims about <i>Rome", "rome");
    // The parser plays the part of the label here: the tags inside the content must survive as
    // characters, while the tags added for the highlight must vanish from them.
    const ui::ParsedText parsed = ui::ParseRichText(shown, true);
    EXPECT_EQ(parsed.characters, u"<b>Bold</b> claims about <i>rome");
    // Demands bold exactly where the run is the solution, so it also fails if the highlight shares
    // a run with neighbouring text or if the content's own tag makes anything bold.
    for (const ui::TextRun& run : parsed.runs)
        EXPECT_EQ(run.style.bold, run.text == u"rome") << engine::ToUtf8(run.text);
    // Here the solution itself reads like a colour tag. It must show as characters, and the y
    // after it must carry no colour, neither from that text nor from a highlight left open.
    const ui::ParsedText styled = ui::ParseRichText(
        WinWindow::GetLevelTextWithBoldPhrase("x <color=#FF0000>y", "<color=#FF0000>"), true);
    EXPECT_EQ(styled.characters, u"x <color=#FF0000>y");
    EXPECT_EQ(styled.runs.back().text, u"y");
    EXPECT_FALSE(styled.runs.back().style.color.has_value());
}

// The won level is behind the win screen: the back key leaves it up, taking input, never a blank screen.
TEST_F(WinWindowTest, TheBackKeyLeavesTheWinScreenUp) {
    // The test keeps its own pointer to the source, since the key press is fed in after the window
    // has opened.
    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetSource(input);
    Open(Args(2));
    Steps(60);
    input->PressKey(engine::KeyCode::Escape);
    Steps(60);
    EXPECT_TRUE(manager->IsOpened<WinWindow>());
    EXPECT_TRUE(window->IsShowing());
}

// Two clues without a picture fit the viewport, so the scroll is off and the switch, having
// nowhere to lead, is hidden.
TEST_F(WinWindowTest, AShortClueListNeedsNeitherScrollNorSwitch) {
    Open(Args(2));
    EXPECT_EQ(window->AnswerViews().size(), 2u);
    EXPECT_FALSE(window->Scroll()->Enabled());
    EXPECT_FALSE(window->ScrollSwitchButton()->GetGameObject().ActiveSelf());
}

TEST_F(WinWindowTest, TheSwitchNamesThePartItScrollsToBothWays) {
    LoadEnglish();
    // Seven clues and a picture make the column taller than the viewport, without which there
    // would be no switch to press.
    Open(Args(7, false, true));
    ASSERT_TRUE(window->Scroll()->Enabled());
    ASSERT_TRUE(window->ScrollSwitchButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->IsOnTop());
    // The label names the destination, not the part in view: at the top it offers the clues, at
    // the bottom the fact.
    EXPECT_EQ(Switch(), "Clues and answers");
    EXPECT_FLOAT_EQ(Arrow(), 1);

    window->ScrollSwitchButton()->OnClick().Invoke();  // down to the clues
    Steps(25);
    // The normalized position runs from 1 at the top to 0 at the bottom. The scroll is animated,
    // hence the 25 frames, a little over 0.4 s, before it is compared.
    EXPECT_NEAR(window->Scroll()->VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_FALSE(window->IsOnTop());
    EXPECT_EQ(Switch(), "Interesting fact");
    EXPECT_FLOAT_EQ(Arrow(), -1);

    window->ScrollSwitchButton()->OnClick().Invoke();  // back up to the fact
    Steps(25);
    EXPECT_NEAR(window->Scroll()->VerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_TRUE(window->IsOnTop());
    EXPECT_EQ(Switch(), "Clues and answers");
    EXPECT_FLOAT_EQ(Arrow(), 1);
}

TEST_F(WinWindowTest, TheFactPictureKeepsItsAspectThroughItsMinimumHeight) {
    Open(Args(3, false, true));
    ui::LayoutElement* fact = window->FactObject();
    ASSERT_TRUE(fact->GetGameObject().ActiveSelf());
    const float width = fact->GetGameObject().GetComponent<ui::RectTransform>()->GetRect().width;
    ASSERT_GT(width, 0);
    // Height follows from width by the picture's proportions: a card 800 wide asks for 800 * 500 /
    // 1000 = 400.
    EXPECT_FLOAT_EQ(fact->MinHeight(), width * 500 / 1000);  // the sample picture is 1000 x 500
}

// On phone shapes from 9:16 to 9:20 the whole fact shows without scrolling: a square picture gives up height
// to the room left, cut evenly above and below so that it keeps its proportions.
TEST_F(WinWindowTest, TheWholeFactShowsWithoutScrollingOnEveryPhoneShape) {
    LoadEnglish();
    for (const engine::Vector2 pixels : {engine::Vector2{1080, 1920}, {1080, 2160}, {1080, 2400}}) {
        const std::string shape = std::to_string(static_cast<int>(pixels.y));
        SCOPED_TRACE(shape);
        // Made before the window opens, so that the layout is computed for this screen size, and
        // scoped to the loop body, so that each shape gets a host of its own.
        engine::render::DesktopHost host(*app, false, pixels);
        WinArgs args = Args(5);
        // The texture states its size as 1000 x 1000, which makes the picture square and as tall
        // as it is wide unless it gives up height.
        args.FactImageTexture = std::make_shared<ui::Texture>("fact_sample", 1000, 1000);
        Open(args);
        Steps(3);
        const auto& picture = *window->FactObject()->GetGameObject().GetComponent<ui::RectTransform>();
        // Corner 0 is the bottom left and corner 1 the top left, so the two comparisons below
        // check the card's lower and upper edges, with half a unit allowed for rounding.
        const auto card =
            picture.GetTransform().Parent()->GetComponent<ui::RectTransform>()->GetWorldCorners();
        const auto viewport = window->Scroll()->Viewport()->GetWorldCorners();
        EXPECT_GE(card[0].y, viewport[0].y - 0.5f) << "the fact card ends inside the viewport";
        EXPECT_LE(card[1].y, viewport[1].y + 0.5f);
        const float width = picture.GetRect().width;
        const float height = window->FactObject()->MinHeight();
        EXPECT_GT(height, 0.3f * width) << "the picture stays a picture";
        EXPECT_LE(height, width + 0.01f);
        // The part of the texture shown must match the shape of the frame. At 800 wide and 600
        // high the rect has a height of 0.75 and starts at 0.125, which leaves an eighth cut off
        // at either end.
        const engine::Rect uv = window->FactImage()->UvRect();
        EXPECT_NEAR(uv.height, height / width, 1e-3) << "cut, not squeezed";
        EXPECT_NEAR(uv.y, (1 - uv.height) / 2, 1e-3);
        host.Draw();
        std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
        host.SaveScreenshot(std::string(QUINTAVO_SCREENS_RENDERS) + "/win_fact_" + shape + ".png");
        // Forty frames, about 0.67 s, outlast the half second a hidden window waits before it is
        // destroyed, so the next shape starts without this one.
        manager->CloseFast(window);
        Steps(40);
    }
}

TEST_F(WinWindowTest, TheButtonHintShowsOnlyOnTheTutorialLevel) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "ordinary level");
        Open(Args(2, tutorial));
        ui::Image* shadow = window->TutorialShadow();
        bool everShown = false;
        // Looks at the shadow on every frame, because it is on for only part of the time and a
        // single look at the end could miss it. The 30 further frames bring the total to 2 s.
        for (int frame = 0; frame < 90; ++frame) {  // 1.5 s: the wait of 1 s and part of the pulse
            Step();
            everShown = everShown || shadow->GetGameObject().ActiveSelf();
        }
        EXPECT_EQ(everShown, tutorial);
        Steps(30);
        EXPECT_FALSE(shadow->GetGameObject().ActiveSelf()) << "hidden when the pulse ends";
        manager->CloseFast(window);
        Steps(40);
    }
}

TEST_F(WinWindowTest, HidingPutsTheFlagsAwayUpdatesTheHintsAndRestoresTheContinueButton) {
    hints = std::make_shared<Currencies::DefaultHintCurrencyManager>(
        std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
    // The second Set changes the amount but not the visible value, which stays at 3 until the
    // window's hide brings it to 5.
    hints->Data().Set(3);
    hints->Data().Set(5, false);  // an award not shown yet
    Open(Args(2));
    int opened = 0;
    window->OnOpenedWindow.Add([&] { ++opened; });
    Steps(60);  // the flags settle within 0.5 + 0.1 x 4 s
    auto* flag = window->GetGameObject().GetComponentInChildren<Animations::FlagsAnimation>();
    ASSERT_NE(flag, nullptr);
    // The positions are matched to the flags by index: entry 0 belongs to the first canvas group
    // found under the animation. If the two orders parted, the check below would compare different
    // flags.
    const auto& places = flag->OriginalPositions();
    ASSERT_FALSE(places.empty());
    auto* first = flag->GetGameObject().GetComponentsInChildren<ui::CanvasGroup>().front();
    EXPECT_EQ(first->GetGameObject().GetComponent<ui::RectTransform>()->AnchoredPosition().y, places[0].y);
    EXPECT_FLOAT_EQ(first->Alpha(), 1);

    // Stretches the frame by hand, keeping its width, so that the last check can tell that hiding
    // put the height back.
    window->ContinueButtonFrame()->SetSizeDelta({window->ContinueButtonFrame()->SizeDelta().x, 260});
    EXPECT_EQ(hints->Data().GetVisibleValue(), 3);
    window->ContinueButton()->OnClick().Invoke();
    manager->Close(window);
    Step();
    EXPECT_EQ(hints->Data().GetVisibleValue(), 5) << "brought up to date as the hide starts";
    // Ten frames are about 0.17 s, well short of the destruction, so the flag and the frame can
    // still be read through their pointers.
    Steps(10);  // the window is destroyed half a second after it has hidden
    EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "the flags are put away";
    EXPECT_EQ(window->ContinueButtonFrame()->SizeDelta().y, WinWindow::CONTINUE_BUTTON_HEIGHT);
}

TEST_F(WinWindowTest, TheWinScreenOfASampleLevel) {
    LoadEnglish();
    Open(Args(5, false, true));
    // A full second lets the flags, which need up to 0.9 s, come to rest before the picture is
    // taken.
    Steps(60);
    Render("win_window");
}

class LoseWindowTest : public testing::ScreensFixture {
  protected:
    LoseWindowTest() { config->AddWindow("LoseWindow", BuildLoseWindowTemplate()); }
};

TEST_F(LoseWindowTest, TheRestartButtonShowsOnlyWhenTheLevelCanBeRestarted) {
    for (bool canRestart : {true, false}) {
        auto* window = manager->Open<LoseWindow>([&](LoseWindow& w) { w.Initialize(canRestart); });
        Steps(25);
        // Asks for the state in the hierarchy, so a button whose parent is switched off counts as
        // hidden too.
        EXPECT_EQ(window->RestartButton()->GetGameObject().ActiveInHierarchy(), canRestart);
        EXPECT_TRUE(window->MenuButton()->GetGameObject().ActiveInHierarchy());
        window->Close();
        Steps(60);
    }
}

TEST_F(LoseWindowTest, TheCurrenciesFollowTheCoinsWhileShownAndCloseIsReportedAtItsEnd) {
    auto coins = std::make_shared<Orvanta::Core::Coins::CoinCurrencyManager>();
    coins->Data().Set(40);
    auto* window = manager->Open<LoseWindow>([&](LoseWindow& w) {
        // The panel gets its coin manager before Initialize, so the amount already set, 40, is
        // there once the window has opened.
        w.Currencies()->Coins()->Construct(coins);
        w.Initialize(true);
    });
    Steps(25);
    ui::Text* coinText = window->Currencies()->Coins()->ValueText();
    EXPECT_EQ(coinText->GetText(), "40");
    // No frame runs between the change and the check: the text follows the manager at once, and
    // 1500 is shortened to 1.5K.
    coins->Data().Set(1500);
    EXPECT_EQ(coinText->GetText(), "1.5K");

    int closed = 0;
    window->OnClose.Add([&] { ++closed; });
    window->Close();
    // Close only starts the hide, so the event must not have fired yet. It comes once, after the
    // animation.
    EXPECT_EQ(closed, 0);
    Steps(35);  // the slide, and the layer's shadow fading out
    EXPECT_EQ(closed, 1);
    coins->Data().Set(7);
    EXPECT_EQ(coinText->GetText(), "1.5K") << "a hidden panel is left alone";
}

TEST_F(LoseWindowTest, TheLosePopUp) {
    LoadEnglish();
    auto coins = std::make_shared<Orvanta::Core::Coins::CoinCurrencyManager>();
    coins->Data().Set(1250);
    manager->Open<LoseWindow>([&](LoseWindow& w) {
        // The amount is set before the window opens, so the rendered panel has a number to show.
        w.Currencies()->Coins()->Construct(coins);
        w.Initialize(true);
    });
    Steps(25);
    Render("lose_window");
}

}  // namespace
}  // namespace Client::Windows
