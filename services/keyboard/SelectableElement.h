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

// A row of a list pop-up: a value, a name text, a selection arrow and a separator line. Pressing the row's
// button selects it; selecting a row whose arrow is already shown does nothing.
template <class T>
class SelectableElement : public engine::Component {
  public:
    // The parts its layout wires.
    void SetParts(engine::ui::Button& button, engine::ui::Text& nameText, engine::GameObject& selectionArrow,
                  engine::GameObject& line) {
        _button = &button;
        _nameText = &nameText;
        _selectionArrow = &selectionArrow;
        _line = &line;
    }

    void Init(T value) {
        _value = std::move(value);
        if (_button)
            _button->OnClick().Add(this, &SelectableElement::Select);
    }
    void SetTitle(std::string text) {
        if (_nameText)
            _nameText->SetText(std::move(text));
    }
    void DisableLine() {
        if (_line)
            _line->SetActive(false);
    }

    void Select() {
        if (IsSelected())
            return;
        if (_selectionArrow)
            _selectionArrow->SetActive(true);
        _onSelected.Invoke(_value);
    }
    void Unselect() {
        if (_selectionArrow)
            _selectionArrow->SetActive(false);
    }

    bool IsSelected() const { return _selectionArrow && _selectionArrow->ActiveSelf(); }
    bool HasLine() const { return _line && _line->ActiveSelf(); }
    const T& ElementValue() const { return _value; }
    const std::string& Title() const { return _nameText->GetText(); }
    engine::ui::Button& RowButton() const { return *_button; }
    engine::Event<T>& OnSelected() { return _onSelected; }

  protected:
    void OnDestroy() override {
        if (_button)
            _button->OnClick().Remove(this, &SelectableElement::Select);
        _onSelected.RemoveAll();
    }

  private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::GameObject> _selectionArrow;
    engine::Ref<engine::GameObject> _line;
    T _value{};
    engine::Event<T> _onSelected;
};

}  // namespace Client::Scripts::Game
