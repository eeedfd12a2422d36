#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class ITextMetrics;

// A text label: a string (UTF-8, with rich-text tags unless rich text is off), a font, a size, an alignment
// inside the element's rectangle less its margins, and word wrapping at the rectangle's width. The model lays
// the text out with the current TextMetrics; the renderer draws the glyphs of Layout() with the runs' styles.
// Its mesh is empty.
//
// Its preferred width is the widest line without wrapping, its preferred height the height of its lines
// wrapped at the current width, both with the margins.
//
// With best fit the text is drawn at the largest size from a share of its font size up to that size at which
// every word fits the width on its own line (the whole text, on one line, without wrapping) and the lines fit
// the height; at the minimum what does not fit overflows. Lines break only between words, so a word never
// splits. Its preferred height is that of its lines at the largest size whose words fit the width, so a
// layout that sizes it to its preferred height keeps that size.
class Text : public Graphic, public ILayoutElement {
  public:
    Text() : Graphic(kTextRole) {}
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) {
        LayoutRebuilder::SetLayoutProperty(*this, _font, std::move(font));
    }
    // The material the label is drawn with: the one given, else its font's (shared by the font's labels).
    std::shared_ptr<Material> FontSharedMaterial() const {
        return _fontSharedMaterial ? _fontSharedMaterial : (_font ? _font->DefaultMaterial() : nullptr);
    }
    void SetFontSharedMaterial(std::shared_ptr<Material> material) {
        _fontSharedMaterial = std::move(material);
        SetVerticesDirty();
    }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { LayoutRebuilder::SetLayoutProperty(*this, _fontSize, size); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool value) { LayoutRebuilder::SetLayoutProperty(*this, _wordWrapping, value); }
    // Space kept free inside the rectangle: left, top, right, bottom.
    Vector4 Margin() const { return _margin; }
    void SetMargin(Vector4 margin) { LayoutRebuilder::SetLayoutProperty(*this, _margin, margin); }
    // The share of their font size the game's labels shrink to at most when they do not fit.
    static constexpr float kBestFitShare = 0.6f;
    // Best fit down to this share of the font size (0, the default, or 1 and more: off); the range follows
    // later changes of the font size.
    void SetBestFit(float smallestShare) {
        LayoutRebuilder::SetLayoutProperty(*this, _bestFitShare, smallestShare);
    }
    float BestFitShare() const { return _bestFitShare; }
    bool BestFit() const { return _bestFitShare > 0 && _bestFitShare < 1; }
    // The size the text is laid out and drawn at: the font size, or the best fit's in the current rectangle.
    float ShownFontSize() const;

    const ParsedText& Parsed() const;
    const std::vector<TextLinkInfo>& LinkInfo() const { return Parsed().links; }
    // The lines and glyphs placed in the current rectangle.
    TextLayoutResult Layout() const;
    int LineCount() const { return static_cast<int>(Layout().lines.size()); }
    // The index of the link whose characters lie under the screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

  protected:
    void OnPopulateMesh(VertexHelper&) override {}

  private:
    Rect TextArea() const;
    TextLayoutResult LayOut(float fontSize, float wrapWidth, const Rect& area) const;
    float WrapWidth(const Rect& area) const;
    // The largest size down to the best fit's smallest whose layout passes the check, else the smallest.
    float LargestFitting(float largest, const Rect& area, bool checkHeight) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    std::shared_ptr<Material> _fontSharedMaterial;
    float _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrapping = true;
    Vector4 _margin;
    float _bestFitShare = 0;

    // What a best fit was worked out for, and its sizes (the last one is kept).
    struct FitKey {
        std::string text;
        Rect area;
        const Font* font = nullptr;
        float fontSize = 0, share = 0;
        bool wrapping = false;
        const ITextMetrics* metrics = nullptr;
    };
    struct Fit {
        FitKey key;
        float widthFitted = 0, fitted = 0;
    };
    mutable std::optional<Fit> _fit;
    const Fit& FitFor(const Rect& area) const;

    mutable ParsedText _parsed;
    mutable bool _parsedValid = false;
};

}  // namespace engine::ui
