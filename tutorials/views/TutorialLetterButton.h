#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "keyboard/view/LetterButton.h"

namespace Client::UI::Tutorial {

// A key of the tutorial window's keyboard: it types as any key, but takes touches only while a step makes
// it active; every key starts untouchable.
class TutorialLetterButton : public ClientMigration::Scripts::UI::Elements::Keyboard::LetterButton {
  public:
    TutorialLetterButton() = default;
    // Takes the parts and colours of an ordinary key, whose place it takes.
    explicit TutorialLetterButton(const LetterButton& key) : LetterButton(key) {}

    void SetCanvasGroup(engine::ui::CanvasGroup& group) { _canvasGroup = group; }
    // As the ordinary key; then the background stops taking touches.
    void Init(const ClientMigration::Scripts::KeyboardLetterData& letterData) override;
    // Alpha 1 or 0; the background takes touches only while active.
    void SetActive(bool isActive);
    // The world position of the middle of the key's background, where the finger points.
    engine::Vector3 GetPositionFrame() const;

  private:
    engine::ui::Image* BackgroundImage() const;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Client::UI::Tutorial
