/*
 * Draws the UI in two passes. BuildDrawLists turns the UI system's draw items into batches over
 * shared arrays of vertices, indices and copies; Submit then has the glyphs rendered and plays the
 * batches in order. Plain upright rectangles become copies or fills on whole pixels, text becomes
 * atlas glyphs, and anything else goes out as triangles. Batches refer to textures, atlas pages
 * and parts by pointer, so these must outlast the time between the two passes. State kept by
 * graphic, such as text quads and drawn sizes, carries over between frames.
 */
#include "engine/render/UiRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/math/Matrix4x4.h"
#include "engine/object/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine::render {

// How one graphic's local space reaches the target's pixels (SDL's origin is the top left).
struct UiRenderer::Placement {
    // Takes the graphic's local coordinates to world coordinates.
    Matrix4x4 toWorld;
    // Null when the canvas is drawn without a camera; world units are then taken as pixels.
    const Camera* camera;
    float targetHeight;
    Color tint;

    // Flips y, since the world's grows upwards: on a target 600 high, a screen y of 100 becomes
    // pixel row 500.
    SDL_FPoint ToPixels(Vector3 local) const {
        Vector3 world = toWorld.MultiplyPoint(local);
        Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        return {screen.x, targetHeight - screen.y};
    }
    // Pixels per local unit along x.
    float Scale() const {
        // A vector is transformed, not a point, so the graphic's position does not enter its
        // scale.
        float scale = toWorld.MultiplyVector({1, 0, 0}).Magnitude();
        return camera ? scale * camera->PixelsPerUnit() : scale;
    }
    // Multiplies each channel by the tint and rounds: 200 at a factor of 0.5 gives 100. The clamp
    // keeps tints above 1 or below 0 from wrapping round in eight bits.
    SDL_Color Tinted(Color32 color) const {
        auto channel = [](std::uint8_t value, float factor) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(value * factor), 0L, 255L));
        };
        return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b),
                channel(color.a, tint.a)};
    }
};

// The glyph atlas is built from *_fonts, so _fonts has to be initialised before _glyphs. The
// installed metrics share the same font library, so that text is measured with the fonts it is
// drawn with.
UiRenderer::UiRenderer(RenderTarget& target)
    : _target(target),
      _fonts(std::make_shared<FontLibrary>()),
      _textures(target.Renderer()),
      _parts(target.Renderer()),
      _glyphs(target.Renderer(), *_fonts) {
    ui::TextMetrics::Set(std::make_shared<FontMetrics>(_fonts));
}

// Withdraws the metrics that the constructor installed globally, as they hold this renderer's font
// library.
UiRenderer::~UiRenderer() {
    ui::TextMetrics::Set(nullptr);
}

void UiRenderer::DrawFrame() {
    BuildDrawLists();
    Submit();
}

void UiRenderer::BuildDrawLists() {
    // The frame number stamps cached texts and drawn sizes, which lets the end of this method tell
    // what was used and lets AppendRectangles tell whether a graphic was drawn in the frame
    // before.
    ++_frame;
    _vertices.clear();
    _indices.clear();
    _copies.clear();
    _batches.clear();
    _parts.BeginFrame();
    _glyphs.BeginFrame();
    ui::UiSystem::Current().DrawList(_items);
    // A canvas's items come one after another: what the canvas's ancestors decide is found once for them.
    float artScale = 0;
    const ui::Canvas* canvas = nullptr;
    // The exchange stores the item's canvas and returns the previous one, so the body runs once
    // for each run of items on the same canvas. The largest scale factor wins, as one art scale
    // serves all canvases.
    for (const ui::DrawItem& item : _items)
        if (item.canvas != std::exchange(canvas, item.canvas))
            artScale = std::max(artScale, item.canvas->RootCanvas().ScaleFactor());
    // Has to come before the items are appended: a new scale destroys SVG textures, and batches
    // hold raw pointers to them. With nothing to draw the scale stays as it was.
    if (artScale > 0)
        _textures.SetArtScale(artScale);
    // Cleared so that the first item looks up its camera even when it is on the canvas the loop
    // above ended with.
    canvas = nullptr;
    const Camera* camera = nullptr;
    for (const ui::DrawItem& item : _items) {
        if (item.canvas != std::exchange(canvas, item.canvas))
            camera = item.canvas->DrawingCamera();
        AppendGraphic(item, camera);
    }
    // Texts that were not drawn this frame are gone or hidden: forget their glyphs.
    if (_texts.size() > _items.size())
        std::erase_if(_texts, [this](const auto& entry) { return entry.second.seen != _frame; });
    if (_drawnSizes.size() > _items.size())
        std::erase_if(_drawnSizes, [this](const auto& entry) { return entry.second.seen != _frame; });
}

