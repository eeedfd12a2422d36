/*
 * Runs the size helper on fake devices of different proportions and checks which of them get a
 * factor other than 1. Each case has its own App, because the helper's state lives in the current
 * one and would otherwise carry over from the case before.
 */
#include "gametools/ElementSizeHelper.h"

#include <gtest/gtest.h>

#include "engine/loop/App.h"
#include "engine/platform/testing/FakePlatform.h"

namespace Client::Windows {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    float density;
    float factor;
};

// A fresh App per case, on a fake device of the given screen.
float FactorOn(const ScreenCase& screen) {
    engine::FakePlatform fake;
    fake.platform.screen.width = screen.width;
    fake.platform.screen.height = screen.height;
    fake.platform.screen.safeArea = {0, 0, static_cast<float>(screen.width),
                                     static_cast<float>(screen.height)};
    fake.platform.screen.density = screen.density;
    engine::AppOptions options;
    options.platform = fake.platform;
    // The platform must be filled in before this, since Init reads the screen through the running
    // App.
    engine::App app(std::move(options));
    EXPECT_EQ(ElementSizeHelper::ScaleFactor(), 1) << "before Init";
    ElementSizeHelper::Init();
    return ElementSizeHelper::ScaleFactor();
}

TEST(ElementSizeHelperTest, OnlySquatPhonesGrowTheirElements) {
    // The 1.95 phone is only 0.215 below the reference, short of the 0.25 threshold. The tablet's
    // 1.333 would pass it and give about 1.62, but tablets are exempt.
    const ScreenCase cases[] = {
        {"16:9 phone", 1080, 1920, 2.625f, 2.1653333f / (1920.0f / 1080)},
        {"ratio 1.95 phone", 1000, 1950, 2.625f, 1},
        {"tall phone", 1080, 2400, 2.625f, 1},
        {"tablet", 1536, 2048, 2, 1},
    };
    for (const ScreenCase& screen : cases)
        EXPECT_NEAR(FactorOn(screen), screen.factor, 1e-4f) << screen.name;
}

TEST(ElementSizeHelperTest, WidthsAndOffsetsScaleByTheFactor) {
    engine::App app;
    ElementSizeHelper::Init();  // the default phone is 16:9
    const float factor = ElementSizeHelper::ScaleFactor();
    // 2.1653333 / (16 / 9) is about 1.218.
    EXPECT_NEAR(factor, 1.218f, 1e-3f);
    EXPECT_FLOAT_EQ(ElementSizeHelper::GetNewWidth(100), 100 * factor);
    auto holder = engine::GameObject::CreateTemplate("Rect");
    auto& rect = holder->AddComponent<engine::ui::RectTransform>();
    rect.SetOffsetMin({2, 4});
    rect.SetOffsetMax({-6, -8});
    ElementSizeHelper::ScaleOffsets(rect, 1.5f);
    // Negative offsets scale as well, so -6 and -8 move outwards to -9 and -12.
    EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{3, 6}));
    EXPECT_EQ(rect.OffsetMax(), (engine::Vector2{-9, -12}));
}

}  // namespace
}  // namespace Client::Windows
