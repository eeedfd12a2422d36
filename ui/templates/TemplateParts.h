#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

// The small steps every template built in code repeats: placing a rectangle, drawing a sprite, writing a
// label, making a button, laying children out. Sprites named by text are the game's own (resources/sprites).
namespace Orvanta::UI::Templates {

inline constexpr const char* kFont = "DejaVu Sans Bold";
inline constexpr const char* kRegularFont = "DejaVu Sans";
// The ink of the game's texts and the light background of its screens.
inline const engine::Color kInk = engine::Color::FromBytes(0x2E, 0x3F, 0x55);
inline const engine::Color kBackground = engine::Color::FromBytes(0xE1, 0xEF, 0xFF);

engine::ui::RectTransform& Place(engine::ui::RectTransform& parent, std::string name,
                                 engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
                                 engine::Vector2 position, engine::Vector2 size);
// Placed at the anchor, which is also its pivot.
engine::ui::RectTransform& At(engine::ui::RectTransform& parent, std::string name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size);
// Covers the parent, inset by the margin on every side.
engine::ui::RectTransform& Stretch(engine::ui::RectTransform& parent, std::string name, float margin = 0);
// Covers the parent, its corners moved by the offsets.
engine::ui::RectTransform& Stretch(engine::ui::RectTransform& parent, std::string name,
                                   engine::Vector2 offsetMin, engine::Vector2 offsetMax);
// Across the parent's width less 120, `height` tall, at `y` from the parent's edge at anchorY (0 the bottom,
// 1 the top).
engine::ui::RectTransform& Row(engine::ui::RectTransform& parent, std::string name, float anchorY, float y,
                               float height);
// A child for a layout group, with its preferred height (and width when above 0).
engine::ui::RectTransform& Slot(engine::ui::RectTransform& parent, std::string name, float height,
                                float width = -1);
// Takes the rectangle out of its parent's layout group.
void IgnoreLayout(engine::ui::RectTransform& rect);

// Room for the advertising banner along the bottom of the screen, taken while a banner shows and given back
// when it goes. The rectangle, stretched across its parent with its lower edge on the parent's, has that edge
// raised above the banner.
void KeepAboveBanner(engine::ui::RectTransform& rect);
// Covers the parent down to the banner while one shows, the whole parent while none does.
engine::ui::RectTransform& AboveBanner(engine::ui::RectTransform& parent);
// Moves the rectangle up by the banner's height while one shows.
void LiftAboveBanner(engine::ui::RectTransform& rect);

engine::ui::Image& Picture(engine::ui::RectTransform& rect, const std::string& sprite, bool sliced = false);
// A sprite already loaded; none draws a plain rectangle, never sliced.
engine::ui::Image& Picture(engine::ui::RectTransform& rect, const std::shared_ptr<engine::ui::Sprite>& sprite,
                           bool sliced = false);
engine::ui::Image& Tinted(engine::ui::RectTransform& rect, const std::string& sprite, engine::Color color,
                          bool sliced = false);
engine::ui::Image& Tinted(engine::ui::RectTransform& rect, const std::shared_ptr<engine::ui::Sprite>& sprite,
                          engine::Color color, bool sliced = false);
// A plain rectangle of the colour.
engine::ui::Image& Plain(engine::ui::RectTransform& rect, engine::Color color);

// A text that takes no touches.
engine::ui::Text& Label(engine::ui::RectTransform& rect, float size, engine::Color color,
                        engine::ui::TextAnchor alignment, const char* font = kFont);
engine::ui::Text& Label(engine::ui::RectTransform& rect, float size, engine::Color color,
                        engine::ui::TextAnchor alignment, std::shared_ptr<engine::ui::Font> font);
// A centred label that wraps its words.
engine::ui::Text& WrappedLabel(engine::ui::RectTransform& rect, float size, engine::Color color);
// The label shows the key's translation, kept up to date across language changes.
engine::ui::Text& Localized(engine::ui::Text& text, std::string key);

// A vertical layout group on the rectangle that sizes its children to their preferred heights and to the full
// width, with the padding on every side.
engine::ui::VerticalLayoutGroup& Column(engine::ui::RectTransform& rect, int padding, float spacing);
// The group sizes its children (expanding their widths when asked, never their heights) and aligns them.
engine::ui::HorizontalOrVerticalLayoutGroup& Controlling(engine::ui::HorizontalOrVerticalLayoutGroup& group,
                                                         engine::ui::TextAnchor alignment, bool expandWidth);

// A button on the image's object that tints the image.
engine::ui::Button& ImageButton(engine::ui::Image& image);
// A sliced plate of the colour with a centred label, clickable.
engine::ui::Button& PlateButton(engine::ui::RectTransform& rect, engine::Color plate,
                                engine::ui::Text** label, float textSize, engine::Color textColor);
// A square icon button.
engine::ui::Button& IconButton(engine::ui::RectTransform& rect, const std::string& sprite);

// The root of a full-screen view on an overlay canvas of its own at the sorting order, scaled like the
// windows (1080 x 1920, expanding) unless it counts in screen pixels, with a raycaster for its buttons.
engine::ui::RectTransform& OverlayRoot(engine::GameObject& root, int sortingOrder, bool scaled = true);

}  // namespace Orvanta::UI::Templates
