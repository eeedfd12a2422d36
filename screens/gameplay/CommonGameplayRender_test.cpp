// The board as the player sees it after a few keystrokes, and the font size pop-up over it, drawn off screen
// with the game's art; the pictures are left in the build tree (QUINTAVO_SCREENS_RENDERS) for a person to
// look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/records/ChangeFontHelper.h"
#include "screens/testing/CommonGameplayFixture.h"
#include "screens/windows/ChangeFontSizePopup.h"
#include "screens/windows/SettingsChoicePopupTemplates.h"
#include "ui/localization/AppLocalization.h"

namespace Client::testing {
namespace {

class CommonGameplayRenderTest : public CommonGameplayFixture {
  protected:
    void SetUp() override {
        settings = Windows::GameWindowTemplateSettings::WithGameArt();
        LoadEnglish();
        Load();
        // CAT solved by typing, then an S and a wrong letter in SEA: the caret waits on SEA's last cell.
        for (char16_t letter : std::u16string(u"CAT"))
            Type(letter);
        Select(2, 0);
        Type(u'S');
        Type(u'O');
        Steps(200);  // the completion animations end
    }
};

TEST_F(CommonGameplayRenderTest, ABoardAfterAFewKeystrokes) {
    const std::string path = Render("board_after_keystrokes");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(window->GetCaret().GetGameObject().ActiveSelf());
}

TEST_F(CommonGameplayRenderTest, TheFontSizePopUpOverTheBoard) {
    config->AddWindow("ChangeFontSizePopup", Scripts::Game::CreateChangeFontSizePopupTemplate());
    auto* popup = manager->Open<Scripts::Game::ChangeFontSizePopup>();
    popup->Init(Scripts::Data::ChangeFontHelper::GetWordByLanguage(
                    Orvanta::Localizations::AppLocalization::CurrentLanguage()),
                com::orvanta::quintavo::FontSize::Default);
    Steps(60);
    const std::string path = Render("font_size_popup_over_board");
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Client::testing