// Continues the last batch when kind, texture, page and clip all agree, and otherwise opens a new
// one. Earlier batches are not reopened even if they match, because items must be painted in list
// order for overlaps to come out right.
void UiRenderer::BeginBatch(BatchKind kind, SDL_Texture* texture, const std::optional<SDL_Rect>& clip,
                            const AtlasPage* page) {
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        bool sameClip =
            last.clipped == clip.has_value() && (!clip || (last.clip.x == clip->x && last.clip.y == clip->y &&
                                                           last.clip.w == clip->w && last.clip.h == clip->h));
        if (last.kind == kind && last.texture == texture && last.page == page && sameClip)
            return;
    }
    // The starting offsets are the present ends of the shared arrays. As only the last batch
    // grows, each batch covers one unbroken range of each array.
    Batch batch{kind,
                texture,
                clip.has_value(),
                clip.value_or(SDL_Rect{}),
                static_cast<int>(_vertices.size()),
                0,
                static_cast<int>(_indices.size()),
                0,
                static_cast<int>(_copies.size()),
                0,
                false,
                page};
    _batches.push_back(batch);
}

// Tries to draw a mesh as whole-pixel rectangles. The answer is all or nothing: rectangles are
// gathered in _rects and no batch is touched until the whole mesh has passed, so on false the
// caller can draw it as triangles without anything appearing twice.
bool UiRenderer::AppendRectangles(const ui::Graphic& graphic, const ui::VertexHelper& mesh,
                                  const ui::Texture* texture, const Placement& placement,
                                  const std::optional<SDL_Rect>& clip) {
    DrawnSizeCache::Picture* art = texture ? _parts.Drawable(texture->Name()) : nullptr;
    if (texture && !art)
        return false;
    const std::vector<ui::UIVertex>& vertices = mesh.Vertices();
    const std::vector<int>& indices = mesh.Indices();
    // Each quad has four vertices and six indices, so 8 vertices must come with exactly 12
    // indices.
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6)
        return false;
    _rects.clear();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        const int* quad = indices.data() + first / 4 * 6;
        const int start = static_cast<int>(first);
        // The triangles must be 0 1 2 and 2 3 0 counted from the quad's first vertex; the corner
        // roles used below depend on this order.
        if (quad[0] != start || quad[1] != start + 1 || quad[2] != start + 2 || quad[3] != start + 2 ||
            quad[4] != start + 3 || quad[5] != start)
            return false;
        // As AddRect makes them: lower left, upper left, upper right, lower right.
        const ui::UIVertex* corner = vertices.data() + first;
        // A copy or fill has one colour, so a quad with a gradient has to go out as triangles.
        const Color32 shade = corner[0].color;
        auto sameShade = [shade](Color32 other) {
            return other.r == shade.r && other.g == shade.g && other.b == shade.b && other.a == shade.a;
        };
        if (!sameShade(corner[1].color) || !sameShade(corner[2].color) || !sameShade(corner[3].color))
            return false;
        SDL_FPoint p[4];
        SDL_FPoint uv[4];
        for (int i = 0; i < 4; ++i) {
            p[i] = placement.ToPixels(corner[i].position);
            // The model's v grows upwards and SDL's downwards, hence the flip; p[1] with uv[1] is
            // then the upper left corner.
            uv[i] = {corner[i].uv0.x, 1 - corner[i].uv0.y};
        }
        auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
        // Compared after the move to pixels, so a turned or mirrored transform fails here. A
        // hundredth of a pixel is allowed for rounding in the matrices.
        const bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[1].y, p[2].y) &&
                             same(p[0].y, p[3].y) && p[2].x > p[1].x && p[0].y > p[1].y;
        // Rules out turned, mirrored or empty texture regions, which a plain copy of a part could
        // not show.
        const bool straight = uv[0].x == uv[1].x && uv[2].x == uv[3].x && uv[1].y == uv[2].y &&
                              uv[0].y == uv[3].y && uv[2].x > uv[1].x && uv[0].y > uv[1].y;
        if (!upright || (texture && !straight))
            return false;
        const SDL_Color color = placement.Tinted(shade);
        // Edges on whole pixels (halves away from zero): quads that share an edge share its pixel, so
        // nine-slice parts meet without a seam.
        auto whole = [](float v) { return static_cast<int>(v + (v >= 0 ? 0.5f : -0.5f)); };
        // Edges are rounded, not sizes: a quad from 10.4 to 20.6 covers pixels 10 to 21, and a
        // neighbour that begins at 20.6 begins at 21 as well.
        const int x0 = whole(p[1].x), y0 = whole(p[1].y);
        const int x1 = whole(p[3].x), y1 = whole(p[3].y);
        // The bounds take in quads that are then skipped as empty or transparent, so they describe
        // the size of the whole graphic for the check below.
        left = std::min(left, x0);
        top = std::min(top, y0);
        right = std::max(right, x1);
        bottom = std::max(bottom, y1);
        if (x1 > x0 && y1 > y0 && color.a > 0)
            _rects.push_back({{x0, y0, x1 - x0, y1 - y0},
                              {uv[1].x, uv[1].y, uv[2].x - uv[1].x, uv[0].y - uv[1].y},
                              color});
    }
    if (texture) {
        // Art changing size (a tween) is scaled from the picture at the art scale, as rasterising it again at
        // every frame would cost more than it shows; it is drawn sharp again once its size holds.
        auto [found, first] = _drawnSizes.try_emplace(&graphic);
        DrawnSize& drawn = found->second;
        // The size holds when the graphic is new, was not drawn in the previous frame, or has the
        // same size as then. Going from 100 wide in frame 10 to 110 in frame 11 gives false; still
        // 110 in frame 12 gives true. Moving without changing size does not count as a change.
        const bool holds = first || drawn.seen + 1 != _frame ||
                           (drawn.width == right - left && drawn.height == bottom - top);
        // Recorded before the early return, or the next frame would compare with an outdated size
        // and the art would not settle.
        drawn = {right - left, bottom - top, _frame};
        if (!holds)
            return false;
    }
    // With no visible rectangles this adds nothing and the method still returns true, so the
    // caller does not fall back to triangles.
    for (const PixelRect& rect : _rects) {
        BeginBatch(texture ? BatchKind::Parts : BatchKind::Fills, nullptr, clip);
        Copy copy{{}, rect.target, rect.color};
        if (texture)
            copy.part = &_parts.Find(*art, rect.region, rect.target.w, rect.target.h);
        // The copy keeps a pointer to its part, which DrawParts follows during Submit.
        _copies.push_back(copy);
        ++_batches.back().copyCount;
    }
    return true;
}

