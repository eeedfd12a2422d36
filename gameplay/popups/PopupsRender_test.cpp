/*
 * Draws the celebrations and two of the pop-ups through a desktop host and saves a screenshot of
 * each scene. The fixture registers the screen and the templates, the tests open windows and step
 * time to a chosen moment, and Save draws and writes the picture. The checks cover animation
 * timing and that the files exist; how the pictures look is left to a person.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DesktopHost.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "gameplay/animations/CelebrationTemplates.h"
#include "gameplay/popups/PopupTemplates.h"
#include "gameplay/popups/testing/PopupsFixture.h"

namespace Client::Game {
namespace {

namespace ui = engine::ui;
using Orvanta::UI::WindowLayersEnum;

// A plain light screen under the pop-ups, holding the celebrations.
class CelebrationScreen : public Orvanta::UI::BaseWindow {
  public:
    engine::Ref<Animations::HatAnimation> hat;
    engine::Ref<Animations::GiftAnimation> gift;
};

// Adds a drawing host and a screen holding both celebrations to the shared pop-up fixture.
class PopupsRenderTest : public testing::PopupsFixture {
  protected:
    PopupsRenderTest() {
        auto screen = AddWindow<CelebrationScreen>("CelebrationScreen", WindowLayersEnum::Fullscreen);
        ui::RectTransform& root = ui::RequireRectTransform(*screen);
        auto& background = ui::CreateUiObject("Background", &root);
        background.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        background.GetGameObject().AddComponent<ui::Image>().SetColor(
            engine::Color::FromBytes(0xE1, 0xEF, 0xFF));
        auto& hatSlot = ui::CreateUiObject("HatSlot", &root);
        // The slots are centred at 0.7 and 0.3 of the height. On a root 1920 high the hat covers
        // 1144 to 1544 from the bottom and the gift 356 to 796, so they do not overlap.
        hatSlot.SetLayout({0.5f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.5f}, {0, 0}, {480, 400});
        screen->hat = &Animations::BuildHatAnimation(hatSlot, {480, 400});
        auto& giftSlot = ui::CreateUiObject("GiftSlot", &root);
        giftSlot.SetLayout({0.5f, 0.3f}, {0.5f, 0.3f}, {0.5f, 0.5f}, {0, 0}, {520, 440});
        screen->gift = &Animations::BuildGiftAnimation(giftSlot, {520, 440});
        // The windows must be in the config before a test asks the manager for them by type.
        config->AddWindow("StartGamePopup", BuildStartGamePopupTemplate());
        config->AddWindow("TrophyClaimPopup", BuildTrophyClaimPopupTemplate());
        std::filesystem::create_directories(QUINTAVO_GAMEPLAY_RENDERS);
    }

    std::string Save(const char* name) {
        // Draws first so that the screenshot shows the state after the latest steps.
        host->Draw();
        const std::string path = std::string(QUINTAVO_GAMEPLAY_RENDERS) + "/" + name;
        host->SaveScreenshot(path);
        // Puts the picture's path into the test report under the file's name.
        RecordProperty(name, path);
        return path;
    }

    // The host goes before the App it draws.
    void TearDown() override {
        host.reset();
        PopupsFixture::TearDown();
    }

    // As a member initializer this runs after the fixture base has made the app and before the
    // constructor's body.
    std::unique_ptr<engine::render::DesktopHost> host =
        std::make_unique<engine::render::DesktopHost>(*app, false, engine::Vector2(1080, 1920));
};

// The celebration drawn mid-way, left in the build tree for a person to look at: the hat settled on its
// pop, the gift opened with its lid lifted.
TEST_F(PopupsRenderTest, TheHatAndTheGiftCelebrationsAreDrawn) {
    CelebrationScreen* screen = manager->OpenFast<CelebrationScreen>();
    engine::Task<> hat = screen->hat->ShowAsync({});
    engine::Task<> appear = screen->gift->AppearAsync({});
    Steps(30);
    ASSERT_TRUE(appear.IsCompleted());
    // The gift is opened only once its appearance has finished, which the assertion above guards.
    engine::Task<> open = screen->gift->OpenAsync({});
    Steps(20);
    EXPECT_TRUE(open.IsCompleted());
    // After 50 steps in all the hat must still be playing, or the picture would miss it mid-way.
    EXPECT_FALSE(hat.IsCompleted());
    EXPECT_TRUE(std::filesystem::exists(Save("celebration.png")));
}

TEST_F(PopupsRenderTest, TheStartGameAndTrophyPopUpsAreDrawnWithTheGamesArt) {
    manager->OpenFast<CelebrationScreen>();
    StartGamePopup* start = manager->GetWindow<StartGamePopup>();
    // Level 13 without progress gives the new game wording.
    start->Initialize(13, false);
    ShowAndSettle(*start);
    EXPECT_TRUE(std::filesystem::exists(Save("start_game_popup.png")));
    manager->Close(start);
    // Gives the first pop-up time to finish closing before the second is shown.
    Steps(40);

    TrophyClaimPopup* trophy = manager->GetWindow<TrophyClaimPopup>();
    trophy->Init(engine::render::SpriteLibrary::Load("trophy"), "You solved every daily puzzle of March!");
    ShowAndSettle(*trophy);
    Steps(15);  // the confetti's burst under way
    EXPECT_TRUE(std::filesystem::exists(Save("trophy_claim_popup.png")));
}

}  // namespace
}  // namespace Client::Game
