#include "screens/alerts/AlertPopupsBehaviorService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "engine/ui/Text.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/PopupTemplates.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/AlertTemplates.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace Client::Scripts::Services {
namespace {

using Orvanta::UI::WindowLayersEnum;
using sdks::firebase::LoggedEvent;

// Shows which key a text was translated from.
class KeyNamingTranslator final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    // The flag is ignored, so "connection_text" gives "text of connection_text" whatever its
    // value.
    std::string TranslateKey(std::string_view key, bool) override { return "text of " + std::string(key); }
};

class AlertPopupsBehaviorServiceTest : public Client::testing::ScreensFixture {
  protected:
    AlertPopupsBehaviorServiceTest() {
        // Members are built before this body runs, so the service exists before its templates do;
        // they have to be in place by the first Show call.
        config->AddWindow("NoInternetConnectionWindow", Windows::BuildNoInternetConnectionWindowTemplate());
        config->AddWindow("NoVideoAvailableWindow", Windows::BuildNoVideoAvailableWindowTemplate());
        config->AddWindow("LoadingLevelPopup", Game::BuildLoadingLevelPopupTemplate());
    }

    // Looked up afresh on each call, since a closed alert is destroyed and a pointer kept from an
    // earlier one would dangle.
    Windows::NoInternetConnectionWindow* NoInternet() const {
        return manager->GetCachedWindowByType<Windows::NoInternetConnectionWindow>();
    }
    // Only a label whose whole text equals the given one counts; a partial match does not.
    static bool ShowsText(const engine::Component& window, const std::string& text) {
        for (const auto* label : window.GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
            if (label->GetText() == text)
                return true;
        return false;
    }
    static const std::vector<LoggedEvent>& Analytics() {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }

    KeyNamingTranslator translator;
    // Declared after the translator it refers to, so it is destroyed first and never outlives it.
    Orvanta::Core::Tools::ScopedKeyTranslator installed{translator};
    // The manager pointer is wrapped with an empty owner, so the service shares it without ever
    // deleting it. The base fixture must have set the pointer by now, as its value is copied here.
    AlertPopupsBehaviorService service{
        std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
        std::make_shared<Client::Analytics::WindowsAnalyticsService>()};
};

TEST_F(AlertPopupsBehaviorServiceTest, TheNoInternetAlertTakesItsTextAndItsReportedPlaceFromThePlace) {
    struct Case {
        NoInternetPlace place;
        std::string key;
        std::string placement;
    };
    // Text and placement vary independently: the first three rows share one text but report three
    // placements, and CantGetReward has the hint text yet reports "unknown". The cast number
    // expects the same result as Default.
    const Case cases[] = {
        {NoInternetPlace::StartLevel, "no_connection_levels_text", "main"},
        {NoInternetPlace::WinWindow, "no_connection_levels_text", "fact"},
        {NoInternetPlace::StartDaily, "no_connection_levels_text", "calendar"},
        {NoInternetPlace::Hint, "no_connection_hint_text", "hint"},
        {NoInternetPlace::CantGetReward, "no_connection_hint_text", "unknown"},
        {NoInternetPlace::ChangeLanguage, "no_connection_language_text", "settings"},
        {NoInternetPlace::DeleteAccount, "no_connection_delete_text", "settings"},
        {NoInternetPlace::Main, "connection_text", "main"},
        {NoInternetPlace::Default, "connection_text", "unknown"},
        {static_cast<NoInternetPlace>(13), "connection_text", "unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " for " + c.placement);
        // The log keeps growing through the loop, so each row counts from its own start: the third
        // row begins two events later than the first and must add exactly one.
        const size_t reported = Analytics().size();
        service.ShowNoInternet(c.place);
        ASSERT_NE(NoInternet(), nullptr);
        EXPECT_TRUE(ShowsText(*NoInternet(), "text of " + c.key));
        EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), NoInternet());
        ASSERT_EQ(Analytics().size(), reported + 1);
        EXPECT_EQ(Analytics().back(), (LoggedEvent{"no_connection_show",
                                                   {{"reason", "no_internet"}, {"placement", c.placement}}}));
        manager->CloseAllPopUpsFast();
        Steps(40);  // the closed alert is destroyed, so the next one is a fresh copy
    }
}

TEST_F(AlertPopupsBehaviorServiceTest, TryAgainCallsTheActionOnceAndWithoutOneTheAlertStillWorks) {
    int retries = 0;
    service.ShowNoInternet(NoInternetPlace::Hint, [&] { ++retries; });
    Steps(25);
    Windows::NoInternetConnectionWindow* window = NoInternet();
    window->TryAgainButton()->OnClick().Invoke();
    // Raised on the window's event and not through the button, so a button that merely stops
    // responding would not be enough to keep the count at 1. No step runs between the presses, so
    // the saved pointer is still valid.
    window->OnTryAgainClick.Invoke();  // a second press, raised while the alert is still closing
    EXPECT_EQ(retries, 1);
    Steps(60);

    service.ShowNoInternet(NoInternetPlace::Hint);
    Steps(25);
    ASSERT_NE(NoInternet(), nullptr);
    NoInternet()->TryAgainButton()->OnClick().Invoke();
    Steps(25);
    EXPECT_FALSE(manager->IsOpened<Windows::NoInternetConnectionWindow>()) << "try again still closes it";
    // Still 1, so the first alert's action was not carried over to the alert shown without one.
    EXPECT_EQ(retries, 1);
}

TEST_F(AlertPopupsBehaviorServiceTest, TheOtherTwoAlertsReportTheirReasonsAndTheLoadingPopUpIsReturned) {
    service.ShowNoVideoAvailableWindow(NoInternetPlace::FiftyFifty);
    EXPECT_TRUE(manager->IsOpened<Windows::NoVideoAvailableWindow>());
    manager->CloseAllPopUpsFast();

    int closes = 0;
    Game::Loadings::LoadingLevelPopup* popup =
        service.ShowLoadingLevelsPopup(NoInternetPlace::StartQuiz, [&] { ++closes; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), popup);
    Steps(25);
    popup->OnCloseButtonClicked();
    Steps(5);
    EXPECT_EQ(closes, 1);

    // The whole log is compared, so it must be empty when the test starts, and closing either
    // window must add no event. The order is that of the two Show calls.
    EXPECT_EQ(Analytics(),
              (std::vector<LoggedEvent>{
                  {"no_connection_show", {{"reason", "ad_download"}, {"placement", "quiz_fifty_fifty"}}},
                  {"no_connection_show", {{"reason", "no_levels"}, {"placement", "start_quiz"}}}}));
}

}  // namespace
}  // namespace Client::Scripts::Services
