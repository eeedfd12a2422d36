#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::LayoutRebuilder {
namespace {

template <class T>
std::vector<T*> ActiveComponents(const GameObject& object) {
    std::vector<T*> found;
    for (const auto& component : object.Components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsActiveAndEnabled())
            found.push_back(match);
    return found;
}

void CalculateInputs(const GameObject& object, int axis) {
    for (const auto& child : object.Children())
        if (child->ActiveSelf())
            CalculateInputs(*child, axis);
    for (ILayoutElement* element : ActiveComponents<ILayoutElement>(object)) {
        if (axis == 0)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void Control(const GameObject& object, int axis) {
    auto controllers = ActiveComponents<ILayoutController>(object);
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return dynamic_cast<ILayoutSelfController*>(c) != nullptr;
    });
    for (ILayoutController* controller : controllers) {
        if (axis == 0)
            controller->SetLayoutHorizontal();
        else
            controller->SetLayoutVertical();
    }
    auto children = object.Children();
    for (const auto& child : children)
        if (child->ActiveSelf())
            Control(*child, axis);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& root) {
    const GameObject& object = root.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(object, axis);
        Control(object, axis);
    }
}

}  // namespace engine::ui::LayoutRebuilder
