/*
 * Checks two interface components in a small scene: a layout element that asks for the largest
 * size of a given ratio inside its parent, and a label that fades over to a new text. The layout
 * tests change the ratio, the parent's size or the parent itself and read the preferred size back.
 * The fade test advances the frames in steps and watches the text, the alpha and the state of the
 * task.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/testing/UiFixture.h"
#include "gametools/AspectRatioLayoutElement.h"
#include "gametools/TextWithAnimation.h"

namespace Client {
namespace {

using Scripts::Tools::AspectRatioLayoutElement;

class InterfaceToolsTest : public engine::ui::testing::UiFixture {
  protected:
    InterfaceToolsTest() : parent(CreateRect("Parent", canvasRect, {0, 0, 300, 100})) {
        child = &engine::ui::CreateUiObject("Child", &parent);
        element = &child->GetGameObject().AddComponent<AspectRatioLayoutElement>();
    }

    // Goes through the layout utility, so the tests see the size a layout would be given.
    engine::Vector2 Asked() const {
        return {engine::ui::LayoutUtility::GetPreferredWidth(*child),
                engine::ui::LayoutUtility::GetPreferredHeight(*child)};
    }

    engine::ui::RectTransform& parent;
    engine::ui::RectTransform* child;
    AspectRatioLayoutElement* element;
};

TEST_F(InterfaceToolsTest, AnAspectElementAsksForTheLargestFitOfItsRatio) {
    struct Case {
        engine::Vector2 parentSize;
        float ratio;
        engine::Vector2 asked;
    };
    // The ratio is width over height. At ratio 2, a parent of 300 x 100 would need a height of 150
    // for its full width, so the height of 100 stays and the width becomes 200. The tiny parent
    // fits only 4 x 2, and both sides are raised to 10.
    const Case cases[] = {
        {{300, 100}, 2, {200, 100}},  // wide: the height decides
        {{100, 300}, 2, {100, 50}},   // tall: the width decides
        {{4, 4}, 2, {10, 10}},        // tiny: the minimum
        {{300, 100}, 0.5f, {50, 100}},
    };
    element->_aspectRatio = 2;
    for (const Case& c : cases) {
        element->_aspectRatio = c.ratio;
        parent.SetSizeDelta(c.parentSize);
        EXPECT_EQ(Asked(), c.asked) << c.parentSize.x << " x " << c.parentSize.y;
    }
    EXPECT_EQ(element->MinWidth(), 10);
    EXPECT_EQ(element->FlexibleHeight(), 1);
    EXPECT_EQ(element->LayoutPriority(), 1);
}

TEST_F(InterfaceToolsTest, ANewParentIsTakenAtOnce) {
    element->_aspectRatio = 2;
    EXPECT_EQ(Asked(), (engine::Vector2{200, 100}));
    child->SetParent(&canvasRect, false);  // the canvas, 1080 x 1920
    EXPECT_EQ(Asked(), (engine::Vector2{1080, 540}));
    child->SetParent(nullptr, false);
    EXPECT_EQ(Asked(), (engine::Vector2{10, 10}));
}

TEST_F(InterfaceToolsTest, ARatioOfZeroIsLoggedOnceAndAsksForTheMinimum) {
    engine::ScopedLogCapture log;
    element->_aspectRatio = 0;
    EXPECT_EQ(Asked(), (engine::Vector2{10, 10}));
    // Each call reads the width and the height, so four reads in all leave a single error.
    EXPECT_EQ(Asked(), (engine::Vector2{10, 10}));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[AspectRatioLayoutElement] Child"));
}

TEST_F(InterfaceToolsTest, TheTextFadesOutChangesAndFadesBackIn) {
    auto& label = CreateRect("Label", canvasRect, {0, 0, 200, 50}).GetGameObject().AddComponent<Tools::TextWithAnimation>();
    label.SetText("old");
    engine::Task<> fade = label.SetTextFadeAsync("new", 1, {});
    Steps(15);  // a quarter: fading out
    EXPECT_EQ(label.GetText(), "old");
    EXPECT_GT(label.GetColor().a, 0);
    EXPECT_LT(label.GetColor().a, 1);
    // Step 31 of about 60, just past the middle, where the text is exchanged.
    Steps(16);
    EXPECT_EQ(label.GetText(), "new");
    Steps(30);
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(label.GetColor().a, 1);

    engine::CancellationTokenSource cancel;
    engine::Task<> cancelled = label.SetTextFadeAsync("later", 1, cancel.Token());
    Steps(10);
    // Cancelled before the middle, so the old text stays even after the further steps, and the
    // alpha stays where the fade stopped.
    cancel.Cancel();
    Steps(40);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(label.GetText(), "new");
    const float stopped = label.GetColor().a;
    EXPECT_LT(stopped, 1);
}

}  // namespace
}  // namespace Client
