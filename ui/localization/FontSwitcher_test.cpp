/*
 * Checks that a switcher gives its text the right font, that loads are shared and that missing
 * assets or fonts have a defined outcome. Each test ships its asset files first and then wakes a
 * switcher, because the first request for a type fixes its result for the run.
 */
#include "ui/localization/FontSwitcher.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/localization/FontAsset.h"
#include "ui/localization/testing/LocalizationFixture.h"

namespace Orvanta::Localizations {
namespace {

class FontSwitcherTest : public testing::LocalizationFixture {
  protected:
    FontSwitcherTest() { FontAsset::RegisterAssetType(); }

    engine::ui::Text& Switched(FontType type) {
        auto& object = engine::GameObject::Create("Label");
        // Kept inactive while it is put together: Awake must not run before _fontType is set, or
        // it would load Regular.
        object.SetActive(false);
        auto& text = object.AddComponent<engine::ui::Text>();
        object.AddComponent<FontSwitcher>()._fontType = type;
        object.SetActive(true);
        return text;
    }
};

TEST_F(FontSwitcherTest, TextsGetTheNamedFontAssetOnceLoadedForAll) {
    ShipResource("Heavy SDF.asset", R"({"$type": "FontAsset", "Family": "DejaVu Sans", "Style": "Bold"})");
    engine::ui::Text& first = Switched(FontType::Heavy);
    engine::ui::Text& second = Switched(FontType::Heavy);
    ASSERT_NE(first.GetFont(), nullptr);
    // The same handle, not merely an equal name, shows that the second text used the cached asset.
    EXPECT_EQ(first.GetFont(), second.GetFont());
    EXPECT_TRUE(first.GetFont()->Name().ends_with("DejaVuSans-Bold.ttf")) << first.GetFont()->Name();
}

TEST_F(FontSwitcherTest, AMissingAssetGivesNoFontAndStaysMissingForTheRun) {
    EXPECT_EQ(Switched(FontType::Multi).GetFont(), nullptr);
    // The asset arrives after the first miss, so a second load would find it and give a font.
    ShipResource("Multi SDF.asset", R"({"$type": "FontAsset", "Family": "DejaVu Sans"})");
    EXPECT_EQ(Switched(FontType::Multi).GetFont(), nullptr) << "the miss is cached";
}

TEST_F(FontSwitcherTest, AFontThatIsNotInstalledIsFoundByItsFileNameOrKeepsItsName) {
    ShipResource("Regular SDF.asset",
                 R"({"$type": "FontAsset", "Family": "No Such Family", "FileName": "DejaVuSans.ttf"})");
    ShipResource("Medium SDF.asset",
                 R"({"$type": "FontAsset", "Family": "No Such Family", "Style": "Medium"})");
    // Set up before the switchers wake, since the warning is logged while the asset loads.
    engine::ScopedLogCapture log;
    EXPECT_TRUE(Switched(FontType::Regular).GetFont()->Name().ends_with("/DejaVuSans.ttf"));
    // Without a file name to fall back on, family and style become the font's name.
    EXPECT_EQ(Switched(FontType::Medium).GetFont()->Name(), "No Such Family Medium");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "No Such Family Medium is not installed"));
}

}  // namespace
}  // namespace Orvanta::Localizations
