/*
 * Tests the hint effect against its timeline, its glow and its destruction, then draws the real
 * template to a picture. The fixture builds an effect with a minimal skeleton and a glow image,
 * all wired by hand, and leaves it hidden. Tests step the clock in 50 ms frames and compare what
 * is shown, what plays and whether the returned task has ended. The last test needs the
 * QUINTAVO_SOURCE_DIR environment variable to find the resources.
 */
#include "screens/widgets/elements/HintAnimation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/object/Lifetime.h"
#include "engine/render/DesktopHost.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/windows/ScreenTemplates.h"

namespace Client::Widgets {
namespace {

// One bone and no pictures are enough, because the tests look only at the name of the playing
// animation. That name must equal HintAnimation::kAnimationName.
constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}],
    "animations": [{"name": "appear_hint_word_FX", "duration": 0.75}, {"name": "idle", "duration": 1}]})";

class HintAnimationTest : public engine::ui::testing::UiFixture {
  protected:
    HintAnimationTest() {
        word = &CreateRect("Word", canvasRect, {100, 800, 600, 120});
        auto& effectRect = CreateRect("HintEffect", canvasRect, {5, 5, 40, 40});
        effect = &effectRect.GetGameObject();
        // The effect and its skeleton start switched off, so seeing them active later proves that
        // PlayAnimation showed them.
        effect->SetActive(false);
        auto& skeletonRect = engine::ui::CreateUiObject("Skeleton", &effectRect);
        renderer = &skeletonRect.GetGameObject();
        renderer->SetActive(false);
        view = &renderer->AddComponent<engine::SkeletonView>();
        view->SetData(std::make_shared<engine::SkeletonData>(engine::SkeletonData::Parse(kSkeleton)));
        auto& animator = renderer->AddComponent<Orvanta::UI::Skeletal::SkeletalAnimator>();
        animator.SetSkeletonObject(view);
        glow = &CreateImage("Glow", effectRect, {0, 0, 40, 40});
        hint = &effect->AddComponent<HintAnimation>();
        hint->SetParts(&animator, renderer, glow);
        Step();
    }

    // The animation playing on track 0, or "" when none is.
    std::string Playing() const {
        // A track with no entry and a track holding the empty animation both read as "".
        auto entry = view->GetAnimationState().GetCurrent(0);
        return entry && !entry->IsEmptyAnimation() ? entry->Animation() : "";
    }

    engine::ui::RectTransform* word = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* renderer = nullptr;
    engine::SkeletonView* view = nullptr;
    engine::ui::Image* glow = nullptr;
    HintAnimation* hint = nullptr;
};

TEST_F(HintAnimationTest, TheEffectCoversTheWordAndRunsOnItsTimeline) {
    // The checks that follow run before any Step, so the effect must be placed during the call
    // itself. It starts as a 40 by 40 square and must take on the word's 600 by 120.
    engine::Task<> played = hint->PlayAnimation(*word);
    auto& rect = static_cast<engine::ui::RectTransform&>(effect->GetTransform());
    EXPECT_EQ(rect.Parent(), word);
    EXPECT_EQ(rect.AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect.OffsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect.OffsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(rect.GetRect().Size(), engine::Vector2(600, 120));

    struct Moment {
        int millisecond;
        bool returned;
        bool shown;
        const char* playing;
    };
    // Frames of 50 ms: a wait is checked once per frame, so each moment is the first frame at or after it.
    const Moment timeline[] = {
        {0, false, true, ""},
        {150, false, true, ""},
        {250, false, true, "appear_hint_word_FX"},
        {450, false, true, "appear_hint_word_FX"},
        {550, true, true, "appear_hint_word_FX"},
        {900, true, true, "appear_hint_word_FX"},
        {1000, true, false, ""},
    };
    int now = 0;
    for (const Moment& moment : timeline) {
        SCOPED_TRACE(moment.millisecond);
        // The time carries over from row to row, so only the missing frames run: three to reach
        // 150 ms, then two more to reach 250 ms.
        for (; now < moment.millisecond; now += 50)
            Step(0.05f);
        EXPECT_EQ(played.IsCompletedSuccessfully(), moment.returned);
        EXPECT_EQ(effect->ActiveSelf(), moment.shown);
        EXPECT_EQ(renderer->ActiveSelf(), moment.shown);
        EXPECT_EQ(Playing(), moment.playing);
    }
    // Playing() gives "" for an empty animation too, so this separately checks that the track has
    // no entry at all.
    EXPECT_FALSE(view->GetAnimationState().GetCurrent(0));  // the tracks are emptied
}

TEST_F(HintAnimationTest, TheGlowSwellsInWithTheAnimationAndFadesWhilePlayReturns) {
    engine::Task<> played = hint->PlayAnimation(*word);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0);
    Steps(3, 0.05f);  // 150 ms: the animation has not started
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0);
    // The glow starts at about 200 ms and takes 150 ms, so it is full by about 350 ms and holds
    // until the fade begins at about 500 ms.
    Steps(6, 0.05f);  // 450 ms: the glow is in
    EXPECT_FLOAT_EQ(glow->GetColor().a, 1);
    EXPECT_NEAR(glow->GetTransform().LocalScale().x, 1, 0.01f);
    // Some 150 ms into the 450 ms fade, InQuad has taken off a ninth, which leaves an alpha of
    // about 0.89.
    Steps(4, 0.05f);  // 650 ms: fading
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_GT(glow->GetColor().a, 0.1f);
    EXPECT_LT(glow->GetColor().a, 0.95f);
}

