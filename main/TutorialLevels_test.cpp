#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/ClientLifetimeScope.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/testing/RestartFixture.h"
#include "engine/ui/RectTransformUtility.h"
#include "keyboard/data/KeyboardData.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "main/testing/PlayLesson.h"
#include "model/user/UserDataMasks.h"
#include "modules/PackagedContent.h"
#include "screens/windows/TutorialWindow.h"
#include "screens/windows/WinWindow.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "services/keyboard/SetKeyboardTypePopup.h"
#include "services/user/UserDataService.h"
#include "ui/localization/AppLocalization.h"
#include "ui/windows/WindowsManager.h"

namespace {

namespace pb = com::orvanta::quintavo;

// Every packaged tutorial level, played in its language on a fresh install, whose first start opens it, by
// tapping only what the lesson points at: the start button, each key the finger shows, the hint button when
// asked. The keys answer only while guided and the hint works once, so the level is won only if the steps
// reach every letter.
class TutorialLevelsTest : public engine::testing::RestartFixture,
                           public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        app->GetPlatform().device.locale = GetParam();
        app->GetPlatform().device.language = engine::SystemLanguageOfLocale(GetParam());
        Client::UsePackagedFolders(CommandLine::DefaultResourcesFolder());
        // The daily puzzles stay locked, so no welcome pop-up covers the screens.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues({{"levelsCountForDaily", "10"}});
        Client::RegisterPackagedContent();
        Modules::ApplyPackagedSettings();
        AddStartScene(app->Scenes());
        app->Scenes().LoadScene(0);
        engine::Input::SetSource(input);
        Steps(200);
        ASSERT_TRUE(log->Contains(engine::LogLevel::Info, "Start-up complete"));
    }
    void TearDown() override { engine::Input::SetSource(nullptr); }

    engine::di::IObjectResolver& Root() {
        return app->Scenes().FindObjectOfType<Client::ClientLifetimeScope>()->Container();
    }
    void Tap(engine::Vector3 world) {
        input->Tap(engine::ui::RectTransformUtility::WorldToScreenPoint(world));
        // A player's pace: what a tap starts has ended before the next.
        Steps(30);
    }
    void Tap(const engine::Component& component) {
        const auto corners = engine::ui::RequireRectTransform(component).GetWorldCorners();
        Tap((corners[0] + corners[2]) * 0.5f);
    }

    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    engine::ScopedLogCapture log;
};

TEST_P(TutorialLevelsTest, TheLessonWinsTheLevelTappingOnlyWhatItPointsAt) {
    auto user = Root().Resolve<Client::Scripts::DataManger::Services::UserDataService>();
    auto windows = Root().Resolve<Orvanta::UI::WindowsManager>();
    ASSERT_TRUE(windows->IsOpened<Client::Windows::TutorialWindow>()) << "a fresh install opens the lesson";
    // A language with several keyboards asks for one before the lesson: the player takes the first offered.
    const auto language = Orvanta::Localizations::AppLocalization::TryGetSupportedLanguage(GetParam());
    ASSERT_TRUE(language.has_value());
    const auto& offered = ClientMigration::Scripts::KeyboardData::LANGUAGES_KEYBOARD_TYPE_MAPPING();
    const auto types = offered.find(*language);
    Steps(60);
    if (types != offered.end()) {
        auto* choice = windows->GetCachedWindowByType<Client::Scripts::Game::SetKeyboardTypePopup>();
        ASSERT_TRUE(choice && windows->IsOpened<Client::Scripts::Game::SetKeyboardTypePopup>())
            << "the keyboard choice comes first";
        ASSERT_FALSE(choice->Rows().empty());
        Tap(*choice->Rows().front());
        Tap(choice->AcceptButton());
        Steps(60);
        EXPECT_FALSE(windows->IsOpened<Client::Scripts::Game::SetKeyboardTypePopup>());
        EXPECT_EQ(user->UserData().keyboardtypes().at(static_cast<int>(*language)), types->second.front());
    } else {
        EXPECT_FALSE(windows->IsOpened<Client::Scripts::Game::SetKeyboardTypePopup>());
    }

    const std::string taps = Client::testing::PlayLesson(
        *windows, [this] { Step(); }, [this](engine::Vector3 point) { Tap(point); });
    EXPECT_TRUE(windows->IsOpened<Client::Windows::WinWindow>()) << "taps: " << taps;
    EXPECT_TRUE(pb::IsTutorialCompleted(user->UserData()));
    for (const auto& entry : log->Entries())
        EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
}

INSTANTIATE_TEST_SUITE_P(PackagedLanguages, TutorialLevelsTest,
                         ::testing::Values("en", "de", "es", "fr", "id", "it", "ms", "pl", "pt", "ru", "sv",
                                           "tr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
