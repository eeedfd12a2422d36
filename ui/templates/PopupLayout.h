#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "ui/templates/TemplateParts.h"

// The pop-ups that rise from the bottom of the window (the settings' small windows): a rounded panel along
// the bottom edge, labels in the game's font, translated labels and pill buttons.
namespace Orvanta::UI::Templates::PopupLayout {

using Templates::Place;

inline const engine::Color kPanelColor = engine::Color::FromBytes(0xF4, 0xF8, 0xFD);
inline const engine::Color kInk = engine::Color::FromBytes(0x33, 0x3B, 0x48);
inline const engine::Color kSoftInk = engine::Color::FromBytes(0x58, 0x68, 0x7B);
inline const engine::Color kQuietButton = engine::Color::FromBytes(0xC8, 0xD5, 0xE4);
inline const engine::Color kDangerButton = engine::Color::FromBytes(0xE0, 0x4F, 0x5F);

// A panel of the given height along the bottom edge of the window, above the banner while one shows, drawn
// with the "panel" sprite.
engine::ui::RectTransform& BottomPanel(engine::ui::RectTransform& root, float height);
// A text across the parent's width, `height` tall, its top `top` below the parent's top edge.
engine::ui::Text& Label(engine::ui::RectTransform& parent, std::string name, float top, float height,
                        float size, engine::Color color,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A label that shows the translation of a fixed key.
engine::ui::Text& TranslatedLabel(engine::ui::RectTransform& parent, std::string name, float top,
                                  float height, float size, engine::Color color, std::string key);
// A pill button with a translated caption, its centre `bottom` above the parent's bottom edge.
engine::ui::Button& PillButton(engine::ui::RectTransform& parent, std::string name, float bottom, float width,
                               engine::Color color, std::string key);
// A round close button in the parent's top right corner.
engine::ui::Button& CloseButton(engine::ui::RectTransform& parent);
// A round back button in the parent's top left corner, named "BackButton".
engine::ui::Button& BackButton(engine::ui::RectTransform& parent);

// The parts of one row of a choice list.
struct ChoiceRowParts {
    engine::ui::Text* title = nullptr;
    engine::ui::Button* button = nullptr;
    engine::GameObject* arrow = nullptr;  // the check mark of the chosen row, hidden at first
    engine::GameObject* line = nullptr;   // the separator under the row
};
inline constexpr float kChoiceRowHeight = 128;
// A row of a choice list, for a vertical layout group: a white band with its title on the left, the check
// mark on the right and a separator line along its bottom.
ChoiceRowParts ChoiceRow(engine::ui::RectTransform& list, std::string name);

}  // namespace Orvanta::UI::Templates::PopupLayout