TEST_F(HintAnimationTest, DestroyingTheEffectEndsItsWaitsQuietly) {
    struct Case {
        const char* name;
        int destroyAfterFrames;
        bool returned;
    };
    // Before it returns, its own task ends cancelled; after, the pending finish ends without touching it.
    for (const Case& c : {Case{"while waiting to play", 2, false}, Case{"while fading", 12, true}}) {
        SCOPED_TRACE(c.name);
        auto& object = engine::ui::CreateUiObject("Effect", &canvasRect).GetGameObject();
        // SetParts is not called here, so the run also passes through the checks for a missing
        // skeleton and glow.
        auto& effectHint = object.AddComponent<HintAnimation>();
        engine::Task<> played = effectHint.PlayAnimation(*word);
        Steps(c.destroyAfterFrames, 0.05f);
        EXPECT_EQ(played.IsCompletedSuccessfully(), c.returned);
        engine::Destroy(object);
        // 1.5 s is longer than the whole effect, so any wait that outlived the object would have
        // resumed by now.
        Steps(30, 0.05f);
        EXPECT_EQ(played.IsCanceled(), !c.returned);
    }
}

// The effect from its template over a word, drawn off screen as it glows, left in the build tree for a person
// to look at.
TEST_F(HintAnimationTest, TheTemplatesEffectGlowsOverTheWord) {
    // Checked before use, since building a std::string from a null pointer is undefined.
    const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::Resources::SetRoot(std::string(source) + "/resources");
    engine::render::DesktopHost host(*app, false, engine::Vector2(1080, 1920));
    auto& backdrop = CreateImage("Backdrop", canvasRect, {0, 0, 1080, 1920});
    backdrop.SetColor(engine::Color::FromBytes(0xE1, 0xEF, 0xFF));
    // Siblings are drawn in order, so the first one lies behind the row and the effect.
    backdrop.GetTransform().SetAsFirstSibling();
    auto& row = CreateImage("Row", canvasRect, {190, 860, 700, 160});
    row.SetSprite(engine::render::SpriteLibrary::Load("pill"));
    row.SetType(engine::ui::ImageType::Sliced);
    row.SetColor(engine::Color::FromBytes(0x4F, 0x8F, 0xD9));
    auto& letters = engine::ui::CreateUiObject("Letters", &row.GetTransform());
    letters.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& text = letters.GetGameObject().AddComponent<engine::ui::Text>();
    text.SetFont(std::make_shared<engine::ui::Font>("DejaVu Sans Bold"));
    text.SetFontSize(90);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetText("LETTER");

    auto effectTemplate = Windows::BuildHintAnimationTemplate();
    HintAnimation& effectHint = engine::Instantiate(*effectTemplate, &canvasRect);
    engine::Task<> played = effectHint.PlayAnimation(row.GetRectTransform());
    // This is between 350 ms, when the glow is full, and 500 ms, when it starts to fade.
    Steps(8, 0.05f);  // 400 ms: the glow is in, the skeleton plays
    EXPECT_TRUE(effectHint.GetGameObject().ActiveSelf());
    host.Draw();
    std::filesystem::create_directories(QUINTAVO_SCREENS_RENDERS);
    const std::string path = std::string(QUINTAVO_SCREENS_RENDERS) + "/hint_word_fx.png";
    host.SaveScreenshot(path);
    // Writes the picture's path into the test report, where a person can find it.
    RecordProperty("screenshot", path);
    EXPECT_TRUE(std::filesystem::exists(path));
    // Twenty frames in all make 1000 ms, just past the 950 ms at which the effect hides itself.
    Steps(12, 0.05f);
    EXPECT_TRUE(played.IsCompletedSuccessfully());
    EXPECT_FALSE(effectHint.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Client::Widgets
