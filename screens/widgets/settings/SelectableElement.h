#pragma once

#include <string>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Client::Settings {

// One row of a settings choice list, for one value of T: a title, an arrow that marks the selection and a
// separator. Pressing the row marks it and raises OnSelected once; the owning pop-up unmarks the others and
// keeps the choice.
template <class T>
class SelectableElement : public engine::Component {
  public:
    struct Parts {
        engine::ui::Text* title = nullptr;
        engine::ui::Button* button = nullptr;
        engine::GameObject* arrow = nullptr;
        engine::GameObject* line = nullptr;
    };
    void SetParts(const Parts& parts) {
        _languageNameText = parts.title;
        _button = parts.button;
        _arrow = parts.arrow;
        _line = parts.line;
    }

    void Init(T value) {
        _elementValue = value;
        if (_button)
            _button->OnClick().Add(this, &SelectableElement::Select);
    }
    void SetTitle(const std::string& text) {
        if (_languageNameText)
            _languageNameText->SetText(text);
    }
    // The owning pop-up hides the last row's separator.
    void DisableLine() {
        if (_line)
            _line->SetActive(false);
    }
    void Select() {
        if (!_arrow || (_arrow->ActiveSelf() && _arrow->ActiveInHierarchy()))
            return;
        _arrow->SetActive(true);
        OnSelected.Invoke(_elementValue);
    }
    void Unselect() {
        if (_arrow && _arrow->ActiveSelf())
            _arrow->SetActive(false);
    }
    T ElementValue() const { return _elementValue; }
    bool IsSelected() const { return _arrow && _arrow->ActiveSelf(); }

    virtual std::string GetTextValue(T value) const = 0;

    engine::Event<T> OnSelected;

  protected:
    SelectableElement() = default;
    SelectableElement(const SelectableElement&) = default;

    void OnDestroy() override {
        if (_button)
            _button->OnClick().RemoveAll();
        OnSelected.RemoveAll();
    }

  private:
    engine::Ref<engine::ui::Text> _languageNameText;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _arrow;
    engine::Ref<engine::GameObject> _line;
    T _elementValue{};
};

}  // namespace Client::Settings
