/*
 * Runs the privacy pop-up and the new-language pop-over through a windows manager and checks their
 * close events, texts, reported language and map scroll. The fixture registers both templates and
 * fills the translation table. Each test then opens a window through the manager, steps frames
 * until its animation has run, presses buttons and looks at the recorded events and at whether the
 * layer is still occupied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "gameplay/settings/SettingsPopupTemplates.h"
#include "gameplay/settings/testing/PopupFixture.h"

namespace Client::Scripts::Game {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::UI::WindowLayersEnum;

class SettingsPopupsTest : public testing::PopupFixture {
  protected:
    // The member initializers below have already built both templates when this body runs, so they
    // can be registered here.
    SettingsPopupsTest() {
        config->AddWindow("PrivacyBottomPopup", privacyTemplate);
        config->AddWindow("NewLanguagePopover", popoverTemplate);
        translator.texts = {
            {"new_lang_descr_template", "Quintavo now speaks {0}!"},
            {"new_lang_skip_template", "Stay in {0}"},
            {"lang_en", "English"},
            {"lang_sv", "Swedish"},
            {"lang_ms", "Malay"},
        };
    }

    std::string TextAt(const engine::Component& window, std::string_view path) const {
        return window.GetTransform().Find(path)->GetComponent<engine::ui::Text>()->GetText();
    }

    std::shared_ptr<PrivacyBottomPopup> privacyTemplate = CreatePrivacyBottomPopupTemplate();
    std::shared_ptr<NewLanguagePopover> popoverTemplate = CreateNewLanguagePopoverTemplate();
};

TEST_F(SettingsPopupsTest, ThePrivacyPopupTellsItsOpenerBeforeItCloses) {
    PrivacyBottomPopup& popup = *manager->Open<PrivacyBottomPopup>();
    Steps(30);
    // Holds one entry per close event: whether the pop-up layer was still occupied at that moment.
    // A single true therefore proves both that the event came once and that it came before the
    // closing.
    std::vector<bool> openWhenTold;
    popup.OnClose().Add([&] { openWhenTold.push_back(manager->IsOpenedAny(WindowLayersEnum::Popup)); });

    popup.CloseButton().Press();  // the window's own close action closes it too
    EXPECT_EQ(openWhenTold, std::vector<bool>{true});
    Steps(30);
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popup));
}

TEST_F(SettingsPopupsTest, TheNewLanguagePopoverNamesBothLanguagesAndReportsTheNewOne) {
    struct Case {
        const char* skipTemplate;
        const char* skipText;
    };
    const Case cases[] = {
        {"Stay in {0}", "Stay in English"},
        {"Not now", "Not now"},  // a template without a place for the language is shown as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skipTemplate);
        // Replaced before the window is opened and initialized, so that the second pass composes
        // its label from "Not now".
        translator.texts["new_lang_skip_template"] = c.skipTemplate;
        NewLanguagePopover& popover = *manager->Open<NewLanguagePopover>();
        popover.Initialize(SystemLanguageOrvanta::Malay);
        std::vector<SystemLanguageOrvanta> reported;
        popover.OnChangeLanguage().Add([&](SystemLanguageOrvanta language) { reported.push_back(language); });
        Steps(30);
        // The new language goes into the description and the current one into the label for
        // staying: Malay and English here.
        EXPECT_EQ(TextAt(popover, "Card/Description"), "Quintavo now speaks Malay!");
        EXPECT_EQ(TextAt(popover, "Card/ContinueButton/Caption"), c.skipText);

        ButtonAt(popover, "Card/ChangeLanguageButton").Press();
        EXPECT_EQ(reported, std::vector<SystemLanguageOrvanta>{SystemLanguageOrvanta::Malay});
        // The closing animation must be over before the next pass opens the same window again.
        Steps(60);
        EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popover));
    }
}

TEST_F(SettingsPopupsTest, TheNewLanguagePopoversContinueOnlyClosesIt) {
    NewLanguagePopover& popover = *manager->Open<NewLanguagePopover>();
    popover.Initialize(SystemLanguageOrvanta::Swedish);
    int reports = 0;
    popover.OnChangeLanguage().Add([&](SystemLanguageOrvanta) { ++reports; });
    Steps(30);
    ButtonAt(popover, "Card/ContinueButton").Press();
    Steps(60);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popover));
}

TEST_F(SettingsPopupsTest, TheMapScrollsOnFromWhereEachLoopEnded) {
    NewLanguagePopover& popover = *manager->Open<NewLanguagePopover>();
    popover.Initialize(SystemLanguageOrvanta::Swedish);
    auto& map = *popover.GetTransform().Find("Card/Map")->GetComponent<engine::ui::RawImage>();
    Step();  // the pop-over starts; its scroll plays from the next frame
    const float start = map.UvRect().x;
    Steps(50, 0.1f);  // half a loop
    // 50 steps of 0.1 make 5 seconds for half a unit of x, so a loop lasts 10 seconds and each
    // step moves about 0.01. The tolerance of 0.02 allows for two steps.
    EXPECT_NEAR(map.UvRect().x, start + 0.5f, 0.02f);
    Steps(100, 0.1f);  // a loop later: one further, not back at the start
    EXPECT_NEAR(map.UvRect().x, start + 1.5f, 0.02f);
}

}  // namespace
}  // namespace Client::Scripts::Game
