/*
 * Checks the gift tile in two settings. The first fixture builds the full tile through the game's
 * own builder and finds its parts by path, to check tints, visibility, texts and the countdown.
 * The second wires a tile by hand with almost no parts, to check that absent ones are skipped,
 * that the fallback content is used and that the button is left without listeners.
 */
#include "screens/widgets/gifts/FreeGiftButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/RectTransform.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/GiftTemplates.h"

namespace Client::Widgets {
namespace {

using engine::TimeSpan;
using HintsType = FreeGiftButton::HintsType;

// The tile as the game builds it, with the game's art.
class FreeGiftButtonTest : public testing::ScreensFixture {
  protected:
    FreeGiftButtonTest() {
        root = &engine::ui::CreateUiObject("Root", nullptr);
        tile = &Windows::BuildFreeGiftTile(*root, {800, 400});
    }
    // The result of Find is used unchecked, so the path must name an existing child of the tile.
    engine::GameObject& Part(const char* path) const {
        return tile->GetTransform().Find(path)->GetGameObject();
    }
    bool Shown(const char* path) const { return Part(path).ActiveSelf(); }
    engine::Color Tint(const char* path) const {
        return Part(path).GetComponent<engine::ui::Image>()->GetColor();
    }

    engine::ui::RectTransform* root = nullptr;
    FreeGiftButton* tile = nullptr;
};

TEST_F(FreeGiftButtonTest, EachStateTintsShowsItsContentAndTakesOrRefusesPresses) {
    const struct {
        HintsType type;
        const char* ready;
        const char* other;
        const char* icon;
        const char* otherIcon;
    } kinds[] = {{HintsType::FreeHint, "ReadyFree", "ReadyBonus", "Icon/FreeIcon", "Icon/RewardIcon"},
                 {HintsType::BonusHint, "ReadyBonus", "ReadyFree", "Icon/RewardIcon", "Icon/FreeIcon"}};
    // Both kinds run on the same tile, so the second pass also proves that a change from free to
    // bonus leaves no free content visible.
    for (const auto& kind : kinds) {
        tile->Initialize({kind.type, "Title", "Text"});
        EXPECT_TRUE(Shown(kind.icon));
        EXPECT_FALSE(Shown(kind.otherIcon));

        tile->SetAvailableState();
        EXPECT_EQ(Tint("Icon"), tile->_activeColor);
        // The background is the Image on the tile's own object, while the icon is a child; both
        // must take the tint.
        EXPECT_EQ(tile->GetGameObject().GetComponent<engine::ui::Image>()->GetColor(), tile->_activeColor);
        EXPECT_TRUE(Shown(kind.ready));
        EXPECT_FALSE(Shown(kind.other));
        EXPECT_FALSE(Shown("Timer"));
        EXPECT_TRUE(tile->Button()->Interactable());

        tile->SetTimerState();
        EXPECT_EQ(Tint("Icon"), tile->_lockedColor);
        EXPECT_EQ(tile->GetGameObject().GetComponent<engine::ui::Image>()->GetColor(), tile->_lockedColor);
        EXPECT_FALSE(Shown(kind.ready));
        EXPECT_FALSE(Shown(kind.other));
        EXPECT_TRUE(Shown("Timer"));
        EXPECT_FALSE(tile->Button()->Interactable());
    }
    // Pins the default colours, since the checks above only compare the tile with its own fields.
    EXPECT_EQ(tile->_lockedColor, engine::Color::FromBytes(190, 203, 218, 255));
    EXPECT_EQ(tile->_activeColor, engine::Color::FromBytes(255, 169, 89, 255));
}

TEST_F(FreeGiftButtonTest, TheTitleAndDescriptionComeFromTheGiftAndAnEmptyDescriptionIsHidden) {
    tile->Initialize({HintsType::BonusHint, "+2 bonus hints", "Watch a short video"});
    EXPECT_EQ(Part("Texts/Title").GetComponent<engine::ui::Text>()->GetText(), "+2 bonus hints");
    EXPECT_TRUE(Shown("Texts/Description"));
    // Reuses the tile whose description was just visible, so the empty text has to hide it
    // actively.
    tile->Initialize({HintsType::FreeHint, "Free hint", ""});
    EXPECT_EQ(Part("Texts/Title").GetComponent<engine::ui::Text>()->GetText(), "Free hint");
    EXPECT_FALSE(Shown("Texts/Description"));
}

TEST_F(FreeGiftButtonTest, TheCountdownReadsWholeHoursMinutesAndSeconds) {
    // The cases cover hours past a day, a single-digit hour without padding, 59.9 s cut down to 59
    // instead of rounded up, and a zero span.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {{TimeSpan::FromHours(26) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9), "26:05:09"},
                 {TimeSpan::FromHours(6), "6:00:00"},
                 {TimeSpan::FromSeconds(59) + TimeSpan::FromMilliseconds(900), "0:00:59"},
                 {TimeSpan(), "0:00:00"}};
    for (const auto& c : cases) {
        tile->SetTimer(c.span);
        EXPECT_EQ(Part("Timer").GetComponent<engine::ui::Text>()->GetText(), c.text);
    }
}

// A tile with only a button (on an object of its own) and, when asked, the fallback ready content.
class SparseGiftButtonTest : public engine::testing::AppFixture {
  protected:
    FreeGiftButton& Make(bool withFallback) {
        engine::ui::RectTransform& rect = engine::ui::CreateUiObject("Tile", nullptr);
        // Created without a parent, so the button is not destroyed along with the tile and can
        // still be pressed afterwards.
        button =
            &engine::ui::CreateUiObject("Button", nullptr).GetGameObject().AddComponent<engine::ui::Button>();
        // The object exists in either case; withFallback only decides whether the tile is told
        // about it.
        fallback = &engine::ui::CreateUiObject("GetGift", &rect).GetGameObject();
        auto& gift = rect.GetGameObject().AddComponent<FreeGiftButton>();
        // The parts not named here stay null.
        gift.SetParts({.getGiftText = withFallback ? fallback : nullptr, .button = button});
        return gift;
    }
    engine::ui::Button* button = nullptr;
    engine::GameObject* fallback = nullptr;
};

TEST_F(SparseGiftButtonTest, AbsentPartsAreSkippedAndAKindWithoutContentUsesTheFallback) {
    FreeGiftButton& gift = Make(true);
    // There is no bonus content among the parts, so SetReadyContent has to pick the fallback for
    // this kind.
    gift.Initialize({HintsType::BonusHint, "Title", ""});
    gift.SetAvailableState();
    EXPECT_TRUE(fallback->ActiveSelf());
    EXPECT_TRUE(button->Interactable());
    // Without a timer text this call returns early; it must not fail.
    gift.SetTimer(TimeSpan::FromMinutes(3));
    gift.SetTimerState();
    EXPECT_FALSE(fallback->ActiveSelf());
    EXPECT_FALSE(button->Interactable());
}

TEST_F(SparseGiftButtonTest, TheTileLeavesNoListenerOnItsButton) {
    FreeGiftButton& gift = Make(false);
    int presses = 0;
    // This listener belongs to the test and not to the tile, yet it is expected to be gone too,
    // because the tile clears the whole list when it is destroyed.
    button->OnClick().Add([&] { ++presses; });
    engine::Destroy(gift.GetGameObject());
    // Gives the destruction a frame to take effect before the button is pressed.
    Step();
    button->Press();
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->OnClick().HasSubscribers());
}

}  // namespace
}  // namespace Client::Widgets
