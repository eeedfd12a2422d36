/*
 * Opens the two settings pop-ups from their real templates and presses their buttons as a player
 * would. The fixture registers both templates, and its open helpers subscribe to the pop-ups'
 * events and record taps, accepted languages and accepted sizes for the tests to compare. Tests
 * that open a pop-up several times close it and step the frames between cases. The last test saves
 * a picture instead of comparing values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gametools/GameConstants.h"
#include "engine/render/DesktopHost.h"
#include "gameplay/settings/testing/PopupFixture.h"
#include "model/records/ChangeFontHelper.h"
#include "screens/windows/SettingsChoicePopupTemplates.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Game {
namespace {

namespace pb = com::orvanta::quintavo;
using Data::ChangeFontHelper;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using L = SystemLanguageOrvanta;

// The templates are default member initialisers, so they are built after the base fixture and
// before the constructor's body, which registers them.
class SettingsChoicePopupsTest : public testing::PopupFixture {
  protected:
    SettingsChoicePopupsTest() {
        config->AddWindow("ChangeLanguageBottomPopup", languageTemplate);
        config->AddWindow("ChangeFontSizePopup", fontTemplate);
        // The packaged English table, so that rows and labels read as the player sees them.
        if (const char* source = std::getenv("QUINTAVO_SOURCE_DIR")) {
            const nlohmann::json table =
                nlohmann::json::parse(std::ifstream(std::string(source) + "/resources/localization/en.json"));
            for (const auto& [key, value] : table.items())
                translator.texts[key] = value.get<std::string>();
        }
    }

    // Opens the pop-up with the supported languages in their usual order, records its events and
    // steps until the opening has settled. The lists and the tap count add up over repeated calls
    // within one test.
    ChangeLanguageBottomPopup& OpenLanguages(L current) {
        auto& popup = *manager->Open<ChangeLanguageBottomPopup>();
        const std::vector<L> offered(AppLocalization::SUPPORT_LANGUAGES.begin(),
                                     AppLocalization::SUPPORT_LANGUAGES.end());
        popup.Init(current, offered);
        popup.OnPlaySound().Add([this] { ++taps; });
        popup.OnAcceptButtonClicked().Add([this](L language) { accepted.push_back(language); });
        Steps(30);
        return popup;
    }
    // The language picks the sample word of the preview, and the size is the one highlighted at
    // first.
    ChangeFontSizePopup& OpenFontSize(pb::FontSize size, L language = L::English) {
        auto& popup = *manager->Open<ChangeFontSizePopup>();
        popup.Init(ChangeFontHelper::GetWordByLanguage(language), size);
        popup.OnFontSizeChanged().Add([this](pb::FontSize chosen) { sizes.push_back(chosen); });
        Steps(30);
        return popup;
    }
    // Reads the languages from the rows in the order the pop-up holds them, which lets a test
    // compare the whole order at once.
    static std::vector<L> Values(const ChangeLanguageBottomPopup& popup) {
        std::vector<L> values;
        for (const auto& row : popup.Rows())
            values.push_back(row->ElementValue());
        return values;
    }
    static engine::Color AcceptColor(const ChangeLanguageBottomPopup& popup) {
        return popup.AcceptButton().GetComponent<engine::ui::Image>()->GetColor();
    }
    // This helper and the two that search by name below rely on child names given in the
    // templates; renaming a child there makes Find miss it.
    static bool HasLine(const Settings::LanguageView& row) {
        return row.GetTransform().Find("Line")->GetGameObject().ActiveSelf();
    }
    static std::string Title(const Settings::LanguageView& row) {
        return row.GetTransform().Find("Title")->GetComponent<engine::ui::Text>()->GetText();
    }
    static void Press(const Settings::LanguageView& row) { row.GetComponent<engine::ui::Button>()->Press(); }
    static bool Highlighted(const Settings::FontSetButton& button) {
        return button.GetTransform().Find("Highlight")->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<ChangeLanguageBottomPopup> languageTemplate = CreateChangeLanguageBottomPopupTemplate();
    std::shared_ptr<ChangeFontSizePopup> fontTemplate = CreateChangeFontSizePopupTemplate();
    int taps = 0;
    std::vector<L> accepted;
    std::vector<pb::FontSize> sizes;
};

// The language in use moves to the front and the others keep their order. Malay is last in the
// offered list, so putting it first shifts the other eleven down by one and leaves Indonesian at
// the bottom.
TEST_F(SettingsChoicePopupsTest, TheLanguageInUseComesFirstAndTheBottomRowHasNoLine) {
    const struct {
        L current;
        std::vector<L> order;
    } cases[] = {
        {L::English,
         {L::English, L::German, L::Spanish, L::French, L::Italian, L::Polish, L::Portuguese, L::Russian,
          L::Swedish, L::Turkish, L::Indonesian, L::Malay}},
        {L::Malay,
         {L::Malay, L::German, L::English, L::Spanish, L::French, L::Italian, L::Polish, L::Portuguese,
          L::Russian, L::Swedish, L::Turkish, L::Indonesian}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        auto& popup = OpenLanguages(c.current);
        EXPECT_EQ(Values(popup), c.order);
        const auto& rows = popup.Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            // A line is expected under each row but the last: with 12 rows, index 10 gives 11 < 12
            // and has one, while index 11 gives 12 < 12 and has none.
            EXPECT_EQ(HasLine(*rows[i]), i + 1 < rows.size()) << i;
            EXPECT_EQ(rows[i]->IsSelected(), i == 0) << i;
        }
        EXPECT_EQ(Title(*rows.front()),
                  translator.texts["lang_new_" + AppLocalization::GetLanguageString(c.current)]);
        EXPECT_EQ(taps, 0) << "the initial selection is silent";
        // Closes the pop-up and lets it finish, so that the next case opens a fresh one.
        manager->CloseAllPopUpsFast();
        Steps(60);
    }
}

TEST_F(SettingsChoicePopupsTest, AcceptIsUsableOnlyForAnotherLanguage) {
    auto& popup = OpenLanguages(L::English);
    EXPECT_FALSE(popup.AcceptButton().Interactable());
    EXPECT_EQ(AcceptColor(popup), GameConstants::Colors::BLUE_INACTIVE_COLOR);

    // English is in use and comes first, so the last offered language, Malay, is the bottom row.
    Press(*popup.Rows().back());  // Malay
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(popup.AcceptButton().Interactable());
    EXPECT_EQ(AcceptColor(popup), GameConstants::Colors::BLUE_COLOR);
    EXPECT_FALSE(popup.Rows().front()->IsSelected());
    EXPECT_TRUE(popup.Rows().back()->IsSelected());

    Press(*popup.Rows().back());  // again: nothing
    EXPECT_EQ(taps, 1);
    // Accepting reports the language but does not make it the one in use for this pop-up: the
    // press on English that follows turns the button off again.
    popup.AcceptButton().Press();
    EXPECT_EQ(accepted, std::vector<L>{L::Malay});

    Press(*popup.Rows().front());  // back to the language in use
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(popup.AcceptButton().Interactable());
    EXPECT_EQ(AcceptColor(popup), GameConstants::Colors::BLUE_INACTIVE_COLOR);
}

TEST_F(SettingsChoicePopupsTest, TheFontPreviewFollowsThePressedSizeAndAcceptReportsIt) {
    auto& popup = OpenFontSize(pb::Middle);
    EXPECT_TRUE(Highlighted(popup.SizeButton(pb::Middle)));
    // The three sizes show as 46 for Default, 54 for Middle and 57 for Large; the tests below rely
    // on the same numbers.
    EXPECT_EQ(popup.TemplateText().FontSize(), 54);
    EXPECT_EQ(popup.TemplateText().GetText(), "A person who plays golf");

    popup.SizeButton(pb::Large).Press();
    EXPECT_EQ(popup.TemplateText().FontSize(), 57);
    // The three highlights are compared together, so a failure shows whether the old one stayed on
    // or the new one never came.
    EXPECT_EQ((std::vector<bool>{Highlighted(popup.SizeButton(pb::Default)),
                                 Highlighted(popup.SizeButton(pb::Middle)),
                                 Highlighted(popup.SizeButton(pb::Large))}),
              (std::vector<bool>{false, false, true}));
    // A second press on the chosen size must leave it chosen and not switch it off.
    popup.SizeButton(pb::Large).Press();
    EXPECT_EQ(popup.TemplateText().FontSize(), 57);
    EXPECT_TRUE(sizes.empty()) << "only accepting reports";

    popup.AcceptAndCloseButton().Press();
    EXPECT_EQ(sizes, std::vector<pb::FontSize>{pb::Large});
}

TEST_F(SettingsChoicePopupsTest, TheFontPreviewShowsTheSampleBeingSolved) {
    const struct {
        L language;
        std::u16string word;
        // Equal letters share a number, counted from 1 by first appearance. In KANYON the letters
        // K, A, N, Y, O take 1 to 5 and the second N gets 3 again, while the six different letters
        // of golfer run from 1 to 6.
        std::vector<int32_t> numbers;
    } cases[] = {
        {L::English, u"golfer", {1, 2, 3, 4, 5, 6}},
        {L::Turkish, u"KANYON", {1, 2, 3, 4, 5, 3}},
        {L::Swedish, u"golfer", {1, 2, 3, 4, 5, 6}},  // no sample of its own: the English one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        auto& popup = OpenFontSize(pb::Default, c.language);
        EXPECT_EQ(popup.TemplateText().FontSize(), 46);
        const auto& cells = popup.PreviewWord().LetterViews();
        // Stops the test on a wrong length, because the loop below uses the cell index to read the
        // expected word.
        ASSERT_EQ(cells.size(), c.word.size());
        std::vector<int32_t> numbers;
        for (size_t i = 0; i < cells.size(); ++i) {
            numbers.push_back(cells[i]->Index());
            EXPECT_EQ(cells[i]->Symbol(), c.word[i]);
            // The first two cells are already solved, so the preview shows open letters and
            // numbered cells side by side.
            EXPECT_EQ(cells[i]->IsComplete(), i < 2) << i;
        }
        EXPECT_EQ(numbers, c.numbers);
        manager->CloseAllPopUpsFast();
        Steps(60);
    }
}

// The font-size pop-up drawn off screen, left in the build tree for a person to look at.
TEST_F(SettingsChoicePopupsTest, TheFontSizePopupIsDrawn) {
    // The constructor carries on without this variable and just loads no texts, but a picture
    // meant for a person needs the packaged English table.
    ASSERT_NE(std::getenv("QUINTAVO_SOURCE_DIR"), nullptr);
    // The host gets a portrait size of 1080 by 1920 and is created before the pop-up opens.
    engine::render::DesktopHost host(*app, false, engine::Vector2(1080, 1920));
    OpenFontSize(pb::Middle);
    Steps(10);
    host.Draw();
    // Creates missing parent folders and accepts existing ones, so the picture can be saved in a
    // fresh build tree.
    std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
    const std::string path = std::string(QUINTAVO_SCREENS_RENDERS) + "/font_size_popup.png";
    host.SaveScreenshot(path);
    // Puts the picture's path in the test report, where a reader can find it.
    RecordProperty("screenshot", path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Client::Scripts::Game
