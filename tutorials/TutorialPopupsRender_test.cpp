/*
 * Opens the tutorial pop-ups with the shipped texts of each supported language and measures
 * whether the texts fit their boxes. The fixture prepares resources, templates, a canvas manager
 * and an off-screen host; the test then installs one language at a time, shows the lock pop-ups
 * and the classes window, and saves pictures for two of the languages. A second, plain test checks
 * the shipped tables themselves without drawing anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/tools/KeyTranslation.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "tutorials/classes/FirstOpenClassesWindowCanvasTemplate.h"
#include "tutorials/locks/FirstLevelWithLocksCanvas.h"
#include "tutorials/locks/FirstLevelWithLocksCanvasTemplate.h"
#include "tutorials/module/TutorialCanvasManager.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/testing/ShippedTexts.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Client::Scripts::Tutorials {
namespace {

using Classes::FirstOpenClassesWindowCanvas;
using Data::LockType;
using LockTypes::FirstLevelWithLocksCanvas;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::testing::ShippedTexts;

// The lock and classes pop-ups drawn off screen on a phone in every offered language, with the game's art and
// fonts; the English and German pictures are left in the build tree (QUINTAVO_TUTORIALS_RENDERS) for a
// person to look at.
class TutorialPopupsRenderTest : public Orvanta::UI::testing::WindowsFixture {
  protected:
    void SetUp() override {
        const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
        // A fatal failure in SetUp skips the test body, so nothing is drawn without the source
        // folder.
        ASSERT_NE(source, nullptr) << "the tests run from CTest, which names the source folder";
        // The root is set before the templates are built and the pop-ups made, so that resources
        // are looked up in the repository's folder.
        engine::Resources::SetRoot(std::string(source) + "/resources");
        LockTypes::RegisterFirstLevelWithLocksCanvasTemplate();
        config->AddWindow("FirstOpenClassesWindowCanvas",
                          Classes::BuildFirstOpenClassesWindowCanvasTemplate());
        auto tutorialConfig = std::make_shared<Orvanta::Tutorials::TutorialModuleConfig>();
        // Ties the name "LockPopup", by which the test spawns the canvas, to the path of its
        // template. The name here and in Spawn must match.
        tutorialConfig->Canvases = {{"LockPopup", LockTypes::kFirstLevelWithLocksCanvasPath}};
        canvases = std::make_shared<Orvanta::Tutorials::TutorialCanvasManager>(tutorialConfig);
        canvases->Initialize();
        host = std::make_unique<engine::render::DesktopHost>(*app, false, engine::Vector2{1080, 1920});
    }
    void TearDown() override {
        // The host was built on the fixture's app, so it has to go before the base class takes its
        // own things down.
        host.reset();
        WindowsFixture::TearDown();
    }

    // Every shown text is translated and lies within its box.
    static void ExpectTextsFit(const engine::GameObject& root, const ShippedTexts& table) {
        // The checks inside are not fatal, so one run lists every text that is wrong under this
        // root.
        for (const engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>()) {
            const std::string& name = text->GetGameObject().Name();
            const std::string& shown = text->GetText();
            EXPECT_FALSE(shown.empty()) << name;
            // A shown text that is itself a key of the table means that the key was not
            // translated. A shipped text spelt exactly like some key would fail here too.
            EXPECT_EQ(table.Find(shown), nullptr) << name << " shows its key \"" << shown << "\"";
            const engine::Rect box = text->GetRectTransform().GetRect();
            const engine::Vector2 laidOut = text->Layout().size;
            // The half unit of slack lets rounding in the layout pass; a text wider by more than
            // that fails. The height is treated alike.
            EXPECT_LE(laidOut.x, box.width + 0.5f) << name << " is wider than its box: \"" << shown << "\"";
            EXPECT_LE(laidOut.y, box.height + 0.5f) << name << " is taller than its box: \"" << shown << "\"";
        }
    }
    void Draw(const std::string& code, const std::string& picture) {
        // Other languages leave before the host draws; their texts are still measured by
        // ExpectTextsFit, which needs no picture.
        if (code != "en" && code != "de")
            return;
        host->Draw();
        std::filesystem::create_directories(QUINTAVO_TUTORIALS_RENDERS);
        // Picture and language code make the name, as in "lock_two_letters_de.png", so a later run
        // writes to the same file.
        host->SaveScreenshot(std::string(QUINTAVO_TUTORIALS_RENDERS) + "/" + picture + "_" + code + ".png");
    }

    std::shared_ptr<Orvanta::Tutorials::TutorialCanvasManager> canvases;
    std::unique_ptr<engine::render::DesktopHost> host;
};

TEST_F(TutorialPopupsRenderTest, EachPopupShowsItsTranslatedTextsWithinTheirBoxesInEveryLanguage) {
    struct Kind {
        LockType type;
        const char* picture;
    };
    // A new lock type needs a line here to be covered; the picture name must differ from the
    // others, or one picture would replace another.
    const Kind kinds[] = {{LockType::OneLetter, "lock_one_letter"},
                          {LockType::OneLetterAndQuestion, "lock_one_letter_question"},
                          {LockType::TwoLetters, "lock_two_letters"},
                          {LockType::TwoLettersAndQuestion, "lock_two_letters_question"}};
    for (const auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = AppLocalization::GetLanguageString(language);
        SCOPED_TRACE(code);
        ShippedTexts table(code);
        // The translator is declared after the table it uses, so it is destroyed first at the end
        // of each round and the next language starts with its own pair.
        Orvanta::Core::Tools::ScopedKeyTranslator installed(table);
        for (const Kind& kind : kinds) {
            auto* popup = canvases->Spawn<FirstLevelWithLocksCanvas>("LockPopup");
            ASSERT_NE(popup, nullptr);
            popup->Initialize(kind.type);
            popup->InputHandler()->BlockInput();
            // The dimmed background is set directly, so the picture shows it without waiting for
            // anything to fade in.
            popup->Background()->SetAlpha(FirstLevelWithLocksCanvas::kDimmedAlpha);
            // Frames run between filling the pop-up and measuring it, since the checks read the
            // laid-out sizes.
            Steps(2);
            ExpectTextsFit(popup->GetGameObject(), table);
            Draw(code, kind.picture);
            // The pop-up is removed and a frame run before the next kind is spawned, so that two
            // do not share a picture.
            canvases->Destroy(*popup);
            Steps(1);
        }

        auto* classes = manager->Open<FirstOpenClassesWindowCanvas>();
        ASSERT_NE(classes, nullptr);
        Steps(30);
        ExpectTextsFit(classes->GetGameObject(), table);
        Draw(code, "classes_page_1");
        classes->OnSwitchClicked();
        // One step as long as the whole transition brings the page switch to its end, so the
        // picture is not taken halfway.
        Step(classes->transitionDuration);
        Steps(2);
        Draw(code, "classes_page_2");
        // The window is closed inside the round, so the next language opens a fresh one under its
        // own translator.
        manager->CloseFast(classes);
        Steps(2);
    }
}

TEST(TutorialPopupTexts, EveryShippedTableTranslatesThePopupsAndTheLastPageNamesTheHighestClass) {
    // A fatal failure in the helper would only leave the helper; the wrapper makes it end this
    // test too, before the loop below reads through the result of Find.
    ASSERT_NO_FATAL_FAILURE(Orvanta::Localizations::testing::ExpectEveryShippedTableTranslates(
        {"lock_tutor_title", "lock_tutor_one_letter", "lock_tutor_one_letter_question",
         "lock_tutor_two_letters", "lock_tutor_two_letters_question", "class_tutor_1", "class_tutor_2",
         "class_tutor_3"}));
    for (const auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = AppLocalization::GetLanguageString(language);
        // The text must keep the placeholder "{0}", where the class is filled in; a translation
        // that wrote out a fixed class instead would fail. The temporary table lives until the end
        // of the statement, so the found text is still valid while it is searched.
        EXPECT_NE(ShippedTexts(code).Find("class_tutor_3")->find("{0}"), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace Client::Scripts::Tutorials