// Sorts one item into the batches: it drops what is invisible, brings the clip to pixels, then
// tries text, rectangles and triangles in that order.
void UiRenderer::AppendGraphic(const ui::DrawItem& item, const Camera* camera) {
    ui::Graphic& graphic = *item.graphic;
    // The tint as Graphic::RenderTint gives it, with the groups' alpha the draw list carries.
    Color tint = graphic.Tint();
    tint.a *= item.groupAlpha;
    Placement placement{graphic.GetTransform().LocalToWorldMatrix(), camera, _target.PixelSize().y, tint};
    if (placement.tint.a <= 0)
        return;
    std::optional<SDL_Rect> clip;
    if (const std::optional<Rect>& world = item.clip) {
        auto toPixels = [&](Vector2 corner) {
            Vector3 screen = placement.camera ? placement.camera->WorldToScreenPoint({corner.x, corner.y, 0})
                                              : Vector3(corner.x, corner.y, 0);
            return Vector2(screen.x, placement.targetHeight - screen.y);
        };
        // The flip of y swaps the corners, so minimum and maximum are taken again: on a target 600
        // high without a camera, world y from 100 to 300 becomes rows 500 and 300, hence top 300
        // and bottom 500.
        Vector2 a = toPixels({world->XMin(), world->YMin()});
        Vector2 b = toPixels({world->XMax(), world->YMax()});
        int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
        int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
        int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
        int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
        if (right <= left || bottom <= top)
            return;  // clipped away entirely
        clip = SDL_Rect{left, top, right - left, bottom - top};
    }
    // The role flag stands in for a type check; the cast below relies on it being set on ui::Text
    // alone.
    if (graphic.Roles() & ui::Graphic::kTextRole) {
        AppendText(static_cast<ui::Text&>(graphic), placement, clip);
        return;
    }
    const ui::VertexHelper& mesh = graphic.Mesh();
    if (mesh.CurrentIndexCount() == 0)
        return;
    const ui::Texture* texture = graphic.MainTexture();
    if (AppendRectangles(graphic, mesh, texture, placement, clip))
        return;
    // Without a texture the triangles show their vertex colours alone.
    BeginBatch(BatchKind::Texture, texture ? _textures.Get(texture->Name()) : nullptr, clip);
    Batch& batch = _batches.back();
    for (const ui::UIVertex& vertex : mesh.Vertices()) {
        SDL_Vertex out;
        out.position = placement.ToPixels(vertex.position);
        out.color = placement.Tinted(vertex.color);
        // One vertex that is not fully opaque makes the whole batch blend, because blending is set
        // per draw call.
        batch.translucent |= out.color.a < 255;
        out.tex_coord = {vertex.uv0.x, 1 - vertex.uv0.y};  // the model's v grows upwards, SDL's downwards
        _vertices.push_back(out);
    }
    // Mesh indices count from the mesh's own first vertex, while the batch is drawn from its first
    // vertex. In a batch that already holds 4 vertices, index 0 becomes 4, so the count may be
    // raised only after this loop.
    for (int index : mesh.Indices())
        _indices.push_back(index + batch.vertexCount);
    batch.vertexCount += mesh.CurrentVertCount();
    batch.indexCount += mesh.CurrentIndexCount();
}

