#pragma once

#include <string>
#include <utility>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Client::Scripts::Game {

// One row of a choice list pop-up, for one value of T: a title, an arrow that marks the selection and a
// separator line. Pressing the row marks it and raises OnSelected once; selecting a row whose arrow is
// already shown does nothing. The owning pop-up unmarks the other rows and keeps the choice.
template <class T>
class SelectableElement : public engine::Component {
  public:
    // The parts its layout wires.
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
        _elementValue = std::move(value);
        if (_button)
            _button->OnClick().Add(this, &SelectableElement::Select);
    }
    void SetTitle(std::string text) {
        if (_languageNameText)
            _languageNameText->SetText(std::move(text));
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

    bool IsSelected() const { return _arrow && _arrow->ActiveSelf(); }
    bool HasLine() const { return _line && _line->ActiveSelf(); }
    const T& ElementValue() const { return _elementValue; }
    const std::string& Title() const { return _languageNameText->GetText(); }
    engine::ui::Button& RowButton() const { return *_button; }

    // The value's own name; the pop-ups show the titles they set instead.
    virtual std::string GetTextValue(T value) const = 0;

    engine::Event<T> OnSelected;

  protected:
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

}  // namespace Client::Scripts::Game
