#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The plain look of the developer tools (the memory tool, the debug menu): dark panels, light buttons, the
// system's sans-serif font. Every element is laid out by the layout group of its parent.
namespace Orvanta::Tools::DebugUi {

inline constexpr engine::Color kPanel = engine::Color::FromBytes(28, 30, 36, 235);
inline constexpr engine::Color kControl = engine::Color::FromBytes(72, 110, 180);
inline constexpr engine::Color kCaption = engine::Color::FromBytes(245, 245, 245);
inline constexpr float kRowHeight = 64;

// An element under the parent, given its preferred size by a layout element (0 leaves an axis to the layout).
engine::ui::RectTransform& Element(std::string name, engine::Transform& parent, float width, float height);
// A text that fills its element.
engine::ui::Text& Caption(engine::ui::RectTransform& rect, std::string text, float size,
                          engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A coloured button with a caption; the caption is the returned button's only text.
engine::ui::Button& CaptionedButton(engine::ui::RectTransform& rect, std::string caption, float size = 28);
// A column that stacks its children from the top, with padding and spacing.
engine::ui::VerticalLayoutGroup& Column(engine::ui::RectTransform& rect, int padding, float spacing);
engine::ui::HorizontalLayoutGroup& Row(engine::ui::RectTransform& rect, float spacing);

}  // namespace Orvanta::Tools::DebugUi