// Places an atlas glyph in the text's local space, with left and top as its upper left corner.
// Since y grows upwards there, the box starts a glyph height below top: 20 pixels at 0.5 units
// each under a top of 30 give a box from 20 to 30. The page size turns atlas pixels into texture
// fractions for turned text, while the pixel rectangle is kept for upright copies.
UiRenderer::GlyphQuad UiRenderer::Quad(AtlasGlyph& drawn, float left, float top, float unitsPerPixel,
                                       Color color) {
    Rect box{left, top - static_cast<float>(drawn.height) * unitsPerPixel,
             static_cast<float>(drawn.width) * unitsPerPixel,
             static_cast<float>(drawn.height) * unitsPerPixel};
    const auto pageWidth = static_cast<float>(drawn.page->width);
    const auto pageHeight = static_cast<float>(drawn.page->height);
    return {&drawn,
            box,
            static_cast<float>(drawn.x) / pageWidth,
            static_cast<float>(drawn.y) / pageHeight,
            static_cast<float>(drawn.x + drawn.width) / pageWidth,
            static_cast<float>(drawn.y + drawn.height) / pageHeight,
            Color32::FromColor(color),
            SDL_Rect{drawn.x, drawn.y, drawn.width, drawn.height}};
}

// Returns the text's quads in its local space, laid out again only when something they depend on
// has changed. Position and tint are applied later by AppendText, so a text that moves or fades at
// a steady pixel size reuses its quads.
const UiRenderer::TextEntry& UiRenderer::TextGlyphs(ui::Text& text, int pixelSize) {
    TextEntry& entry = _texts[&text];
    entry.seen = _frame;
    Rect rect = text.GetRectTransform().GetRect();
    Color color = text.GetColor();
    // A material with an outline width draws the glyphs' outlines below them, a tenth of the size per unit.
    const std::shared_ptr<ui::Material> material = text.FontSharedMaterial();
    const bool outlined = material && !material->IsDestroyed() && material->GetFloat("_OutlineWidth") > 0;
    // A width of 0.5 at 40 pixels gives 0.5 * 40 * 0.1 = 2 pixels; thin outlines are kept at one
    // pixel at least so that they do not vanish.
    const int outline = outlined
                            ? std::max(1, static_cast<int>(std::lround(material->GetFloat("_OutlineWidth") *
                                                                       static_cast<float>(pixelSize) * 0.1f)))
                            : 0;
    const Color outlineColor = outlined ? material->GetColor("_OutlineColor") : Color{};
    // Anything that affects the quads must be compared here and stored below, or changes to it
    // would not show. The atlas generation belongs to the key because quads keep pointers to atlas
    // glyphs and their places on a page. An entry without quads is built again each time.
    if (entry.outline == outline && entry.outlineColor == outlineColor && entry.text == text.GetText() &&
        entry.font == text.GetFont().get() && entry.fontSize == text.ShownFontSize() &&
        entry.pixelSize == pixelSize && entry.rect == rect && entry.margin == text.Margin() &&
        entry.alignment == static_cast<int>(text.Alignment()) && entry.wordWrapping == text.WordWrapping() &&
        entry.richText == text.RichText() && entry.color == color &&
        entry.atlasGeneration == _glyphs.Generation() && !entry.quads.empty())
        return entry;
    entry.text = text.GetText();
    entry.font = text.GetFont().get();
    entry.fontSize = text.ShownFontSize();
    entry.pixelSize = pixelSize;
    entry.rect = rect;
    entry.margin = text.Margin();
    entry.alignment = static_cast<int>(text.Alignment());
    entry.wordWrapping = text.WordWrapping();
    entry.richText = text.RichText();
    entry.color = color;
    entry.outline = outline;
    entry.outlineColor = outlineColor;
    // Taken before any glyph is fetched: should the generation move on during the loop, the entry
    // will not match next time and is built again.
    entry.atlasGeneration = _glyphs.Generation();
    entry.quads.clear();
    std::vector<GlyphQuad> outlines;

    const ui::ParsedText& parsed = text.Parsed();
    ui::TextLayoutResult layout = text.Layout();
    float fontSize = text.ShownFontSize();
    // Glyphs are rendered at the pixel size and laid out in local units: font size 24 rendered at
    // 48 pixels gives 0.5 units a pixel.
    float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    int primary = _fonts->PrimaryFace(entry.font);
    float baselineBelowTop = _fonts->AscentPerSize(primary) * fontSize;
    for (const ui::TextGlyph& glyph : layout.glyphs) {
        char32_t character = glyph.character;
        // Blanks have nothing to draw, and surrogate values are not characters of their own.
        if (character == u' ' || character == u'\t' || (character >= 0xD800 && character <= 0xDFFF))
            continue;
        const ui::TextStyle& style = parsed.runs[glyph.run].style;
        int face = _fonts->FaceFor(entry.font, character);
        if (face < 0)
            face = primary;  // drawn as the font's missing-glyph box
        if (face < 0)
            continue;
        int fontStyle = (style.bold ? FontLibrary::kBold : 0) | (style.italic ? FontLibrary::kItalic : 0);
        TTF_Font* font = _fonts->Open(face, pixelSize, fontStyle);
        if (!font)
            continue;
        const auto ascent = static_cast<float>(TTF_FontAscent(font));
        AtlasGlyph& drawn = _glyphs.Get({face, pixelSize, fontStyle}, character);
        if (!drawn.page)
            continue;
        // The cell's top is its face's ascent above the line's baseline, so faces of other fonts line up.
        float baseline = glyph.box.YMax() - baselineBelowTop;
        // With the line's top at 100 and the primary font's ascent at 16 units, the baseline is at
        // 84. A face with an ascent of 38 pixels at 0.5 units each then has its top at 84 + 19 =
        // 103.
        float top = baseline + ascent * unitsPerPixel;
        entry.quads.push_back(Quad(drawn, glyph.box.x, top, unitsPerPixel, style.color.value_or(color)));
        if (outline > 0) {
            // The outlined glyph is the outline wider on every side.
            AtlasGlyph& ring = _glyphs.Get({face, pixelSize, fontStyle, outline}, character);
            const float shift = static_cast<float>(outline) * unitsPerPixel;
            if (ring.page)
                outlines.push_back(Quad(ring, glyph.box.x - shift, top + shift, unitsPerPixel, outlineColor));
        }
    }
    // Every outline goes below every face.
    entry.quads.insert(entry.quads.begin(), outlines.begin(), outlines.end());
    return entry;
}

