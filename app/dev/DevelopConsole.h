#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/ui/Text.h"

namespace Client::Tools {

// An on-screen console line for developers. Its text is hidden when it wakes; UpdateConsoleLog only changes
// the text, which stays hidden until something enables it.
class DevelopConsole : public engine::Component {
  public:
    void SetText(engine::ui::Text* text) { _text = text; }
    void UpdateConsoleLog(const std::string& info);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace Client::Tools
