/*
 * Sets up what a keyboard test needs: a scope with the instantiation service and the input
 * handler, and a keyboard copied from a template. The scope is built in the constructor, but the
 * keyboard exists only after CreateKeyboard(), so the key lookups need that call first.
 */
#include "keyboard/testing/KeyboardFixture.h"

#include <stdexcept>

#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "engine/object/Lifetime.h"
#include "engine/text/Utf.h"

namespace ClientMigration::Scripts::testing {

using UI::Elements::Keyboard::KeyboardView;
using UI::Elements::Keyboard::LetterButton;

void KeyboardTestScope::Configure(engine::di::ContainerBuilder& builder) {
    LifetimeScope::Configure(builder);
    Orvanta::Core::Tools::Extensions::RegisterSingleton<Orvanta::Core::Container::InstantiateManager>(
        builder);
    Orvanta::Core::Tools::Extensions::RegisterSingleton<InputHandler>(builder);
}

KeyboardFixture::KeyboardFixture() {
    scope = &engine::GameObject::Create("Scope").AddComponent<KeyboardTestScope>();
    scope->Build();
}

void KeyboardFixture::TearDown() {
    UiFixture::TearDown();
    // The template is kept until the base class has finished its own teardown.
    keyboardTemplate.reset();
}

KeyboardView& KeyboardFixture::CreateKeyboard(
    float width, const UI::Elements::Keyboard::KeyboardTemplateSettings& settings) {
    // Calling this again replaces the template and points `keyboard` at the newer copy.
    keyboardTemplate = UI::Elements::Keyboard::BuildKeyboardTemplate(settings);
    engine::ui::RectTransform& screen = CreateRect("Screen", canvasRect, engine::Rect{0, 0, width, 1920});
    keyboard = engine::Instantiate(*keyboardTemplate, &screen).GetComponent<KeyboardView>();
    return *keyboard;
}

std::shared_ptr<InputHandler> KeyboardFixture::Input() const {
    return scope->Container().Resolve<InputHandler>();
}

LetterButton& KeyboardFixture::Key(int row, int index) const {
    // A negative index wraps to a huge size_t, so at() rejects it like an index past the end.
    return *keyboard->KeyboardRowsForTutorial()
                .at(static_cast<size_t>(row))
                ->LettersForTutorial()
                .at(static_cast<size_t>(index));
}

// Compares the label as shown, so the case must match. Inactive keys are skipped, the first match
// in row order wins, and a missing letter throws instead of returning null.
LetterButton& KeyboardFixture::KeyLabelled(char16_t letter) const {
    const std::string label = engine::ToUtf8(std::u16string(1, letter));
    for (const auto& row : keyboard->KeyboardRowsForTutorial())
        for (const auto& key : row->LettersForTutorial())
            if (key->GetGameObject().ActiveSelf() && key->Label().GetText() == label)
                return *key;
    throw std::logic_error("No key is labelled " + label);
}

engine::Vector2 KeyboardFixture::Centre(const engine::ui::RectTransform& rect) {
    // Corners 0 and 2 are diagonal opposites: (0, 0) and (100, 40) give (50, 20).
    auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

engine::Vector2 KeyboardFixture::Centre(const engine::Component& component) {
    return Centre(engine::ui::RequireRectTransform(component));
}

}  // namespace ClientMigration::Scripts::testing
