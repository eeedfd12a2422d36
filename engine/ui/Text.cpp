/*
 * Text is parsed on demand and the result kept until the string or the rich-text switch changes.
 * Drawing, measuring and link hits then share one layout path, which runs anew on each call with
 * the current metrics. Only the best-fit sizes are remembered, since finding them can take many
 * layouts.
 */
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
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void Text::SetRichText(bool value) {
    if (value == _richText)
        return;
    _richText = value;
    _parsedValid = false;
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// The reference is to the cached member, so the first parse after a change overwrites what a
// caller still holds.
const ParsedText& Text::Parsed() const {
    if (!_parsedValid) {
        _parsed = ParseRichText(_text, _richText);
        _parsedValid = true;
    }
    return _parsed;
}

Rect Text::TextArea() const {
    Rect rect = GetRectTransform().GetRect();
    // The origin is at the bottom left, so y moves by the bottom margin (w), not the top one. A
    // 200 by 100 rectangle at 0, 0 with margins 10, 5, 20, 15 gives 170 by 80 at 10, 15.
    return {rect.x + _margin.x, rect.y + _margin.w, rect.width - _margin.x - _margin.z,
            rect.height - _margin.y - _margin.w};
}

TextLayoutResult Text::LayOut(float fontSize, float wrapWidth, const Rect& area) const {
    TextLayoutSettings settings;
    settings.font = _font.get();
    settings.fontSize = fontSize;
    settings.wrapWidth = wrapWidth;
    settings.alignment = _alignment;
    settings.area = area;
    return LayOutText(Parsed(), TextMetrics::Current(), settings);
}

float Text::WrapWidth(const Rect& area) const {
    return _wordWrapping ? area.width : std::numeric_limits<float>::infinity();
}

float Text::LargestFitting(float largest, const Rect& area, bool checkHeight) const {
    // Sizes a unit apart, largest first: fitting shrinks as the size grows, and a unit is below what the eye
    // tells apart.
    constexpr float kTolerance = 0.01f;
    // Taken from the font size, not from largest, so both passes of a fit share one floor. With
    // size 36 and share 0.6 it is 21.6: 36, 35 and so on to 22 are tried, then 21.6 is returned
    // unmeasured.
    const float smallest = _fontSize * _bestFitShare;
    for (float size = largest; size > smallest; size -= 1) {
        const Vector2 laidOut = LayOut(size, WrapWidth(area), area).size;
        if (laidOut.x <= area.width + kTolerance && (!checkHeight || laidOut.y <= area.height + kTolerance))
            return size;
    }
    return smallest;
}

const Text::Fit& Text::FitFor(const Rect& area) const {
    const ITextMetrics* metrics = &TextMetrics::Current();
    // Compared in place: a key made each frame would copy the text.
    const bool kept = _fit && _fit->key.text == _text && _fit->key.area == area &&
                      _fit->key.font == _font.get() && _fit->key.fontSize == _fontSize &&
                      _fit->key.share == _bestFitShare && _fit->key.wrapping == _wordWrapping &&
                      _fit->key.metrics == metrics;
    if (!kept) {
        Fit fit{FitKey{_text, area, _font.get(), _fontSize, _bestFitShare, _wordWrapping, metrics}};
        // The width is settled first; the height pass starts from that size, as larger ones have
        // already failed, and so never ends above it.
        fit.widthFitted = LargestFitting(_fontSize, area, false);
        fit.fitted = LargestFitting(fit.widthFitted, area, true);
        _fit = std::move(fit);
    }
    return *_fit;
}

float Text::ShownFontSize() const {
    return BestFit() ? FitFor(TextArea()).fitted : _fontSize;
}

TextLayoutResult Text::Layout() const {
    Rect area = TextArea();
    return LayOut(ShownFontSize(), WrapWidth(area), area);
}

float Text::PreferredWidth() const {
    // Measured at the full font size even with best fit, so a layout is asked for the room that
    // needs no shrinking.
    return LayOut(_fontSize, std::numeric_limits<float>::infinity(), {}).size.x + _margin.x + _margin.z;
}

float Text::PreferredHeight() const {
    Rect area = TextArea();
    // The height-fitted size would make the preferred height depend on the current height, and a
    // label once squeezed would keep asking for too little.
    const float size = BestFit() ? FitFor(area).widthFitted : _fontSize;
    return LayOut(size, WrapWidth(area), area).size.y + _margin.y + _margin.w;
}

int Text::FindIntersectingLink(Vector2 screenPoint) const {
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint);
    if (!local)
        return -1;
    const ParsedText& parsed = Parsed();
    // The loop keeps the returned layout alive through its glyphs. Their run indices match parsed
    // because Layout uses the same cached parse.
    for (const TextGlyph& glyph : Layout().glyphs) {
        int link = parsed.runs[glyph.run].style.link;
        if (link >= 0 && glyph.box.Contains(*local))
            return link;
    }
    return -1;
}

}  // namespace engine::ui
