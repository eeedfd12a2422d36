#include "engine/render/UiRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/MemoryPictures.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgDocument.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/testing/UiFixture.h"

namespace engine::render {
namespace {

constexpr int kWidth = 400, kHeight = 600;

// The UI fixture drawn into an off-screen surface of 400 x 600 pixels; pixels are read with the model's
// origin at the lower left.
class UiRendererTest : public ui::testing::UiFixture {
  protected:
    UiRendererTest() {
        Resources::SetRoot((std::filesystem::current_path() / "resources").string());
        ui::Display::SetSize({kWidth, kHeight});
        target = RenderTarget::Offscreen(kWidth, kHeight);
        renderer = std::make_unique<UiRenderer>(*target);
    }
    void TearDown() override {
        renderer.reset();
        UiFixture::TearDown();
    }

    // A frame: the model's end-of-frame layout, then a drawing.
    void Draw() {
        Step();
        renderer->DrawFrame();
        pixels = target->ReadPixels();
    }
    Color32 At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(pixels->pixels) + (kHeight - 1 - y) * pixels->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    // The box of pixels brighter than the background inside an area: {xMin, yMin, xMax, yMax}, or none.
    std::optional<std::array<int, 4>> InkedBox(int left, int bottom, int right, int top) const {
        std::optional<std::array<int, 4>> box;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y).r > 96) {
                    if (!box)
                        box = std::array<int, 4>{x, y, x, y};
                    (*box)[0] = std::min((*box)[0], x);
                    (*box)[1] = std::min((*box)[1], y);
                    (*box)[2] = std::max((*box)[2], x);
                    (*box)[3] = std::max((*box)[3], y);
                }
        return box;
    }
    ui::Text& CreateText(const std::string& content, Rect area, float size) {
        auto& text = CreateRect("Text", canvasRect, area).GetGameObject().AddComponent<ui::Text>();
        text.SetText(content);
        text.SetFontSize(size);
        text.SetWordWrapping(false);
        text.SetColor(Color::White());
        return text;
    }

    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<UiRenderer> renderer;
    SurfacePtr pixels;
};

TEST_F(UiRendererTest, DrawsColoursSpritesMasksGroupsAndText) {
    CreateImage("Background", canvasRect, {0, 0, kWidth, kHeight}).SetColor({0, 0, 0.5f, 1});
    CreateImage("Icon", canvasRect, {20, 400, 160, 160}).SetSprite(SpriteLibrary::Load("splash_icon"));
    // A mask over the lower-left corner: a child inside it shows, one outside it does not.
    ui::RectTransform& mask = CreateRect("Mask", canvasRect, {0, 0, 100, 100});
    mask.GetGameObject().AddComponent<ui::RectMask2D>();
    CreateImage("Inside", mask, {10, 10, 50, 50}).SetColor({0, 1, 0, 1});
    CreateImage("Outside", mask, {150, 10, 50, 50}).SetColor({0, 1, 0, 1});
    // A white square under a group at half opacity.
    ui::RectTransform& faded = CreateRect("Faded", canvasRect, {250, 10, 100, 100});
    faded.GetGameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    CreateImage("White", faded, {0, 0, 100, 100}).SetColor(Color::White());
    CreateText("Quintavo", {20, 200, 360, 60}, 40);
    Draw();

    EXPECT_EQ(At(390, 590).b, 128) << "background";
    Color32 icon = At(100, 480);
    EXPECT_GT(icon.r, 200) << "the icon's orange tile";
    EXPECT_GT(icon.r, icon.b + 100);
    EXPECT_EQ(At(30, 30).g, 255) << "a child inside the mask";
    EXPECT_EQ(At(170, 30).g, 0) << "a child outside the mask is clipped";
    Color32 half = At(300, 60);
    EXPECT_NEAR(half.r, 128, 2) << "white at half opacity over the blue";
    EXPECT_NEAR(half.b, 191, 2);
    auto ink = InkedBox(20, 200, 380, 260);
    ASSERT_TRUE(ink.has_value()) << "the text line";
    EXPECT_GT((*ink)[2] - (*ink)[0], 120);
}

