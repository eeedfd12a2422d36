/*
 * Checks sharing, counting and replacement of outline materials through real labels built on the
 * fixture's canvas. Each label takes the one font of the fixture, so they start from the same
 * default material and their keys can match. The tests change outlines through the component, then
 * compare the material on the text, the user count for a key and the destroyed state of the copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/Lifetime.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/graphics/TMPOutline.h"

namespace Client::Widgets {
namespace {

const engine::Color kDark{0.1f, 0.1f, 0.3f, 1};
const engine::Color kLight{0.9f, 0.9f, 1, 1};

class OutlineTest : public engine::ui::testing::UiFixture {
  protected:
    // The font is set before the outline component is added, so the text already has its source
    // material when EnableOutline reads it.
    TMPOutline& Label(const char* name) {
        auto& text = CreateRect(name, canvasRect, {0, 0, 200, 60}).GetGameObject().AddComponent<engine::ui::Text>();
        text.SetFont(font);
        return text.GetGameObject().AddComponent<TMPOutline>();
    }
    static engine::ui::Text& TextOf(const TMPOutline& outline) { return *outline.GetComponent<engine::ui::Text>(); }

    std::shared_ptr<engine::ui::Font> font = std::make_shared<engine::ui::Font>("DejaVu Sans Bold");
};

TEST_F(OutlineTest, LabelsAskingTheSameOutlineShareOneCopyUntilTheLastLetsGo) {
    TMPOutline& first = Label("First");
    TMPOutline& second = Label("Second");
    first.EnableOutline(kDark, 1);
    second.EnableOutline(kDark, 1);
    // Held here so the object can still be asked whether it was destroyed after the labels and the
    // table let go of it.
    const std::shared_ptr<engine::ui::Material> copy = first.Material();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(second.Material(), copy);
    EXPECT_NE(copy, font->DefaultMaterial());
    EXPECT_EQ(TextOf(first).FontSharedMaterial(), copy);
    EXPECT_EQ(copy->GetColor("_OutlineColor"), kDark);
    EXPECT_FLOAT_EQ(copy->GetFloat("_OutlineWidth"), 0.7f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_FaceDilate"), 0.5f);
    // The key names the font's material, not the copy, because the table is keyed by what the
    // label had before its outline.
    const SharedMatDictKey key{font->DefaultMaterial(), 1, kDark};
    EXPECT_EQ(TMPOutline::Users(key), 2);

    first.ReleaseMaterial();
    EXPECT_EQ(TextOf(first).FontSharedMaterial(), font->DefaultMaterial());
    EXPECT_FALSE(copy->IsDestroyed());
    EXPECT_EQ(TMPOutline::Users(key), 1);
    // The count goes from 1 to 0 through OnDestroy, without a direct call to ReleaseMaterial.
    engine::Destroy(second.GetGameObject());  // destruction releases too
    Step();
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_EQ(TMPOutline::Users(key), 0);
}

TEST_F(OutlineTest, WidthsTellCopiesApartAndANewColourReplacesTheHeldCopy) {
    TMPOutline& thin = Label("Thin");
    TMPOutline& wide = Label("Wide");
    thin.EnableOutline(kDark, 1);
    wide.EnableOutline(kDark, 2);
    EXPECT_NE(thin.Material(), wide.Material());
    EXPECT_FLOAT_EQ(wide.Material()->GetFloat("_OutlineWidth"), 0.7f);

    const std::shared_ptr<engine::ui::Material> dark = thin.Material();
    thin.EnableOutline(kDark, 1);  // the same again: nothing changes
    EXPECT_EQ(thin.Material(), dark);
    // The wide label's copy has width 2 and so another key; thin is the sole user of the dark copy
    // at width 1, and switching to light destroys it.
    thin.EnableOutline(kLight, 1);
    EXPECT_TRUE(dark->IsDestroyed());
    EXPECT_EQ(thin.Material()->GetColor("_OutlineColor"), kLight);
    EXPECT_EQ(TMPOutline::Users({font->DefaultMaterial(), 1, kDark}), 0);
    EXPECT_EQ(TMPOutline::Users({font->DefaultMaterial(), 1, kLight}), 1);

    const SharedMatDictKey a{font->DefaultMaterial(), 1, kLight};
    // Same values in a new object, so only the pointer differs between the two keys.
    const SharedMatDictKey b{std::make_shared<engine::ui::Material>(*font->DefaultMaterial()), 1, kLight};
    EXPECT_FALSE(a == b);  // equal by the material's identity, not its values
    EXPECT_EQ(SharedMatDictKeyHash{}(a), SharedMatDictKeyHash{}(SharedMatDictKey{font->DefaultMaterial(), 1, kLight}));
}

}  // namespace
}  // namespace Client::Widgets
