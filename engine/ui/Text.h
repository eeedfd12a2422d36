#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A text label: a string (UTF-8, with rich-text tags unless rich text is off), a font, a size, an alignment
// inside the element's rectangle less its margins, and word wrapping at the rectangle's width. The model lays
// the text out with the current TextMetrics; the renderer draws the glyphs of Layout() with the runs' styles.
// Its mesh is empty.
//
// Its preferred width is the widest line without wrapping, its preferred height the height of its lines
// wrapped at the current width, both with the margins.
class Text : public Graphic, public ILayoutElement {
  public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    // The material the label is drawn with: the one given, else its font's (shared by the font's labels).
    std::shared_ptr<Material> FontSharedMaterial() const {
        return _fontSharedMaterial ? _fontSharedMaterial : (_font ? _font->DefaultMaterial() : nullptr);
    }
    void SetFontSharedMaterial(std::shared_ptr<Material> material) {
        _fontSharedMaterial = std::move(material);
        SetVerticesDirty();
    }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool value) { _wordWrapping = value; }
    // Space kept free inside the rectangle: left, top, right, bottom.
    Vector4 Margin() const { return _margin; }
    void SetMargin(Vector4 margin) { _margin = margin; }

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
    TextLayoutResult LayOut(float wrapWidth, const Rect& area) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    std::shared_ptr<Material> _fontSharedMaterial;
    float _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrapping = true;
    Vector4 _margin;

    mutable ParsedText _parsed;
    mutable bool _parsedValid = false;
};

}  // namespace engine::ui
