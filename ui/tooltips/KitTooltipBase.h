#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/tooltips/KitTooltipDynamicData.h"
#include "ui/tooltips/KitTooltipLocalizedTextContent.h"
#include "ui/tooltips/PreferredPosition.h"

namespace Orvanta::UI::Tooltips {

// What every tooltip shares: a bubble (the body) with an arrow on its edge, placed beside a point, and a
// content that is either the built-in text or a copy of a template given with the request.
class KitTooltipBase : public engine::Component {
  public:
    // The bubble; it sizes itself to its content (a layout on it).
    engine::Ref<engine::ui::RectTransform> bodyTransform;
    // A child of the body, drawn pointing up from its pivot (rotated to point down above the point).
    engine::Ref<engine::ui::RectTransform> arrowTransform;
    // Where copies of content templates go.
    engine::Ref<engine::ui::RectTransform> contentParent;
    engine::Ref<KitTooltipLocalizedTextContent> defaultContent;

    // What serves as content now: the default content's object or the copy of a template.
    engine::GameObject* Content() const { return _content.Get(); }

  protected:
    // Drops the copy of an earlier request, makes this request's content and lays the body out around it.
    template <class T>
    void InitContent(const KitTooltipDynamicData<T>& data);

    // Places the body beside the point, inside the area (the bounds, else this tooltip's rectangle), and
    // turns and moves the arrow to point at it.
    void InitPosition(engine::Vector2 worldPoint, PreferredPosition position,
                      engine::ui::RectTransform* bounds);
    template <class T>
    void InitPosition(const KitTooltipDynamicData<T>& data) {
        InitPosition(data.WorldPoint, data.Position, data.Bounds.Get());
    }

  private:
    void DestroyCopiedContent();
    void UseDefaultContent(bool use);
    void RebuildBody();

    engine::Ref<engine::GameObject> _content;
};

template <class T>
void KitTooltipBase::InitContent(const KitTooltipDynamicData<T>& data) {
    DestroyCopiedContent();
    if (data.ContentTemplate) {
        UseDefaultContent(false);
        T& copy = engine::Instantiate(*data.ContentTemplate, contentParent.Get());
        _content = copy.GetGameObject();
        if (data.ContentInit)
            data.ContentInit(copy);
    } else {
        UseDefaultContent(true);
        // Only a request made for exactly the default content's class may fill it.
        if constexpr (std::is_base_of_v<KitTooltipLocalizedTextContent, T>) {
            KitTooltipLocalizedTextContent* content = defaultContent.Get();
            if (data.ContentInit && typeid(*content) == typeid(T))
                data.ContentInit(static_cast<T&>(*content));
        }
    }
    RebuildBody();
}

}  // namespace Orvanta::UI::Tooltips