// Picks the pixel size at which the glyphs are rendered, then places the cached quads on the
// target.
void UiRenderer::AppendText(ui::Text& text, const Placement& placement, const std::optional<SDL_Rect>& clip) {
    // A font size of 24 at a scale of 1.5 asks for 36 pixel glyphs.
    int pixelSize =
        std::clamp(static_cast<int>(std::lround(text.ShownFontSize() * placement.Scale())), 1, 512);
    const TextEntry& entry = TextGlyphs(text, pixelSize);
    for (const GlyphQuad& quad : entry.quads) {
        // Done for each glyph drawn, as a text served from the cache does not pass through the
        // atlas's Get in this frame.
        _glyphs.Use(*quad.glyph);
        // Names the page and leaves the texture null; DrawTextured takes the page's texture at
        // drawing time, after the glyphs have been rendered. Texts that share a page and a clip
        // share a batch.
        BeginBatch(BatchKind::Texture, nullptr, clip, quad.glyph->page);
        Batch& batch = _batches.back();
        SDL_Color color = placement.Tinted(quad.color);
        // The same corner order as in meshes: lower left, upper left, upper right, lower right.
        const Vector3 corners[4] = {{quad.box.XMin(), quad.box.YMin(), 0},
                                    {quad.box.XMin(), quad.box.YMax(), 0},
                                    {quad.box.XMax(), quad.box.YMax(), 0},
                                    {quad.box.XMax(), quad.box.YMin(), 0}};
        SDL_FPoint pixels[4];
        for (int i = 0; i < 4; ++i)
            pixels[i] = placement.ToPixels(corners[i]);
        // Upright, the glyph is copied one atlas pixel to one target pixel from a whole pixel: its size was
        // rendered for this scale. Drawn as triangles, it would lose or double a column here and there, as
        // the software renderer's triangles do not map texels one to one even at the same size.
        const bool upright = std::abs(pixels[1].y - pixels[2].y) < 0.01f &&
                             std::abs(pixels[0].x - pixels[1].x) < 0.01f && pixels[2].x > pixels[1].x &&
                             pixels[0].y > pixels[1].y;
        if (upright) {
            // Only the upper left corner is rounded; the size comes from the atlas, since rounding
            // the far corner as well could stretch the glyph by a pixel.
            const SDL_Rect target{static_cast<int>(std::lround(pixels[1].x)),
                                  static_cast<int>(std::lround(pixels[1].y)), quad.atlas.w, quad.atlas.h};
            _copies.push_back({quad.atlas, target, color});
            ++batch.copyCount;
            continue;
        }
        // The upper edge of the glyph is at v0 in the atlas, so the lower corners take v1.
        const SDL_FPoint uvs[4] = {
            {quad.u0, quad.v1}, {quad.u0, quad.v0}, {quad.u1, quad.v0}, {quad.u1, quad.v1}};
        for (int i = 0; i < 4; ++i)
            _vertices.push_back({pixels[i], color, uvs[i]});
        for (int index : {0, 1, 2, 2, 3, 0})
            _indices.push_back(batch.vertexCount + index);
        batch.vertexCount += 4;
        batch.indexCount += 6;
    }
}

