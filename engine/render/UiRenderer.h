#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawnSizeCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class Camera;
struct Matrix4x4;
}  // namespace engine

namespace engine::ui {
class Graphic;
class Text;
class Texture;
class VertexHelper;
}  // namespace engine::ui

namespace engine::render {

class RenderTarget;

// Draws the current App's UI model into a render target, every frame: the draw list of UiSystem (canvases
// in sorting order), each graphic's mesh with its vertex colours, uvs and texture times its render tint
// (the canvas groups' alpha), clipped to its mask rectangle, and texts glyph by glyph from atlases. Meshes go
// to SDL's geometry calls in batches of one texture and one clip rectangle.
//
// While it lives, layout measures text with its fonts (FontMetrics). A steady frame allocates nothing: the
// lists keep their storage, and a text is laid out again only when what it shows changed.
class UiRenderer {
  public:
    explicit UiRenderer(RenderTarget& target);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetClearColor(Color color) { _clearColor = color; }
    // Collects this frame's vertices and batches from the UI model.
    void BuildDrawLists();
    // Clears the target and draws the batches built last.
    void Submit();
    // Both, for one frame.
    void DrawFrame();

    int BatchCount() const { return static_cast<int>(_batches.size()); }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    TextureCache& Textures() { return _textures; }
    DrawnSizeCache& Parts() { return _parts; }
    GlyphAtlas& Glyphs() { return _glyphs; }
    FontLibrary& Fonts() { return *_fonts; }

  private:
    // What a batch draws: meshes of one texture and glyphs copied from it, SVG art copied at its drawn size,
    // or rectangles of one colour.
    enum class BatchKind { Texture, Parts, Fills };
    // A rectangle copied to the target unscaled and tinted: a glyph from its atlas page, a part of SVG art,
    // or (in a fill batch) a solid rectangle.
    struct Copy {
        SDL_Rect source, target;
        SDL_Color color;
        DrawnSizeCache::Part* part = nullptr;
    };
    struct Batch {
        BatchKind kind;
        SDL_Texture* texture;
        bool clipped;
        SDL_Rect clip;
        int firstVertex, vertexCount, firstIndex, indexCount;
        int firstCopy = 0, copyCount = 0;
        bool translucent = false;  // a vertex of the batch is not fully opaque
        // Glyphs draw from their atlas page's texture, made only when the frame is drawn.
        const AtlasPage* page = nullptr;
    };
    // An upright quad of a mesh in target pixels, with the rectangle of the texture it shows (from the top
    // left, in fractions of its size).
    struct PixelRect {
        SDL_Rect target;
        Rect region;
        SDL_Color color;
    };
    // The pixel size a graphic drawn at its drawn size had in the latest frame.
    struct DrawnSize {
        int width = 0, height = 0;
        std::uint64_t seen = 0;
    };
    // A glyph's quad in the text's local space.
    struct GlyphQuad {
        AtlasGlyph* glyph;
        Rect box;
        float u0, v0, u1, v1;
        Color32 color;
        SDL_Rect atlas;  // the glyph's pixels in its page
    };
    struct TextEntry {
        std::string text;
        const ui::Font* font = nullptr;
        float fontSize = 0;
        int pixelSize = 0;
        Rect rect;
        Vector4 margin;
        int alignment = 0;
        bool wordWrapping = false, richText = false;
        Color color;
        int outline = 0;  // pixels
        Color outlineColor;
        std::uint64_t atlasGeneration = 0;  // the atlas's when the quads were made
        std::uint64_t seen = 0;
        std::vector<GlyphQuad> quads;
    };
    struct Placement;

    // The camera is the item's canvas's DrawingCamera(), found once for the canvas's run of items.
    void AppendGraphic(const ui::DrawItem& item, const Camera* camera);
    // Draws a mesh of upright quads of one colour each as copies of SVG art at its drawn size, or as solid
    // rectangles without a texture; false when the mesh is anything else, or its art is changing size.
    bool AppendRectangles(const ui::Graphic& graphic, const ui::VertexHelper& mesh,
                          const ui::Texture* texture, const Placement& placement,
                          const std::optional<SDL_Rect>& clip);
    void AppendText(ui::Text& text, const Placement& placement, const std::optional<SDL_Rect>& clip);
    const TextEntry& TextGlyphs(ui::Text& text, int pixelSize);
    // The quad of a drawn glyph whose cell's top left sits at (left, top).
    static GlyphQuad Quad(AtlasGlyph& drawn, float left, float top, float unitsPerPixel, Color color);
    void BeginBatch(BatchKind kind, SDL_Texture* texture, const std::optional<SDL_Rect>& clip,
                    const AtlasPage* page = nullptr);
    void DrawTextured(const Batch& batch);
    void DrawParts(const Batch& batch);
    void DrawFills(const Batch& batch);

    RenderTarget& _target;
    std::shared_ptr<FontLibrary> _fonts;
    TextureCache _textures;
    DrawnSizeCache _parts;
    GlyphAtlas _glyphs;
    Color _clearColor{0, 0, 0, 1};

    std::vector<ui::DrawItem> _items;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Copy> _copies;
    std::vector<PixelRect> _rects;
    std::unordered_map<const ui::Graphic*, DrawnSize> _drawnSizes;
    std::vector<Batch> _batches;
    std::unordered_map<const ui::Text*, TextEntry> _texts;
    std::uint64_t _frame = 0;
};

}  // namespace engine::render
