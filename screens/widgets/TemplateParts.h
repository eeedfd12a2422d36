#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

// The small steps every screen template built in code repeats: placing a rectangle, drawing a sprite,
// writing a label, making a button. Sprites are the game's own (resources/sprites), texts use the default
// font.
namespace Client::Widgets::Templates {

inline constexpr const char* kFont = "DejaVu Sans Bold";
inline constexpr const char* kRegularFont = "DejaVu Sans";
// The ink of the game's texts and the light background of its screens.
inline const engine::Color kInk = engine::Color::FromBytes(0x2E, 0x3F, 0x55);
inline const engine::Color kBackground = engine::Color::FromBytes(0xE1, 0xEF, 0xFF);

engine::ui::RectTransform& Place(engine::ui::RectTransform& parent, std::string name,
                                 engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                 engine::Vector2 position, engine::Vector2 size);
// Covers the parent, inset by the margin on every side.
engine::ui::RectTransform& Stretch(engine::ui::RectTransform& parent, std::string name, float margin = 0);
// A child for a layout group, with its preferred height (and width when above 0).
engine::ui::RectTransform& Slot(engine::ui::RectTransform& parent, std::string name, float height,
                                float width = -1);

engine::ui::Image& Picture(engine::ui::RectTransform& rect, const std::string& sprite, bool sliced = false);
engine::ui::Image& Tinted(engine::ui::RectTransform& rect, const std::string& sprite, engine::Color color,
                          bool sliced = false);
engine::ui::Text& Label(engine::ui::RectTransform& rect, float size, engine::Color color,
                        engine::ui::TextAnchor alignment, const char* font = kFont);
// The label shows the key's translation, kept up to date across language changes.
engine::ui::Text& Localized(engine::ui::Text& text, std::string key);
// A vertical layout group on the rectangle that sizes its children to their preferred heights and to the full
// width, with the padding on every side.
engine::ui::VerticalLayoutGroup& Column(engine::ui::RectTransform& rect, int padding, float spacing);
// A sliced plate of the colour with a centred label, clickable.
engine::ui::Button& PlateButton(engine::ui::RectTransform& rect, engine::Color plate,
                                engine::ui::Text** label, float textSize, engine::Color textColor);
// A square icon button.
engine::ui::Button& IconButton(engine::ui::RectTransform& rect, const std::string& sprite);

}  // namespace Client::Widgets::Templates
