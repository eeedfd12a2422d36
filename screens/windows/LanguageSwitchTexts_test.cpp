/*
 * Opens the menu and the no-connection alert once, in English, then switches the language to
 * Spanish and to German and compares what the open windows show with the tables after each switch.
 * The fixture registers the two templates; Shown reads a label out of an open window, and
 * Translated looks a key up in the language current at that moment. Neither window is initialised
 * again inside the loop, so a text written once at opening and not refreshed would fail there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/AlertTemplates.h"
#include "screens/windows/MenuWindow.h"
#include "screens/windows/NoInternetConnectionWindow.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/localization/LocalizationManager.h"

namespace Client::Windows {
namespace {

using Orvanta::Localizations::LocalizationManager;
using Orvanta::Localizations::SystemLanguageOrvanta;

// The texts the menu and an alert write from the tables in code, opened in English and then left open while
// the language changes twice, with the game's own tables.
class LanguageSwitchTextsTest : public testing::ScreensFixture {
  protected:
    LanguageSwitchTextsTest() {
        config->AddWindow("MenuWindow", BuildMenuWindowTemplate());
        config->AddWindow("NoInternetConnectionWindow", BuildNoInternetConnectionWindowTemplate());
    }

    // A wrong path fails here and yields an empty string, so the test goes on to its other texts
    // instead of following a null pointer.
    std::string Shown(const engine::Component& window, const char* path) const {
        const engine::Transform* found = window.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        const auto* text = found ? found->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    static std::string Translated(const std::string& key) {
        return LocalizationManager::TranslateKey(key, false);
    }
};

TEST_F(LanguageSwitchTextsTest, TheTextsCodeSetFollowEveryChangeOfLanguageWithoutReopening) {
    LoadEnglish();
    MenuWindow& menu = *manager->Open<MenuWindow>();
    menu.Initialize({0, "", 5, 2}, 12, true);
    menu.InitDailyEntryPoint(false);
    auto& alert = *manager->Open<NoInternetConnectionWindow>();
    alert.SetDescriptionKey("no_connection_language_text");
    Steps(30);
    // The month keys start one below Month(): a Month() of 3 reads month_2.
    const engine::DateTime today = engine::DateTime::Now();

    for (const auto language : {SystemLanguageOrvanta::Spanish, SystemLanguageOrvanta::German}) {
        auto switched = LocalizationManager::SetLanguage(language);
        // The switch may take several frames, so its result is read only after completion; a
        // failed switch ends the test before any text is compared.
        StepUntil([&] { return switched.IsCompleted(); });
        ASSERT_TRUE(switched.GetResult());
        // Built inside the loop, so that each expected text comes from the language just set. The
        // 12 is the number given to the menu's Initialize.
        const struct {
            const engine::Component& window;
            const char* path;
            std::string expected;
        } texts[] = {
            {menu, "Content/MainContainer/Level", engine::Format(Translated("level_n"), 12)},
            {menu, "Content/MainContainer/PlaySlot/PlayButton/Text", Translated("continue_but")},
            {menu, "Content/MainContainer/DailySlot/DailyEntryPoint/Title", Translated("menu_daily_title")},
            {menu, "Content/MainContainer/DailySlot/DailyEntryPoint/Date",
             Translated(engine::Format("month_{0}", today.Month() - 1)) + " " + std::to_string(today.Day())},
            {menu, "Content/MainContainer/DailySlot/DailyEntryPoint/Button/Text",
             Translated("menu_daily_play")},
            {alert, "Panel/Description", Translated("no_connection_language_text")},
        };
        for (const auto& text : texts)
            EXPECT_EQ(Shown(text.window, text.path), text.expected) << text.path;
    }
}

}  // namespace
}  // namespace Client::Windows
