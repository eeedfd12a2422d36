/*
 * Checks the catalogue twice: built in memory from ready templates, to pin down the search order
 * and the remembered names, and loaded from asset files in a temporary folder, to pin down path
 * resolution and the error for an unknown path.
 */
#include "ui/windows/WindowsConfig.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Orvanta::UI {
namespace {

// Three distinct empty types are enough, because templates are matched by dynamic cast to the
// wanted class and not by the text of the name.
class FirstWindow : public BaseWindow {};
class SecondWindow : public BaseWindow {};
class ExtraWindow : public BaseWindow {};

class WindowsConfigTest : public engine::testing::AppFixture {
  protected:
    // These initialisers run after the AppFixture base is constructed, and afresh for each test,
    // so no test sees another's templates.
    std::shared_ptr<FirstWindow> first =
        CreateWindowTemplate<FirstWindow>("FirstWindow", WindowLayersEnum::Popup);
    std::shared_ptr<SecondWindow> second =
        CreateWindowTemplate<SecondWindow>("SecondWindow", WindowLayersEnum::Popup);
    std::shared_ptr<ExtraWindow> extra =
        CreateWindowTemplate<ExtraWindow>("ExtraWindow", WindowLayersEnum::Popup);
};

TEST_F(WindowsConfigTest, ATemplateIsFoundInTheListThenInTheAdditionalConfigurationsAndRemembered) {
    WindowsConfig config(
        {first, second},
        {std::make_shared<AdditionalWindowsConfig>(std::vector<std::shared_ptr<BaseWindow>>{extra})});
    EXPECT_EQ(config.GetWindow<SecondWindow>("SecondWindow"), second);
    EXPECT_EQ(config.GetWindow<ExtraWindow>("ExtraWindow"), extra);
    // Searching by type would give first, since the head of the list is a BaseWindow as well;
    // getting second shows that the remembered name was used.
    EXPECT_EQ(config.GetWindow<BaseWindow>("SecondWindow"), second);  // remembered under its name
    // A name remembered for another type ends the search, even though the list holds a FirstWindow.
    config.AddWindow("Taken", second);
    EXPECT_EQ(config.GetWindow<FirstWindow>("Taken"), nullptr);
    config.AddWindow("Taken", first);  // the name stays with its first template
    EXPECT_EQ(config.GetWindow<SecondWindow>("Taken"), second);
}

TEST_F(WindowsConfigTest, TheAssetsNameRegisteredTemplatesAndRefuseAMissingOne) {
    engine::io::testing::TempFolder folder;
    engine::Resources::SetRoot(folder.Path().string());
    // Has to come before the loads below, which find the reader for a file through its "$type".
    AdditionalWindowsConfig::RegisterAssetTypes();
    engine::Resources::RegisterTemplate("windows/FirstWindow",
                                        [](engine::GameObject& root) { root.AddComponent<FirstWindow>(); });
    engine::Resources::RegisterTemplate("windows/ExtraWindow",
                                        [](engine::GameObject& root) { root.AddComponent<ExtraWindow>(); });
    // The file is More.asset, while the catalogue below refers to it as "More", without the
    // extension.
    engine::io::WriteAllText(folder / "More.asset",
                             R"({"$type": "AdditionalWindowsConfig", "_windows": ["windows/ExtraWindow"]})");
    engine::io::WriteAllText(folder / "WindowsConfig.asset",
                             R"({"$type": "WindowsConfig", "_windows": ["windows/FirstWindow"],
                                 "_additionalWindowsConfigs": ["More"]})");
    engine::io::WriteAllText(folder / "Broken.asset",
                             R"({"$type": "WindowsConfig", "_windows": ["windows/Nowhere"]})");

    auto config = engine::Resources::Load<WindowsConfig>("WindowsConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config->GetWindow<FirstWindow>("FirstWindow"), nullptr);
    EXPECT_NE(config->GetWindow<ExtraWindow>("ExtraWindow"), nullptr);
    // No list names a SecondWindow template, so the search runs through both lists and ends with
    // null, not an exception.
    EXPECT_EQ(config->GetWindow<SecondWindow>("SecondWindow"), nullptr);
    // Nothing is registered under "windows/Nowhere", so LoadAll throws instead of returning a
    // catalogue with a gap.
    EXPECT_THROW(engine::Resources::Load<WindowsConfig>("Broken"), engine::ResourceError);
}

}  // namespace
}  // namespace Orvanta::UI
