#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _parsedValid = false;
}

void Text::SetRichText(bool value) {
    _richText = value;
    _parsedValid = false;
}

const ParsedText& Text::Parsed() const {
    if (!_parsedValid) {
        _parsed = ParseRichText(_text, _richText);
        _parsedValid = true;
    }
    return _parsed;
}

Rect Text::TextArea() const {
    Rect rect = GetRectTransform().GetRect();
    return {rect.x + _margin.x, rect.y + _margin.w, rect.width - _margin.x - _margin.z,
            rect.height - _margin.y - _margin.w};
}

TextLayoutResult Text::LayOut(float wrapWidth, const Rect& area) const {
    TextLayoutSettings settings;
    settings.font = _font.get();
    settings.fontSize = _fontSize;
    settings.wrapWidth = wrapWidth;
    settings.alignment = _alignment;
    settings.area = area;
    return LayOutText(Parsed(), TextMetrics::Current(), settings);
}

TextLayoutResult Text::Layout() const {
    Rect area = TextArea();
    return LayOut(_wordWrapping ? area.width : std::numeric_limits<float>::infinity(), area);
}

float Text::PreferredWidth() const {
    return LayOut(std::numeric_limits<float>::infinity(), {}).size.x + _margin.x + _margin.z;
}

float Text::PreferredHeight() const {
    Rect area = TextArea();
    float wrap = _wordWrapping ? area.width : std::numeric_limits<float>::infinity();
    return LayOut(wrap, area).size.y + _margin.y + _margin.w;
}

int Text::FindIntersectingLink(Vector2 screenPoint) const {
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint);
    if (!local)
        return -1;
    const ParsedText& parsed = Parsed();
    for (const TextGlyph& glyph : Layout().glyphs) {
        int link = parsed.runs[glyph.run].style.link;
        if (link >= 0 && glyph.box.Contains(*local))
            return link;
    }
    return -1;
}

}  // namespace engine::ui