void UiRenderer::Submit() {
    // Runs before any batch is drawn, since the batches copy from the atlas pages.
    _glyphs.Render();
    SDL_Renderer* renderer = _target.Renderer();
    Color32 clear = Color32::FromColor(_clearColor);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    for (const Batch& batch : _batches) {
        if (batch.indexCount == 0 && batch.copyCount == 0)
            continue;
        SDL_RenderSetClipRect(renderer, batch.clipped ? &batch.clip : nullptr);
        switch (batch.kind) {
            case BatchKind::Texture:
                DrawTextured(batch);
                break;
            case BatchKind::Parts:
                DrawParts(batch);
                break;
            case BatchKind::Fills:
                DrawFills(batch);
                break;
        }
    }
    // The clip is renderer state and would carry over to whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void UiRenderer::DrawTextured(const Batch& batch) {
    SDL_Renderer* renderer = _target.Renderer();
    SDL_Texture* texture = batch.page ? batch.page->texture.get() : batch.texture;
    if (batch.page && !texture)
        return;  // the page's texture could not be made
    if (batch.indexCount > 0) {
        // Opaque art drawn fully opaque covers what is below it: without blending, the same pixels come out
        // faster.
        const bool opaque = !batch.translucent && TextureCache::IsOpaque(texture);
        // Blend mode stays with the texture, so it is set both ways here and does not depend on
        // the batch drawn before.
        if (texture)
            SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Both arrays are passed from the batch's own start, which is why its indices count from
        // its first vertex.
        SDL_RenderGeometry(renderer, texture, _vertices.data() + batch.firstVertex, batch.vertexCount,
                           _indices.data() + batch.firstIndex, batch.indexCount);
    }
    for (int i = batch.firstCopy; i < batch.firstCopy + batch.copyCount; ++i) {
        const Copy& copy = _copies[i];
        // Colour and alpha modulation also stay with the texture and are set again for each copy,
        // as one batch can hold glyphs of several colours.
        SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(texture, copy.color.a);
        SDL_RenderCopy(renderer, texture, &copy.source, &copy.target);
    }
}

