#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::ui {
namespace {

// The behaviour of a small confirmation window; its fields point at parts of its own template.
class ConfirmWindow : public Component {
  public:
    Ref<Text> title;
    Ref<Button> accept;
    Ref<CanvasGroup> group;
};

// Builds the window's template in code, as the screens do: objects, components, settings, references.
std::shared_ptr<GameObject> BuildConfirmWindow() {
    auto root = GameObject::CreateTemplate("ConfirmWindow");
    auto& rect = root->AddComponent<RectTransform>();
    rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});  // covers its layer
    auto& canvas = root->AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    root->AddComponent<GraphicRaycaster>();
    auto& window = root->AddComponent<ConfirmWindow>();
    window.group = root->AddComponent<CanvasGroup>();

    RectTransform& panel = CreateUiObject("Panel", &rect);
    panel.SetSizeDelta({600, 0});
    panel.GetGameObject().AddComponent<Image>();
    auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({20, 20, 20, 20});
    column.SetSpacing(10);
    column.SetChildForceExpandHeight(false);
    panel.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);

    auto& title = CreateUiObject("Title", &panel).GetGameObject().AddComponent<Text>();
    title.SetFontSize(40);
    title.SetAlignment(TextAnchor::MiddleCenter);
    window.title = title;

    RectTransform& acceptRect = CreateUiObject("Accept", &panel);
    acceptRect.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(100);
    auto& acceptImage = acceptRect.GetGameObject().AddComponent<Image>();
    auto& accept = acceptRect.GetGameObject().AddComponent<Button>();
    accept.SetTargetGraphic(&acceptImage);
    window.accept = accept;
    return root;
}

using ScreenAssemblyTest = testing::UiFixture;

TEST_F(ScreenAssemblyTest, WindowBuiltInCodeIsCopiedWithItsReferencesRepointed) {
    auto prefab = BuildConfirmWindow();
    GameObject& first = Instantiate(*prefab, &canvasRect);
    GameObject& second = Instantiate(*prefab, &canvasRect);
    auto* window = first.GetComponent<ConfirmWindow>();
    window->title->SetText("Leave the level?");
    second.GetComponent<Canvas>()->SetSortingOrder(1);                      // on top of the first
    second.GetComponent<ConfirmWindow>()->group->SetBlocksRaycasts(false);  // but letting touches through

    int accepted = 0;
    window->accept->OnClick().Add([&] { ++accepted; });
    EXPECT_EQ(window->accept->GetGameObject().Parent()->Parent(), &first);  // the copy's own button
    Step();

    // The panel is laid out at the end of the frame: title 48 high, the button 100, padding and spacing.
    auto& panel = dynamic_cast<RectTransform&>(window->title->GetTransform().Parent()->GetTransform());
    EXPECT_EQ(panel.GetRect().Size(), Vector2(600, 20 + 48 + 10 + 100 + 20));
    auto corners = RequireRectTransform(*window->accept).GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 560);
    EXPECT_FLOAT_EQ(corners[2].y - corners[0].y, 100);

    Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    input->Tap(centre);
    PlayInput();
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace engine::ui
