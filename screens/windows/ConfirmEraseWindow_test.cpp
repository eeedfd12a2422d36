/*
 * Drives the erase through the delete-account pop-up, with a recording analytics service and real
 * files in the data folder. The fixture opens the pop-up and lets it settle, and each test then
 * advances the game with Steps and looks at the recorded calls, the files, the preferences and the
 * quit request. Time matters here: the step counts are chosen to land before or after the
 * five-second delay.
 */
#include "screens/windows/ConfirmEraseWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/providers/DM.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/settings/testing/PopupFixture.h"
#include "screens/windows/DeleteAccountBottomPopupTemplate.h"
#include "screens/windows/SettingsWindow.h"
#include "screens/windows/SettingsWindowTemplate.h"

namespace Client::Windows {
namespace {

namespace fs = std::filesystem;
using Scripts::Game::DeleteAccountBottomPopup;

// Both methods write to one list, so a test can check the order of the calls as well as their
// presence.
class RecordingEraseAnalytics : public IEraseDataAnalytics {
  public:
    void SendResetProgress() override { calls.push_back("user_data_erase"); }
    void ForgetMe() override {
        // The call is recorded before the throw, so a failing run still shows that the step was
        // reached.
        calls.push_back("forget_me");
        if (failForget)
            throw std::runtime_error("the platforms are unreachable");
    }
    std::vector<std::string> calls;
    bool failForget = false;
};

// The delete-account pop-up over the App's own temporary data folder, holding a saved file and a preference.
class ConfirmEraseWindowTest : public Scripts::Game::testing::PopupFixture {
  protected:
    // The templates are registered before the pop-up is opened, since the manager opens windows
    // from this configuration. The event system is created here too, because EraseAll disables the
    // current one and the tests read its state.
    ConfirmEraseWindowTest() {
        config->AddWindow("DeleteAccountBottomPopup", popupTemplate);
        config->AddWindow("SettingsWindow", BuildSettingsWindowTemplate());
        eventSystem = &engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        dataFolder = Orvanta::Core::DataManager::DM::PersistentPath();
        fs::create_directories(fs::path(dataFolder) / "LocalContainer/cache/user");
        std::ofstream(fs::path(dataFolder) / "LocalContainer/cache/user/cached_user.bin") << "user";
        engine::PlayerPrefs::SetInt("ccc", 40);
        // Saving puts the preference in the store on disk, so the erase has both a stored value
        // and a cached file to remove.
        engine::PlayerPrefs::Save();

        popup = manager->Open<DeleteAccountBottomPopup>();
        popup->Inject(analytics);
        Steps(30);
    }

    bool SavedFileExists() const {
        return fs::exists(fs::path(dataFolder) / "LocalContainer/cache/user/cached_user.bin");
    }
    engine::ui::Text& TextAt(std::string_view path) const {
        return *popup->GetTransform().Find(path)->GetComponent<engine::ui::Text>();
    }

    // Member initializers run before the constructor's body, so the template and the analytics
    // recorder exist by the time the body uses them.
    std::shared_ptr<DeleteAccountBottomPopup> popupTemplate =
        Scripts::Game::CreateDeleteAccountBottomPopupTemplate();
    std::shared_ptr<RecordingEraseAnalytics> analytics = std::make_shared<RecordingEraseAnalytics>();
    engine::ui::EventSystem* eventSystem = nullptr;
    std::string dataFolder;
    DeleteAccountBottomPopup* popup = nullptr;
};

TEST_F(ConfirmEraseWindowTest, TheFirstDeleteOnlyAsksAgain) {
    translator.texts = {{"delete_data_confirm_title", "Delete everything?"},
                        {"delete_data_confirm_text", "This cannot be undone."}};
    ButtonAt(*popup, "AboveBanner/Panel/DeleteButton").Press();

    EXPECT_EQ(TextAt("AboveBanner/Panel/Title").GetText(), "Delete everything?");
    EXPECT_EQ(TextAt("AboveBanner/Panel/Description").GetText(), "This cannot be undone.");
    EXPECT_FALSE(ButtonAt(*popup, "AboveBanner/Panel/DeleteButton").GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->ConfirmDeleteButton().GetGameObject().ActiveSelf());
    // 400 steps of 0.05 s make 20 seconds, four times the erase delay: a reset started by the
    // first press would have shown by now.
    Steps(400, 0.05f);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_TRUE(SavedFileExists());
    EXPECT_FALSE(app->QuitRequested());
}

TEST_F(ConfirmEraseWindowTest, EraseReportsFreezesInputThenErasesAndQuits) {
    popup->EraseAll();
    // The report is sent inside EraseAll itself, before any step of the game loop; the platforms
    // are told to forget the player only after the delay.
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"user_data_erase"});
    EXPECT_FALSE(eventSystem->Enabled()) << "nothing on screen responds any more";

    // 49 steps of 0.1 s reach 4.9 seconds, just short of the delay.
    Steps(49, 0.1f);
    EXPECT_TRUE(SavedFileExists()) << "nothing is erased during the first five seconds";
    EXPECT_EQ(analytics->calls.size(), 1u);

    // Five more steps reach 5.4 seconds, which leaves room for the two frames that ResetAsync also
    // waits.
    Steps(5, 0.1f);
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"user_data_erase", "forget_me"}));
    // The folder stays, holding only the emptied preferences store, saved after the files went.
    EXPECT_FALSE(SavedPrefs().HasKey("ccc"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        left.push_back(entry.path().filename().string());
    // The whole listing is compared, so a leftover file or subfolder fails the test too.
    EXPECT_EQ(left, std::vector<std::string>{std::string(engine::PrefsStore::kFileName)});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ccc"));
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(ConfirmEraseWindowTest, AFailingStepIsLoggedAndTheRestStillRuns) {
    engine::ScopedLogCapture log;
    analytics->failForget = true;
    popup->EraseAll();
    // Six seconds cover the delay and the frames after it. The throw comes from the first step of
    // the reset, so all the later ones are put to the test.
    Steps(60, 0.1f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "the platforms are unreachable"));
    EXPECT_FALSE(SavedFileExists());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ccc"));
    EXPECT_TRUE(app->QuitRequested());
}

TEST_F(ConfirmEraseWindowTest, ItsOwnCloseGoesBackToTheSettingsWithoutTheirCloseAction) {
    // The pop-up opened by the fixture is closed first, so that this one can take the place of the
    // settings window.
    manager->CloseAllPopUpsFast();
    Steps(60);
    int settingsClosed = 0;
    SettingsWindow* settings = manager->Open<SettingsWindow>();
    settings->Initialize([&] { ++settingsClosed; });
    Steps(30);
    popup = manager->Replace<DeleteAccountBottomPopup>(settings);
    Steps(30);

    popup->OnCloseButtonClicked();
    Steps(30);
    // The window is fetched from the manager again instead of reusing the pointer from before the
    // replacement.
    settings = manager->GetWindow<SettingsWindow>();
    EXPECT_TRUE(manager->IsOpened<SettingsWindow>());
    EXPECT_FALSE(manager->IsOpened<DeleteAccountBottomPopup>());
    settings->Close();
    Steps(60);
    // The callback given to the first opening stays unused through the replacement, the return and
    // the final Close of the settings.
    EXPECT_EQ(settingsClosed, 0);
    EXPECT_TRUE(analytics->calls.empty()) << "nothing is erased";
}

}  // namespace
}  // namespace Client::Windows