TEST_F(UiRendererTest, DrawsAPictureHeldInMemoryByItsNameUntilItGoes) {
    // 200 x 1 pixels drawn 200 units wide: the left half of one colour, the right half of another.
    auto halves = [](Color32 left, Color32 right) {
        SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 200, 1, 32, SDL_PIXELFORMAT_RGBA32));
        auto* row = static_cast<uint8_t*>(pixels->pixels);
        for (int x = 0; x < 200; ++x) {
            Color32 c = x < 100 ? left : right;
            row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
        return pixels;
    };
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    MemoryPictures::Put("downloaded", halves(red, green), FilterMode::Point);
    CreateRect("Picture", canvasRect, {0, 0, 200, 100})
        .GetGameObject()
        .AddComponent<ui::RawImage>()
        .SetTexture(std::make_shared<ui::Texture>("downloaded", 200, 1));
    Draw();
    EXPECT_EQ(At(90, 50), red);
    EXPECT_EQ(At(110, 50), green);

    MemoryPictures::Put("downloaded", halves(blue, blue), FilterMode::Point);
    Draw();
    EXPECT_EQ(At(90, 50), blue) << "a replaced picture is drawn anew";

    MemoryPictures::Remove("downloaded");
    ScopedLogCapture quiet;  // the name now stands for a file, which is missing
    Draw();
    EXPECT_NE(At(90, 50), blue) << "a forgotten picture is no longer drawn";
}

// Opaque art drawn fully opaque covers what is below it; art with see-through pixels, or drawn faded, mixes.
TEST_F(UiRendererTest, OpaqueArtCoversTheBackgroundAndTranslucentArtOrATintMixesWithIt) {
    CreateImage("Background", canvasRect, {0, 0, kWidth, kHeight}).SetColor({0, 0, 1, 1});
    struct Case {
        const char* name;
        std::uint8_t pictureAlpha;
        float tintAlpha;
        int red, blue;
    };
    const Case cases[] = {
        {"opaque", 255, 1.0f, 255, 0},
        {"opaque, faded", 255, 0.5f, 128, 127},
        {"see-through", 128, 1.0f, 128, 127},
    };
    int left = 0;
    for (const Case& c : cases) {
        SurfacePtr red(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
        auto* bytes = static_cast<uint8_t*>(red->pixels);
        for (int i = 0; i < 16; ++i)
            bytes[i * 4] = 255, bytes[i * 4 + 1] = 0, bytes[i * 4 + 2] = 0, bytes[i * 4 + 3] = c.pictureAlpha;
        MemoryPictures::Put(c.name, std::move(red), FilterMode::Point);
        auto& image = CreateRect(c.name, canvasRect, {static_cast<float>(left), 0, 100, 100})
                          .GetGameObject()
                          .AddComponent<ui::RawImage>();
        image.SetTexture(std::make_shared<ui::Texture>(c.name, 4, 4));
        image.SetColor({1, 1, 1, c.tintAlpha});
        left += 120;
    }
    Draw();
    left = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Color32 drawn = At(left + 50, 50);
        EXPECT_NEAR(drawn.r, c.red, 2);
        EXPECT_NEAR(drawn.b, c.blue, 2);
        left += 120;
    }
    for (const Case& c : cases)
        MemoryPictures::Remove(c.name);
}

