#pragma once

#include "User.pb.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Client::Settings {

// A font size's button in the font-size choice; the chosen one is highlighted: a plate behind white text.
class FontSetButton : public engine::ui::Button {
  public:
    void SetParts(engine::GameObject* background, engine::ui::Text* text) {
        _background = background;
        _text = text;
    }
    void Init(com::orvanta::quintavo::FontSize fontSize) { _fontSize = fontSize; }
    com::orvanta::quintavo::FontSize FontSize() const { return _fontSize; }

    void HighLight();
    void UnhighLight();

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::GameObject> _background;
    engine::Ref<engine::ui::Text> _text;
    com::orvanta::quintavo::FontSize _fontSize{};
};

}  // namespace Client::Settings
