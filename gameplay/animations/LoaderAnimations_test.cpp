/*
 * Steps two loading indicators through fixed frames and checks what they show: which flower petal
 * is bright, and how high each loader point stands. The flower tests sample in the middle of a
 * petal's step, and the loader tests at the ends of the jump phases, where the heights are exact.
 * Both fixtures keep plain pointers to what they create, so the tests can read alpha and position
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/ui/testing/UiFixture.h"
#include "gameplay/animations/FlowerAnimation.h"
#include "gameplay/animations/LoaderLevelAnimation.h"

namespace Client::Animations {
namespace {

using engine::ui::CanvasGroup;
using engine::ui::RectTransform;

class LoaderAnimationsTest : public engine::ui::testing::UiFixture {
  protected:
    // Half of a 0.125 s petal step. It is a power of two, so adding up frames brings no rounding
    // error.
    static constexpr float kHalfStep = 0.0625f;

    // A flower with `count` petals on an inactive object, so that it starts only when played.
    FlowerAnimation& MakeFlower(int count, bool clockwise) {
        RectTransform& root = CreateRect("Flower", canvasRect, {0, 0, 100, 100});
        root.GetGameObject().SetActive(false);
        auto& flower = root.GetGameObject().AddComponent<FlowerAnimation>();
        flower.Clockwise = clockwise;
        for (int k = 0; k < count; ++k) {
            auto& petal =
                CreateRect("Petal", root, {0, 0, 10, 10}).GetGameObject().AddComponent<CanvasGroup>();
            petals.push_back(&petal);
            flower.Petals.emplace_back(&petal);
        }
        return flower;
    }
    // Gives the lowest index with an alpha of exactly 1, or -1 if there is none. It searches the
    // petals of every flower made since the last clear.
    int BrightPetal() const {
        for (std::size_t k = 0; k < petals.size(); ++k)
            if (petals[k]->Alpha() == 1.0f)
                return static_cast<int>(k);
        return -1;
    }

    std::vector<CanvasGroup*> petals;
};

TEST_F(LoaderAnimationsTest, FlowerBrightPetalWalksTheCircleOncePerCycle) {
    struct Case {
        bool clockwise;
        std::vector<int> bright;  // the bright petal in each 0.125 s step from Play
    };
    const Case cases[] = {
        {true, {0, 7, 6, 5, 4, 3, 2, 1, 0}},
        {false, {0, 1, 2, 3, 4, 5, 6, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockwise ? "clockwise" : "counter-clockwise");
        // MakeFlower appends, so without this the second case would still find petals of the first
        // flower.
        petals.clear();
        FlowerAnimation& flower = MakeFlower(8, c.clockwise);
        flower.Play();
        EXPECT_FLOAT_EQ(petals[1]->Alpha(), 0.7f);
        std::vector<int> seen;
        // Frames of a half step; each sample is taken in the middle of a step.
        Step(kHalfStep);
        // Samples fall at 0.0625 s, 0.1875 s and so on. The ninth is at 1.0625 s, just into the
        // second cycle, which is why each expected list ends with petal 0 again.
        for (std::size_t step = 0; step < c.bright.size(); ++step) {
            seen.push_back(BrightPetal());
            Steps(2, kHalfStep);
        }
        EXPECT_EQ(seen, c.bright);
        flower.Stop();
        flower.GetGameObject().SetActive(true);  // cleared when stopped: a fresh loop starts from petal 0
        EXPECT_EQ(BrightPetal(), 0);
        flower.Stop();
    }
}

TEST_F(LoaderAnimationsTest, StoppedFlowerHoldsStillAndABadPetalCountIsRefused) {
    FlowerAnimation& flower = MakeFlower(4, true);
    flower.CycleDuration = 0.5f;  // 0.125 s per petal
    flower.Play();
    // Three half steps make 0.1875 s, inside the second step (0.125 to 0.25 s). Going clockwise
    // from petal 0 of four, the bright one is then petal 3.
    Steps(3, kHalfStep);  // the second step
    EXPECT_EQ(BrightPetal(), 3);
    flower.Stop();
    Steps(30);
    EXPECT_EQ(BrightPetal(), 3);

    petals.clear();
    FlowerAnimation& bare = MakeFlower(0, true);
    bare.Play();  // logged, nothing runs
    Steps(3);
    EXPECT_TRUE(bare.GetGameObject().ActiveSelf());
}

class LevelLoaderTest : public LoaderAnimationsTest {
  protected:
    void SetUp() override {
        auto& object = CreateRect("Loader", canvasRect, {0, 0, 300, 100}).GetGameObject();
        loader = &object.AddComponent<LoaderLevelAnimation>();
        for (int k = 0; k < 3; ++k) {
            // The points hang on the canvas and not under the loader, so destroying the loader
            // leaves them alive.
            points.push_back(&CreateRect("Point", canvasRect, {0, 0, 20, 20}));
            loader->Points.emplace_back(points.back());
        }
    }
    float Y(int k) const { return points[k]->AnchoredPosition().y; }
    // Runs to `seconds` after Play in 0.05 s frames.
    void RunTo(float seconds) {
        // The half-frame margin absorbs rounding in the summed time. For 0.15 s it runs three
        // frames: 0.125 is still below 0.15, while 0.175 is not.
        while (elapsed + 0.025f < seconds) {
            Step(0.05f);
            elapsed += 0.05f;
        }
    }

    LoaderLevelAnimation* loader = nullptr;
    std::vector<RectTransform*> points;
    float elapsed = 0;
};

TEST_F(LevelLoaderTest, PointsJumpOneAfterAnotherAndThePassRepeats) {
    loader->Play();
    // The third point starts at 2 x 0.15 = 0.3 s and its three moves take 0.45 s, which gives 0.75
    // s for one pass.
    EXPECT_NEAR(loader->CurrentSequence().Duration(false), 0.75f, 1e-5f);
    struct Sample {
        float at;
        float y[3];
    };
    // Up by 45, down to 45 x 0.75 below the base, back, each in 0.15 s, the points 0.15 s apart.
    const Sample samples[] = {
        {0.15f, {45, 0, 0}},      {0.30f, {-33.75f, 45, 0}}, {0.45f, {0, -33.75f, 45}},
        {0.60f, {0, 0, -33.75f}}, {0.75f, {0, 0, 0}},        {0.90f, {45, 0, 0}},
    };
    for (const Sample& s : samples) {
        RunTo(s.at);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Y(k), s.y[k], 1e-2f) << "point " << k << " at " << s.at;
    }
}

TEST_F(LevelLoaderTest, StopPausesAndPlayStartsANewPassFromTheCurrentHeights) {
    loader->Play();
    RunTo(0.15f);
    // Kept because the next Play replaces the loader's own handle; this one goes on naming the
    // first sequence.
    engine::Sequence first = loader->CurrentSequence();
    loader->Stop();
    RunTo(0.5f);
    EXPECT_NEAR(Y(0), 45, 1e-2f);
    EXPECT_FALSE(first.IsPlaying());

    loader->Play();  // point 0's base is now 45
    // RunTo counts from the last Play, so the clock is set back by hand.
    elapsed = 0;
    RunTo(0.15f);
    EXPECT_NEAR(Y(0), 90, 1e-2f);
    // Still active but paused: the second Play neither kills nor resumes the first sequence.
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(first.IsPlaying());

    engine::Sequence second = loader->CurrentSequence();
    engine::Destroy(loader->GetGameObject());
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
}  // namespace Client::Animations