// Opaque SVG art of 30 x 30 units (a blue square, a yellow disc, a red corner) with a 10-unit border, written
// for the test, and its sprite.
class SvgArtTest : public UiRendererTest {
  protected:
    SvgArtTest() {
        std::filesystem::create_directories(folder);
        std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
            <rect width="30" height="30" fill="#204080"/><circle cx="15" cy="15" r="9" fill="#f0c020"/>
            <rect width="6" height="6" fill="#e02020"/></svg>)";
        sprite = ui::Sprite::FromTexture(std::make_shared<ui::Texture>(path, 30, 30), {10, 10, 10, 10});
        std::string error;
        document = SvgDocument::Open(path, error);
    }
    ~SvgArtTest() override { std::filesystem::remove_all(folder); }

    // The target's pixel at (x, y) from the top left, as SDL draws.
    Color32 Pixel(int x, int y) const { return At(x, kHeight - 1 - y); }
    // How many pixels of a rectangle of the target (from the top left) differ from the region of the art
    // rasterised over the rectangle's size.
    int Mismatches(SDL_Rect drawn, const Rect& region) const {
        std::string error;
        SurfacePtr expected = document->Rasterise(region, drawn.w, drawn.h, error);
        int wrong = 0;
        for (int y = 0; y < drawn.h; ++y)
            for (int x = 0; x < drawn.w; ++x) {
                const auto* want =
                    static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch + x * 4;
                Color32 got = Pixel(drawn.x + x, drawn.y + y);
                wrong += got.r != want[0] || got.g != want[1] || got.b != want[2];
            }
        return wrong;
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quintavo-svg-art-" + std::to_string(::getpid()));
    std::string path = (folder / "art.svg").string();
    std::shared_ptr<ui::Sprite> sprite;
    std::unique_ptr<SvgDocument> document;
};

// Art is copied one pixel to one pixel from the SVG rasterised at the size it is drawn: a simple image whole,
// a sliced one part by part, each part's edges on whole pixels so that the parts meet without a seam.
TEST_F(SvgArtTest, IsDrawnAsTheSvgRasterisedAtTheDrawnSizePartByPart) {
    ui::Image& simple = CreateImage("Simple", canvasRect, {50, 50, 41.1f, 41.1f});
    simple.SetSprite(sprite);
    ui::Image& sliced = CreateImage("Sliced", canvasRect, {150, 50, 200.4f, 120.6f});
    sliced.SetSprite(sprite);
    sliced.SetType(ui::ImageType::Sliced);
    Draw();

    EXPECT_EQ(Mismatches({50, kHeight - 91, 41, 41}, {0, 0, 1, 1}), 0) << "the simple image";
    // The sliced image's columns and rows in target pixels (from the top left) and in the art.
    const int xs[] = {150, 160, 340, 350};
    const int ys[] = {kHeight - 171, kHeight - 161, kHeight - 60, kHeight - 50};
    const float edges[] = {0, 1.0f / 3, 2.0f / 3, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE("part " + std::to_string(row) + ", " + std::to_string(column));
            EXPECT_EQ(Mismatches({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                                 {edges[column], edges[row], edges[column + 1] - edges[column],
                                  edges[row + 1] - edges[row]}),
                      0);
        }
}

// Art changing size at every frame (a tween) is scaled from the picture rasterised once; once its size holds,
// it is rasterised again at that size; a repeated frame rasterises nothing.
TEST_F(SvgArtTest, IsRasterisedAgainOnlyOnceItsSizeHolds) {
    ui::Image& image = CreateImage("Growing", canvasRect, {50, 50, 30, 30});
    image.SetSprite(sprite);
    Draw();
    const int made = renderer->Parts().PartsMade();
    EXPECT_EQ(made, 1);
    Draw();
    EXPECT_EQ(renderer->Parts().PartsMade(), made) << "a repeated frame";
    for (float size : {34.0f, 38.0f, 42.0f}) {
        image.GetRectTransform().SetSizeWithCurrentAnchors(ui::Axis::Horizontal, size);
        image.GetRectTransform().SetSizeWithCurrentAnchors(ui::Axis::Vertical, size);
        Draw();
    }
    EXPECT_EQ(renderer->Parts().PartsMade(), made) << "while the size changes";
    EXPECT_GT(Pixel(70, kHeight - 71).r, 200) << "the disc is drawn all the same";
    Draw();
    EXPECT_EQ(renderer->Parts().PartsMade(), made + 1) << "once the size holds";
    EXPECT_EQ(Mismatches({50, kHeight - 92, 42, 42}, {0, 0, 1, 1}), 0);
}

// A copy of art keeps the graphic's tint, the canvas group's alpha and the mask's clip.
TEST_F(SvgArtTest, KeepsTheTintTheGroupAlphaAndTheMask) {
    CreateImage("Background", canvasRect, {0, 0, kWidth, kHeight}).SetColor({0, 0, 0, 1});
    ui::RectTransform& group = CreateRect("Group", canvasRect, {0, 0, kWidth, kHeight});
    group.GetGameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    ui::RectTransform& mask = CreateRect("Mask", group, {0, 0, 215, kHeight});
    mask.GetGameObject().AddComponent<ui::RectMask2D>();
    ui::Image& image = CreateImage("Tinted", mask, {200, 100, 30, 30});
    image.SetSprite(sprite);
    image.SetColor({1, 0, 1, 1});
    Draw();

    Color32 corner = Pixel(201, kHeight - 129);  // the red corner, halved and tinted
    EXPECT_NEAR(corner.r, 0xe0 / 2, 2);
    EXPECT_EQ(corner.g, 0);
    EXPECT_NEAR(corner.b, 0x20 / 2, 2);
    EXPECT_EQ(Pixel(220, kHeight - 115), (Color32{0, 0, 0, 255})) << "beyond the mask";
}

TEST_F(UiRendererTest, DrawsLatinCyrillicAndJapaneseAsWideAsMeasured) {
    CreateImage("Background", canvasRect, {0, 0, kWidth, kHeight}).SetColor({0, 0, 0, 1});
    const char* lines[] = {"Word puzzle", "Головоломка", "言葉のパズル"};
    std::vector<ui::Text*> texts;
    for (int i = 0; i < 3; ++i)
        texts.push_back(&CreateText(lines[i], {10, 450.0f - 120 * i, 380, 100}, 40));
    Draw();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[i]);
        float measured = texts[i]->PreferredWidth();
        EXPECT_NE(measured, ui::DefaultTextMetrics().Advance(nullptr, 40, u'W', false) *
                                static_cast<float>(texts[i]->Parsed().characters.size()))
            << "measured with the real fonts";
        auto ink = InkedBox(0, 450 - 120 * i, kWidth, 550 - 120 * i);
        ASSERT_TRUE(ink.has_value()) << "glyphs drawn";
        EXPECT_GE((*ink)[0], 10);
        // The ink ends within a few pixels of the measured advance (the last glyph's side bearing).
        EXPECT_NEAR((*ink)[2] + 1 - 10, measured, 6);
        EXPECT_GT((*ink)[3] - (*ink)[1], 15) << "glyphs of a 40-pixel font";
    }
}

