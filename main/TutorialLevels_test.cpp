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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/view/KeyboardRow.h"
#include "keyboard/view/KeyboardView.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "model/user/UserDataMasks.h"
#include "modules/PackagedContent.h"
#include "screens/windows/TutorialWindow.h"
#include "screens/windows/WinWindow.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "services/user/UserDataService.h"
#include "tutorials/data/TutorialDataService.h"
#include "tutorials/views/TutorialLetterButton.h"
#include "ui/localization/AppLocalization.h"
#include "ui/windows/WindowsManager.h"

namespace {

namespace pb = com::orvanta::quintavo;
using Client::UI::Tutorial::TutorialLetterButton;

// Every packaged tutorial level, played in its language on a fresh install by tapping only what the lesson
// points at: the start button, each key the finger shows, the hint button when asked. The keys answer only
// while guided and the hint works once, so the level is won only if the steps reach every letter.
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
    // The key the lesson makes touchable now, if any.
    static TutorialLetterButton* GuidedKey(Client::Windows::TutorialWindow& window) {
        for (const auto& row : window.KeyboardView()->KeyboardRowsForTutorial())
            for (const auto& key : row->LettersForTutorial())
                if (auto* tutorialKey = dynamic_cast<TutorialLetterButton*>(key.Get()))
                    if (auto* image = tutorialKey->GetGameObject().GetComponent<engine::ui::Image>();
                        image && image->RaycastTarget() && tutorialKey->GetGameObject().ActiveInHierarchy())
                        return tutorialKey;
        return nullptr;
    }

    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    engine::ScopedLogCapture log;
};

TEST_P(TutorialLevelsTest, TheLessonWinsTheLevelTappingOnlyWhatItPointsAt) {
    auto tutorial = Root().Resolve<Client::Tutorials::TutorialDataService>();
    auto user = Root().Resolve<Client::Scripts::DataManger::Services::UserDataService>();
    auto windows = Root().Resolve<Orvanta::UI::WindowsManager>();
    // A language with several keyboards plays on its first, as if the player had chosen it.
    const auto language = Orvanta::Localizations::AppLocalization::TryGetSupportedLanguage(GetParam());
    ASSERT_TRUE(language.has_value());
    const auto& offered = ClientMigration::Scripts::KeyboardData::LANGUAGES_KEYBOARD_TYPE_MAPPING();
    if (auto types = offered.find(*language); types != offered.end())
        (*user->UserData().mutable_keyboardtypes())[static_cast<int>(*language)] = types->second.front();
    auto load = tutorial->LoadTutorialLevelAsync();
    StepUntil([&] { return load.IsCompleted(); });
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    tutorial->OpenTutorialGameplay();

    std::string taps;
    for (int frame = 0; frame < 1200 && taps.size() < 400 && !windows->IsOpened<Client::Windows::WinWindow>();
         ++frame) {
        Step();
        auto* window = windows->GetCachedWindowByType<Client::Windows::TutorialWindow>();
        if (!window || !window->IsShowing())
            continue;
        if (auto* start = window->StartTutorialButton();
            start && start->GetGameObject().ActiveInHierarchy() && start->IsInteractable()) {
            Tap(*start);
            taps += "start ";
        } else if (TutorialLetterButton* key = GuidedKey(*window)) {
            Tap(key->GetPositionFrame());
            taps += std::string(1, static_cast<char>(key->Symbol())) + " ";
        } else if (auto* hint = window->BoosterButton();
                   hint && hint->IsInteractable() && hint->GetGameObject().ActiveInHierarchy()) {
            Tap(*hint);
            taps += "hint ";
        }
    }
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
