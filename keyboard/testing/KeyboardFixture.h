#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/LifetimeScope.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/testing/UiFixture.h"
#include "keyboard/data/KeyboardLetterData.h"
#include "keyboard/input/InputHandler.h"
#include "keyboard/view/KeyboardTemplates.h"
#include "keyboard/view/KeyboardView.h"
#include "keyboard/view/LetterButton.h"

namespace ClientMigration::Scripts::testing {

// The game's scope as far as the keyboard needs it: the instantiation service that copies the keyboard's
// templates, and the input handler, ticked every frame.
class KeyboardTestScope : public engine::di::LifetimeScope {
  protected:
    void Configure(engine::di::ContainerBuilder& builder) override;
};

// An overlay canvas (screen pixels), a scripted finger, the scope, and a keyboard at the bottom of a screen
// area of a chosen width.
class KeyboardFixture : public engine::ui::testing::UiFixture {
  protected:
    KeyboardFixture();
    void TearDown() override;

    // A keyboard from the template, at the bottom of a screen area `width` wide; not yet Init.
    UI::Elements::Keyboard::KeyboardView& CreateKeyboard(
        float width = 1080, const UI::Elements::Keyboard::KeyboardTemplateSettings& settings = {});
    std::shared_ptr<InputHandler> Input() const;

    // A key of the keyboard by its row and index.
    UI::Elements::Keyboard::LetterButton& Key(int row, int index) const;
    // The key whose label shows the letter.
    UI::Elements::Keyboard::LetterButton& KeyLabelled(char16_t letter) const;
    // The screen point in the middle of a rectangle.
    static engine::Vector2 Centre(const engine::ui::RectTransform& rect);
    static engine::Vector2 Centre(const engine::Component& component);

    KeyboardTestScope* scope = nullptr;
    std::shared_ptr<engine::GameObject> keyboardTemplate;
    UI::Elements::Keyboard::KeyboardView* keyboard = nullptr;
};

}  // namespace ClientMigration::Scripts::testing
