/*
 * Tests which picture and size a view takes for a language, and that a change of language reaches
 * the views still alive. Views are built from plain game objects, and the language is set directly
 * on LocalizationManager, so no text tables are loaded.
 */
#include "ui/localization/LocalizationImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/LocalizationManager.h"

namespace Orvanta::Localizations {
namespace {

using Language = SystemLanguageOrvanta;
using engine::ui::Sprite;

class LocalizationImageTest : public engine::testing::AppFixture {
  protected:
    // The sprites have no texture; the tests compare the pointers, so two separate objects are
    // enough to tell the pictures apart.
    static std::shared_ptr<Sprite> Picture(const std::string& name) {
        return std::make_shared<Sprite>(name, nullptr, engine::Rect{});
    }

    std::shared_ptr<Sprite> english = Picture("en");
    std::shared_ptr<Sprite> turkish = Picture("tr");
};

// The cases cover an entry with a sprite, an entry with a null sprite, a language the default
// entries lack (Indonesian) and one whose entry was erased (Japanese). In the second case the size
// has to be 200 by 60, not the 300 by 80 of the Turkish entry, since sprite and size come from the
// same entry.
TEST_F(LocalizationImageTest, ALanguageWithoutAPictureShowsTheEnglishOneWithItsSize) {
    const struct {
        Language current;
        bool turkishHasPicture;
        std::shared_ptr<Sprite> expected;
        engine::Vector2 size;
    } cases[] = {
        {Language::Turkish, true, turkish, {300, 80}},
        {Language::Turkish, false, english, {200, 60}},
        {Language::Indonesian, true, english, {200, 60}},
        {Language::Japanese, true, english, {200, 60}},
    };
    for (const auto& c : cases) {
        auto& object = engine::GameObject::Create("Logo");
        // Kept inactive while it is built, so that Awake, which translates at once, finds the
        // pictures and the language already set.
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        auto& image = object.AddComponent<engine::ui::Image>();
        auto& view = object.AddComponent<LocalizationImage>();
        view._paramsNew.erase(Language::Japanese);
        view._paramsNew[Language::English] = {english, {200, 60}};
        view._paramsNew[Language::Turkish] = {c.turkishHasPicture ? turkish : nullptr, {300, 80}};
        LocalizationManager::SetCurrentLanguage(c.current);
        object.SetActive(true);  // applies the language when it first wakes
        EXPECT_EQ(image.GetSprite(), c.expected) << static_cast<int>(c.current);
        EXPECT_EQ(object.GetComponent<engine::ui::RectTransform>()->SizeDelta(), c.size);
    }
}

// These objects are active from the start, so their views wake before the pictures are filled in,
// and it takes TranslateAll to show them.
TEST_F(LocalizationImageTest, TranslateAllReachesEveryLiveView) {
    std::vector<engine::ui::Image*> images;
    for (int i = 0; i < 3; ++i) {
        auto& object = engine::GameObject::Create("Logo");
        object.AddComponent<engine::ui::RectTransform>();
        images.push_back(&object.AddComponent<engine::ui::Image>());
        auto& view = object.AddComponent<LocalizationImage>();
        view._paramsNew[Language::English] = {english, {}};
        view._paramsNew[Language::Turkish] = {turkish, {}};
    }
    // One of the three registered views is given up before the sweep; the other two must still get
    // the Turkish picture.
    engine::Destroy(images[1]->GetGameObject());
    LocalizationManager::SetCurrentLanguage(Language::Turkish);
    LocalizationImage::TranslateAll();
    EXPECT_EQ(images[0]->GetSprite(), turkish);
    EXPECT_EQ(images[2]->GetSprite(), turkish);
}

}  // namespace
}  // namespace Orvanta::Localizations