void UiRenderer::DrawParts(const Batch& batch) {
    SDL_Renderer* renderer = _target.Renderer();
    for (int i = batch.firstCopy; i < batch.firstCopy + batch.copyCount; ++i) {
        const Copy& copy = _copies[i];
        // A part without a texture shows the checkered placeholder stretched over its rectangle.
        SDL_Texture* texture = _parts.Texture(*copy.part);
        if (!texture)
            texture = _textures.Placeholder();
        // Blending can be left out only if both the tint and the part's own pixels are fully
        // opaque.
        const bool opaque = copy.color.a == 255 && TextureCache::IsOpaque(texture);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(texture, copy.color.a);
        // Starts as the full rectangle and is narrowed below for one-pixel parts: with 100 pixels
        // to cover and a clip that leaves 40, the pixel is stretched over those 40. A part wholly
        // outside the clip is skipped.
        SDL_Rect target = copy.target;
        // A part held as one pixel is stretched over what the clip leaves of it: a clipped stretch would
        // move its edges.
        if (copy.part->onePixel && batch.clipped && !SDL_IntersectRect(&copy.target, &batch.clip, &target))
            continue;
        // A null source copies the whole texture, as each part has one of its own.
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    }
}

void UiRenderer::DrawFills(const Batch& batch) {
    SDL_Renderer* renderer = _target.Renderer();
    for (int i = batch.firstCopy; i < batch.firstCopy + batch.copyCount; ++i) {
        const Copy& copy = _copies[i];
        // An opaque fill replaces what is below it, so it is drawn without blending.
        SDL_SetRenderDrawBlendMode(renderer, copy.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
        SDL_RenderFillRect(renderer, &copy.target);
    }
    // SDL draws triangles without a texture in the renderer's own blend mode, so an opaque fill
    // must not leave blending switched off for them.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::render