// A word drawn at sizes whose pixels fall between whole sizes (a text scaled by an animation, a canvas of
// another density) matches SDL_ttf's own rendering of the word at the pixel size drawn, glyph by glyph and
// pixel for pixel within a small tolerance: no column or row of a glyph is lost or doubled, none is cut at
// its edges. Each glyph is looked for within a few pixels of its place, as the layout's advances are not
// SDL_ttf's.
TEST_F(UiRendererTest, AWordMatchesSdlTtfsOwnRenderingGlyphByGlyph) {
    CreateImage("Background", canvasRect, {0, 0, kWidth, kHeight}).SetColor({0, 0, 0, 1});
    const std::string word = "rain among";
    const float scales[] = {0.96f, 1.0f, 1.04f, 1.37f};
    constexpr float kSize = 27;
    std::vector<ui::Text*> texts;
    for (int i = 0; i < 4; ++i) {
        ui::Text& text = CreateText(word, {10.3f, 460.0f - 140 * i, 280, 100}, kSize);
        text.GetTransform().SetLocalScale({scales[i], scales[i], 1});
        texts.push_back(&text);
    }
    Draw();
    FontLibrary fonts;
    const int face = fonts.PrimaryFace(nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("scale " + std::to_string(scales[i]));
        const int pixelSize = static_cast<int>(std::lround(kSize * scales[i]));
        // Read at the reference size, before the face is set to the pixel size.
        const float baselineBelowTop = fonts.AscentPerSize(face) * kSize;
        TTF_Font* font = fonts.Open(face, pixelSize, 0);
        ASSERT_NE(font, nullptr);
        SurfacePtr rendered(TTF_RenderUTF8_Blended(font, word.c_str(), SDL_Color{255, 255, 255, 255}));
        ASSERT_NE(rendered, nullptr);
        SurfacePtr reference(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
        auto referenceAt = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= reference->w || y >= reference->h)
                return 0;
            return static_cast<int>(
                static_cast<const uint8_t*>(reference->pixels)[y * reference->pitch + x * 4 + 3]);
        };
        const Matrix4x4 toScreen = texts[i]->GetTransform().LocalToWorldMatrix();
        const ui::TextLayoutResult layout = texts[i]->Layout();
        for (size_t k = 0; k < word.size(); ++k) {
            if (word[k] == ' ')
                continue;
            SCOPED_TRACE(std::string("glyph ") + word[k]);
            int minX, maxX, minY, maxY, advance;
            ASSERT_EQ(
                TTF_GlyphMetrics32(font, static_cast<Uint32>(word[k]), &minX, &maxX, &minY, &maxY, &advance),
                0);
            int pen = 0, height = 0;
            TTF_SizeUTF8(font, word.substr(0, k).c_str(), &pen, &height);
            if (k == 0)
                pen = 0;
            // The glyph's ink in SDL_ttf's rendering (rows from the top), and where the layout put its pen
            // and baseline on the screen (the model's y grows upwards).
            const int inkLeft = pen + minX, inkTop = TTF_FontAscent(font) - maxY;
            const int inkWidth = maxX - minX, inkHeight = maxY - minY;
            const ui::TextGlyph& placed = layout.glyphs[k];
            const Vector3 penOnScreen =
                toScreen.MultiplyPoint({placed.box.x, placed.box.YMax() - baselineBelowTop, 0});
            long best = std::numeric_limits<long>::max(), ink = 0;
            for (int row = 0; row < inkHeight; ++row)
                for (int column = 0; column < inkWidth; ++column)
                    ink += referenceAt(inkLeft + column, inkTop + row);
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int left = static_cast<int>(std::lround(penOnScreen.x)) + minX + dx;
                    const int top = static_cast<int>(std::lround(penOnScreen.y)) + maxY + dy;
                    long difference = 0;
                    for (int row = -1; row <= inkHeight; ++row)
                        for (int column = -1; column <= inkWidth; ++column) {
                            const int x = left + column, y = top - 1 - row;
                            const int shown = x >= 0 && x < kWidth && y >= 0 && y < kHeight ? At(x, y).r : 0;
                            difference += std::abs(shown - referenceAt(inkLeft + column, inkTop + row));
                        }
                    best = std::min(best, difference);
                }
            EXPECT_LE(best, ink / 20) << "the drawn glyph differs from SDL_ttf's by more than 5% of its ink";
        }
    }
}

TEST_F(UiRendererTest, ACameraSpaceCanvasIsDrawnAndHitThroughItsCamera) {
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({100, 50, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(3);
    canvas.SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    ui::Image& square = CreateImage("Square", canvasRect, {150, 250, 100, 100});
    square.SetColor({1, 0, 0, 1});
    int clicks = 0;
    square.GetGameObject().AddComponent<ui::Button>().OnClick().Add([&] { ++clicks; });
    Draw();

    Vector3 canvasAt = canvasRect.Position();
    EXPECT_NEAR(canvasAt.x, 100, 1e-3f) << "in front of the camera, in the camera's world units";
    EXPECT_NEAR(canvasAt.z, 90, 1e-3f);
    EXPECT_NEAR(canvasRect.LocalScale().x, 6.0f / kHeight, 1e-6f);
    EXPECT_EQ(At(200, 300).r, 255) << "the square at the screen's centre";
    EXPECT_EQ(At(120, 300).r, 0);

    input->Tap({120, 300});
    PlayInput();
    EXPECT_EQ(clicks, 0);
    input->Tap({200, 300});
    PlayInput();
    EXPECT_EQ(clicks, 1) << "the tap goes back through the camera";
}

}  // namespace
}  // namespace engine::render
