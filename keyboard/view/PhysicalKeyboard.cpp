/*
 * Turns the characters typed in a frame into presses of on-screen keys. Update splits the input
 * text into UTF-16 units, sends each backspace to the view's backspace button and hands the other
 * units to Press, which searches the view's rows for a matching key. Both press a control only
 * after TakesTap has raycast the UI at its centre, so a hidden or covered control does not react.
 */
#include "keyboard/view/PhysicalKeyboard.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "keyboard/data/KeyboardData.h"
#include "keyboard/view/KeyboardView.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

namespace {

// Whether a tap at the centre of the control would reach it: it is shown and is the topmost thing there.
bool TakesTap(const engine::Component& control) {
    const engine::GameObject& object = control.GetGameObject();
    auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&object.GetTransform());
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!rect || !events || !object.ActiveInHierarchy())
        return false;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre. Without a drawing
    // camera this position is used as the screen point unchanged.
    engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::ui::Canvas* canvas = engine::ui::FindCanvas(object);
    const engine::Camera* camera = canvas ? canvas->DrawingCamera() : nullptr;
    if (camera)
        centre = camera->WorldToScreenPoint(centre);
    const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll({centre.x, centre.y});
    if (hits.empty())
        return false;
    const engine::GameObject* top = hits.front().gameObject.Get();
    // A hit on a descendant counts too, since a child drawn over the control can be the topmost
    // object.
    return top && (top == &object || top->GetTransform().IsChildOf(object.GetTransform()));
}

}  // namespace

void PhysicalKeyboard::Update() {
    const std::string& typed = engine::Input::InputString();
    auto* view = GetGameObject().GetComponent<KeyboardView>();
    if (typed.empty() || !view)
        return;
    for (char16_t character : engine::ToUtf16(typed)) {
        if (character == u'\b') {
            if (engine::ui::Button* backspace = view->BackspaceButton(); backspace && TakesTap(*backspace))
                backspace->Press();
            continue;
        }
        Press(*view, character);
    }
}

void PhysicalKeyboard::Press(KeyboardView& view, char16_t typed) const {
    // Keys are compared by one upper-case unit, so a character whose upper case takes several
    // units is dropped.
    const std::u16string upper = KeyboardData::ToUpperCase(std::u16string(1, typed));
    if (upper.size() != 1)
        return;
    const char16_t symbol = upper.front();
    LetterButton* variantKey = nullptr;
    for (const engine::Ref<KeyboardRow>& row : view.KeyboardRowsForTutorial()) {
        if (!row || !row->GetGameObject().ActiveInHierarchy())
            continue;
        for (const engine::Ref<LetterButton>& key : row->LettersForTutorial()) {
            if (!key || !key->GetGameObject().ActiveInHierarchy())
                continue;
            if (key->Symbol() == symbol) {
                // The key's own symbol settles the search even when the key cannot take a tap, so
                // no variant is pressed in its place.
                if (TakesTap(*key))
                    key->Press();
                return;
            }
            const auto& variants = key->Symbols();
            // The first key offering the variant is only remembered, because a later key may have
            // the symbol as its own.
            if (!variantKey && variants && std::ranges::find(*variants, symbol) != variants->end())
                variantKey = key.Get();
        }
    }
    if (variantKey && TakesTap(*variantKey))
        variantKey->PressVariant(symbol);
}

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
