#pragma once

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::testing {

// An App with an overlay canvas covering the default display (1080 x 1920 pixels, scale 1, so canvas units
// are screen pixels with the origin at the lower left), an event system and a scripted input source.
class UiFixture : public engine::testing::AppFixture {
  protected:
    UiFixture()
        : canvasRect(CreateUiObject("Canvas")),
          canvas(canvasRect.GetGameObject().AddComponent<Canvas>()),
          raycaster(canvasRect.GetGameObject().AddComponent<GraphicRaycaster>()),
          eventSystem(GameObject::Create("EventSystem").AddComponent<EventSystem>()),
          input(std::make_shared<ScriptedInput>()) {
        Input::SetSource(input);
    }

    // An element whose lower-left corner sits at area's minimum from its parent's lower-left corner.
    static RectTransform& CreateRect(std::string name, Transform& parent, Rect area) {
        RectTransform& rect = CreateUiObject(std::move(name), &parent);
        rect.SetLayout(Vector2::Zero(), Vector2::Zero(), Vector2::Zero(), area.Min(), area.Size());
        return rect;
    }
    static Image& CreateImage(std::string name, Transform& parent, Rect area) {
        return CreateRect(std::move(name), parent, area).GetGameObject().AddComponent<Image>();
    }

    // Steps until the input script has played, then one frame more.
    void PlayInput() {
        while (!input->Finished())
            Step();
        Step();
    }

    RectTransform& canvasRect;
    Canvas& canvas;
    GraphicRaycaster& raycaster;
    EventSystem& eventSystem;
    std::shared_ptr<ScriptedInput> input;
};

}  // namespace engine::ui::testing
