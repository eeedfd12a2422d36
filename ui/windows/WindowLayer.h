#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/windows/WindowLayersEnum.h"

namespace Orvanta::UI {

// The configuration of one window layer: the canvas its windows live under, the floor of their sorting orders
// and, for a shadowed layer, the full-screen shadow that dims what lies below its top window. The fields are
// set where the window manager's template is built.
class WindowLayer : public engine::Component {
  public:
    WindowLayersEnum LayerId = WindowLayersEnum::Popup;
    engine::Ref<engine::ui::Canvas> Canvas;
    int MinSortingOrder = 0;
    bool HasShadow = false;
    engine::Ref<engine::ui::Canvas> ShadowCanvas;
    engine::Ref<engine::ui::Graphic> Shadow;
    engine::Ref<engine::ui::GraphicRaycaster> ShadowRaycaster;
    float ShadowAlphaValue = 0.8f;
    float ShadowAnimationDuration = 0.5f;  // seconds
};

}  // namespace Orvanta::UI
