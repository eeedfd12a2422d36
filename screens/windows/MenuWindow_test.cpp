/*
 * Drives the main menu and the exit pop-ups through a real windows manager, with scripted keys and
 * stepped time in place of a player. The fixture registers the templates, and OpenMenu fills the
 * menu, opens it and steps past its animation. PressBack then feeds the Escape key, and the tests
 * read back window states, raised events and the analytics recorder. They cover the opening
 * events, labels and margins, the back key, quitting, the gift buttons and the tooltip. The last
 * two draw the menu to image files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tools/KeyTranslation.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "screens/windows/ExitGameWindow.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/localization/LocalizationText.h"
#include "ui/tooltips/KitTooltipDynamicData.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Windows {
namespace {

using Orvanta::UI::WindowLayersEnum;

// Bare windows that do nothing of their own; they merely occupy the Popup and Popover layers,
// which is what the menu's back-key check asks about.
class PlainPopup : public Orvanta::UI::BaseWindow {};
class PlainPopover : public Orvanta::UI::BaseWindow {};

// Records the exit pop-ups' reports in order.
class RecordingExitAnalytics : public IExitWindowAnalytics {
  public:
    void SendQuitAppWindowOpen() override { events.push_back("quit_app_popup_show"); }
    void SendQuitAppWindowAction(const std::string& action) override {
        events.push_back("quit_app_popup_action:" + action);
    }
    void SendExitGameWindowOpen() override { events.push_back("exit_game_popup_show"); }
    void SendExitGameWindowAction(const std::string& action) override {
        events.push_back("exit_game_popup_action:" + action);
    }
    // The tests compare the whole list, so a missing, doubled or misplaced report fails them.
    std::vector<std::string> events;
};

// The packaged English table, read from its source.
class MenuTexts : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    MenuTexts() {
        // Without the variable the table stays an empty object and lookups return the key itself,
        // so tests that expect English labels need it set.
        if (const char* source = std::getenv("QUINTAVO_SOURCE_DIR"))
            table =
                nlohmann::json::parse(std::ifstream(std::string(source) + "/resources/localization/en.json"));
    }
    std::string TranslateKey(std::string_view key, bool) override {
        auto found = table.find(std::string(key));
        return found != table.end() ? found->get<std::string>() : std::string(key);
    }

  private:
    nlohmann::json table = nlohmann::json::object();
};

class MenuWindowTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    MenuWindowTest() : scopedTexts(texts) {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        if (source)
            engine::Resources::SetRoot(std::string(source) + "/resources");
        // QuitApp switches off the current event system, so the scene needs one for the quit test
        // to observe.
        eventSystem = &engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        engine::Input::SetSource(input);
        config->AddWindow("MenuWindow", BuildMenuWindowTemplate());
        auto exitTemplate = BuildExitWindowTemplate();
        // The recorder is set on the template before registration, and the pop-ups opened from it
        // report there.
        exitTemplate->Inject(analytics);
        config->AddWindow("ExitWindow", exitTemplate);
        AddWindow<PlainPopup>("PlainPopup", WindowLayersEnum::Popup);
        AddWindow<PlainPopover>("PlainPopover", WindowLayersEnum::Popover);
    }

    // Fills the menu before opening it, the order the window expects, and returns it fully shown,
    // with its back-key check running. The daily card is initialized as locked.
    MenuWindow& OpenMenu(bool started = false) {
        MenuWindow* menu = manager->GetWindow<MenuWindow>();
        menu->Initialize({0, "", 5, 1}, 1, started);
        menu->InitDailyEntryPoint(false);
        Orvanta::Localizations::LocalizationText::TranslateAll();
        manager->Open(*menu);
        Steps(60);  // the whole opening
        return *menu;
    }

    // The locked-daily hint under the daily card's button, as the menu routing asks for it.
    static Orvanta::UI::Tooltips::KitTooltipDynamicData<Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent>
    DailyHint(const MenuWindow& menu) {
        // Opposite corners give the middle of the button: x values of 100 and 300 put the point at
        // 200. The point lies 12 units below the bottom edge, and the tooltip is asked to sit
        // lower still.
        const auto corners = menu.DailyEntryPointButtonRT()->GetWorldCorners();
        Orvanta::UI::Tooltips::KitTooltipDynamicData<Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent>
            data;
        data.WorldPoint = {(corners[0].x + corners[2].x) / 2, corners[0].y - 12};
        data.Position = Orvanta::UI::Tooltips::PreferredPosition::Lower;
        data.ContentInit = [](Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent& content) {
            content.SetText("Complete 3 more levels to open the daily puzzles");
        };
        return data;
    }

    ExitWindow* Exit() { return manager->GetCachedWindowByType<ExitWindow>(); }

    void PressBack() {
        // The menu polls the key on a tick, so the press has no effect until time is stepped.
        input->PressKey(engine::KeyCode::Escape);
        Steps(3);
    }

    std::shared_ptr<RecordingExitAnalytics> analytics = std::make_shared<RecordingExitAnalytics>();
    engine::ui::EventSystem* eventSystem = nullptr;
    // Must stay declared before scopedTexts: members are built in order of declaration, and the
    // scoped translator is constructed from this object.
    MenuTexts texts;
    Orvanta::Core::Tools::ScopedKeyTranslator scopedTexts;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
};

TEST_F(MenuWindowTest, OpenedIsRaisedOnceAfterTheWholeOpeningAndAgainOnEachOpening) {
    MenuWindow* menu = manager->GetWindow<MenuWindow>();
    int opened = 0;
    int started = 0;
    menu->OnOpened().Add([&] { ++opened; });
    menu->OnStartShowing().Add([&] { ++started; });
    menu->Initialize({0, "", 5, 1}, 1, false);
    manager->Open(*menu);
    EXPECT_EQ(started, 1);
    // At 0.55 s the play button has run 0.45 s of its 0.5 s, so its scale is still below 1 and
    // OnOpened has to wait. The next 0.1 s passes the end at 0.6 s.
    Step(0.55f);  // the play button still grows (0.1 s delay + 0.5 s)
    EXPECT_EQ(opened, 0);
    EXPECT_LT(menu->PlayButton()->GetTransform().LocalScale().x, 1.0f);
    Step(0.1f);
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(menu->PlayButton()->GetTransform().LocalScale().x, 1.0f);

    manager->Close(menu);
    Steps(60);
    manager->Open(*menu);
    Steps(60);
    // The handler was added once, so a count of two shows that the second opening raised the event
    // again, and raised it once.
    EXPECT_EQ(opened, 2);
}

TEST_F(MenuWindowTest, TheLabelsComeFromTheLevelAndTheMarginsFromTheDeviceClass) {
    struct Case {
        float density;
        int margin;
        bool started;
        const char* play;
    };
    // The same 1080 pixels are about 411 density-independent units at 2.625 and 1080 at 1.0, so
    // the first case gets the phone margin and the second the tablet one.
    for (const Case& c : {Case{2.625f, 75, false, "Play"}, Case{1.0f, 150, true, "Continue"}}) {
        app->GetPlatform().screen.density = c.density;  // 1080 pixels at density 1 is a tablet's short side
        MenuWindow* menu = manager->GetWindow<MenuWindow>();
        menu->Initialize({0, "", 5, 2}, 12, c.started);
        auto* layout = menu->GetGameObject().GetComponentInChildren<engine::ui::VerticalLayoutGroup>();
        EXPECT_EQ(layout->Padding().left, c.margin);
        EXPECT_EQ(layout->Padding().right, c.margin);
        auto texts = menu->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true);
        bool level = false;
        bool play = false;
        for (auto* text : texts) {
            // The labels are looked for among all the texts found, so the test does not depend on
            // where the template puts them.
            level |= text->GetText() == "Level 12";
            play |= text->GetText() == c.play;
        }
        EXPECT_TRUE(level);
        EXPECT_TRUE(play) << c.play;
    }
}

TEST_F(MenuWindowTest, TheBackKeyWaitsWhilePopUpsOrPopOversAreOpenAndWorksAgainAfterACancel) {
    OpenMenu();
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one initializer list.
    for (auto open : {+[](Orvanta::UI::WindowsManager& m) { m.Open<PlainPopup>(); },
                      +[](Orvanta::UI::WindowsManager& m) { m.Open<PlainPopover>(); }}) {
        open(*manager);
        Steps(30);
        manager->CloseAllPopUpsFast();
        // The pop-up's own back-key handling aside, the menu does not answer while it is open.
        open(*manager);
        Steps(30);
        PressBack();
        EXPECT_FALSE(manager->IsOpened<ExitWindow>());
        manager->CloseAllPopUpsFast();
        Steps(2);
    }

    PressBack();
    ASSERT_TRUE(manager->IsOpened<ExitWindow>());
    Steps(30);
    // The cancel button runs the callback that subscribes the menu again; the next press proves it
    // by opening the pop-up a second time.
    Exit()->CancelButton()->Press();
    Steps(30);
    EXPECT_FALSE(manager->IsOpened<ExitWindow>());

    PressBack();
    EXPECT_TRUE(manager->IsOpened<ExitWindow>());
    Steps(30);
    // The back key on the pop-up counts as "close" and gives the back key back to the menu below.
    PressBack();
    Steps(30);
    EXPECT_FALSE(manager->IsOpened<ExitWindow>());
    // Cancel is reported as "no" and the back key as "close", though both return the back key to
    // the menu.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"quit_app_popup_show", "quit_app_popup_action:no",
                                        "quit_app_popup_show", "quit_app_popup_action:close"}));
    PressBack();
    EXPECT_TRUE(manager->IsOpened<ExitWindow>());
}

TEST_F(MenuWindowTest, ACancelAfterTheMenuWentAwayDoesNotGiveItTheBackKey) {
    MenuWindow& menu = OpenMenu();
    PressBack();
    ASSERT_TRUE(manager->IsOpened<ExitWindow>());
    Steps(30);
    // The menu goes while its quit pop-up is still open, so the cancel callback runs when the menu
    // is no longer shown and must leave the back key alone.
    manager->CloseFast(&menu);
    Exit()->CancelButton()->Press();
    Steps(30);
    PressBack();
    EXPECT_FALSE(manager->IsOpened<ExitWindow>());
}

TEST_F(MenuWindowTest, EscapeAndYesSwitchInputOffAndEndTheAppWithExitCodeZero) {
    OpenMenu();
    PressBack();
    ASSERT_TRUE(manager->IsOpened<ExitWindow>());
    Steps(30);
    Exit()->ExitButton()->Press();
    // No step is needed here: the press itself reaches QuitApp, which disables the event system
    // and requests the quit.
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 0);
    EXPECT_FALSE(eventSystem->Enabled());
}

TEST_F(MenuWindowTest, TheGiftButtonsWaitHiddenForTheRoutingAndAMenuWithoutGoalsOpensAndAnimates) {
    MenuWindow& menu = OpenMenu();
    ASSERT_NE(menu.FreeGiftButton(), nullptr);
    ASSERT_NE(menu.BonusHintsButton(), nullptr);
    EXPECT_FALSE(menu.FreeGiftButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(menu.BonusHintsButton()->GetGameObject().ActiveSelf());
    ASSERT_NE(menu.DailyGoalsView(), nullptr);
    EXPECT_FALSE(menu.DailyGoalsView()->GetGameObject().ActiveSelf())
        << "without the goals service the card hides";
    ASSERT_NE(menu.ThemeEntryPointView(), nullptr);  // the theme card slides in with the other parts
    // Position zero and full alpha are the end values of the opening tweens, so these checks show
    // that the parts finished their animation even though the goals card is hidden.
    EXPECT_FLOAT_EQ(engine::ui::RequireRectTransform(*menu.ThemeEntryPointView()).AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(menu.ThemeEntryPointView()->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(menu.MainTopPanel()->CanvasGroup()->Alpha(), 1);
    EXPECT_FLOAT_EQ(menu.DailyEntryPoint()->GetTransform().LocalPosition().x, 0);
}

TEST_F(MenuWindowTest, TheExitGameWindowClosesAtOnceAndStillRunsItsCancel) {
    auto gameTemplate =
        Orvanta::UI::CreateWindowTemplate<ExitGameWindow>("ExitGameWindow", WindowLayersEnum::Popup);
    // This template is put together by hand, so it gets a bare panel to serve as its window
    // transform.
    gameTemplate->SetWindowTransform(
        &engine::ui::CreateUiObject("Panel", &engine::ui::RequireRectTransform(*gameTemplate)));
    config->AddWindow("ExitGameWindow", gameTemplate);
    ExitGameWindow* window = manager->GetWindow<ExitGameWindow>();
    window->Inject(analytics);
    int canceled = 0;
    window->Initialize([] {}, [&] { ++canceled; });
    manager->Open(*window);
    Steps(30);
    window->OnCloseButtonClicked();
    // Checked without stepping time, so a close that waited for an animation would fail here.
    EXPECT_FALSE(manager->IsOpened<ExitGameWindow>());
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"exit_game_popup_show", "exit_game_popup_action:close"}));
}

TEST_F(MenuWindowTest, TheTooltipIsMadeOnceUnderTheMenuAndATapOnItAsksForTheClickSound) {
    MenuWindow& menu = OpenMenu();
    int sounds = 0;
    menu.OnPlayClickSound().Add([&] { ++sounds; });
    // Hiding before the first show must neither fail nor create the tooltip.
    menu.HideTooltip();  // nothing to hide yet
    ASSERT_EQ(menu.Tooltip(), nullptr);

    menu.ShowTooltip(DailyHint(menu));
    Widgets::MenuTooltip* tooltip = menu.Tooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->GetTransform().Parent(), &menu.GetTransform());
    EXPECT_TRUE(tooltip->GetGameObject().ActiveSelf());
    menu.ShowTooltip(DailyHint(menu));
    // The same pointer after a second request shows that the copy was reused.
    EXPECT_EQ(menu.Tooltip(), tooltip);

    tooltip->CloseButton()->Press();
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(tooltip->GetGameObject().ActiveSelf());

    menu.ShowTooltip(DailyHint(menu));
    menu.HideTooltip();
    EXPECT_FALSE(tooltip->GetGameObject().ActiveSelf());
    // The count stays at one because hiding from code is not a tap and asks for no sound.
    EXPECT_EQ(sounds, 1);
}

// The menu drawn off screen after its opening, left in the build tree for a person to look at.
TEST_F(MenuWindowTest, TheOpenedMenuIsDrawnWithTheGamesArt) {
    // The fixture takes the resource root from this variable, so the picture would lack the game's
    // art without it.
    ASSERT_NE(std::getenv("QUINTAVO_SOURCE_DIR"), nullptr);
    // The host is made before the menu opens, so the opening already runs against the 1080 by 1920
    // surface that is drawn.
    engine::render::DesktopHost host(*app, false, engine::Vector2(1080, 1920));
    OpenMenu();
    host.Draw();
    std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
    const std::string path = std::string(QUINTAVO_SCREENS_RENDERS) + "/main_menu.png";
    host.SaveScreenshot(path);
    RecordProperty("screenshot", path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The locked-daily hint drawn over the opened menu, left beside the menu's render.
TEST_F(MenuWindowTest, TheLockedDailyHintIsDrawnBelowTheDailyCard) {
    ASSERT_NE(std::getenv("QUINTAVO_SOURCE_DIR"), nullptr);
    engine::render::DesktopHost host(*app, false, engine::Vector2(1080, 1920));
    MenuWindow& menu = OpenMenu();
    menu.ShowTooltip(DailyHint(menu));
    // One step lets the tooltip just requested take its place before the frame is drawn.
    Step();
    host.Draw();
    std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
    const std::string path = std::string(QUINTAVO_SCREENS_RENDERS) + "/main_menu_tooltip.png";
    host.SaveScreenshot(path);
    RecordProperty("screenshot", path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Client::Windows
