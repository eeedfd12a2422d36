#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/cheats/CheatsElements.h"

namespace Orvanta::Cheats {

// One section of the debug menu: a header that folds the section, and rows of elements that builders add.
// Each adder returns the section, so calls chain: section.AddButton(...).AddLineBreaker().AddLabel(...). An
// element starts a new row after a line breaker. A condition that answers false when the element is added
// makes it not interactable. The flags are the window's to read; no window is built here.
class CheatsSection : public engine::Component {
  public:
    // A section under the parent (which lays it out), its header showing the caption.
    static CheatsSection& Create(engine::Transform& parent, std::string caption);

    CheatsSection& AddButton(std::string caption, std::function<void()> action,
                             std::function<bool()> condition = {}, bool flag = false);
    CheatsSection& AddToggle(std::string caption, std::function<void(bool)> handler,
                             std::function<bool()> condition = {}, bool initialValue = false);
    CheatsSection& AddLabel(std::string caption, bool flag = false);
    CheatsSection& AddLineBreaker();
    // A number field with a button that hands the field's value to the handler (0 when it is no number).
    CheatsSection& AddButtonFloat(std::string caption, std::function<void(float)> handler,
                                  std::function<bool()> condition = {}, bool flag = false);

    // Everything added, in order.
    const std::vector<ICheatsElement*>& allElements() const { return _allElements; }
    engine::ui::Button* headerButton() const { return _headerButton.Get(); }
    engine::ui::Text* headerLabel() const { return _headerLabel.Get(); }
    engine::ui::RectTransform* contentHolder() const { return _contentHolder.Get(); }

  private:
    // A new element object in the current row (a new row after a line breaker or at first).
    engine::ui::RectTransform& NextElement(const std::string& name, float width);
    template <class T>
    T& Added(engine::ui::RectTransform& rect, const std::function<bool()>& condition);

    std::vector<ICheatsElement*> _allElements;
    std::vector<std::shared_ptr<CheatsLineBreaker>> _lineBreakers;
    engine::Ref<engine::ui::Button> _headerButton;
    engine::Ref<engine::ui::Text> _headerLabel;
    engine::Ref<engine::ui::RectTransform> _contentHolder;
    engine::Ref<engine::ui::RectTransform> _row;
};

}  // namespace Orvanta::Cheats
