#include "engine/render/DrawnSizeCache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/loop/App.h"
#include "engine/render/RenderTarget.h"

namespace engine::render {
namespace {

// Drawing one picture at a new size at every frame, beside one part drawn at every frame: the textures stay
// within the budget plus the latest frame's parts, and the part in use is never made again.
TEST(DrawnSizeCacheTest, ManySizesStayWithinTheBudgetAndKeepThePartsInUse) {
    App app;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quintavo-drawn-size-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "dot.svg").string();
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <circle cx="4" cy="4" r="3" fill="#f0c020"/></svg>)";
    std::unique_ptr<RenderTarget> target = RenderTarget::Offscreen(8, 8);
    constexpr std::size_t kBudget = 3 * 32 * 32 * 4;
    DrawnSizeCache cache(target->Renderer(), kBudget);
    DrawnSizeCache::Picture* picture = cache.Drawable(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(cache.Drawable((folder / "missing.svg").string()), nullptr) << "an SVG that cannot be read";

    SDL_Texture* kept = nullptr;
    for (int frame = 0; frame < 20; ++frame) {
        cache.BeginFrame();
        SDL_Texture* steady = cache.Texture(cache.Find(*picture, {0, 0, 1, 1}, 16, 16));
        if (kept) {
            EXPECT_EQ(steady, kept) << "frame " << frame;
        }
        kept = steady;
        DrawnSizeCache::Part& resized = cache.Find(*picture, {0, 0, 1, 1}, 32, 32 + frame);
        ASSERT_NE(cache.Texture(resized), nullptr);
        EXPECT_LE(cache.Bytes(), kBudget + resized.bytes + 16 * 16 * 4) << "frame " << frame;
    }
    EXPECT_EQ(cache.PartsMade(), 21);
    std::filesystem::remove_all(folder);
}

// A window no longer shown gives its art back after a while, however much the budget would hold, and gets it
// again when it comes back; art drawn at every frame stays.
TEST(DrawnSizeCacheTest, APictureUnusedForAWhileIsDroppedAndMadeAgainWhenItComesBack) {
    App app;
    io::testing::TempFolder folder;
    const std::string board = folder / "board.svg", keyboard = folder / "keyboard.svg";
    for (const std::string& path : {board, keyboard})
        io::WriteAllText(path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
            <circle cx="4" cy="4" r="3" fill="#208040"/></svg>)");
    std::unique_ptr<RenderTarget> target = RenderTarget::Offscreen(8, 8);
    DrawnSizeCache cache(target->Renderer());
    auto draw = [&cache](const std::string& path) {
        return cache.Texture(cache.Find(*cache.Drawable(path), {0, 0, 1, 1}, 16, 16));
    };

    cache.BeginFrame();
    ASSERT_NE(draw(board), nullptr);
    SDL_Texture* steady = draw(keyboard);
    for (std::uint64_t frame = 1; frame < DrawnSizeCache::kIdleFrames; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(draw(keyboard), steady);
    }
    EXPECT_EQ(cache.Bytes(), 2u * 16 * 16 * 4) << "within the idle time both stay";
    for (std::uint64_t frame = 0; frame < DrawnSizeCache::kIdleFrames; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(draw(keyboard), steady) << "frame " << frame;
    }
    EXPECT_EQ(cache.Bytes(), 16u * 16 * 4) << "the board's part is dropped";
    EXPECT_EQ(cache.PartsMade(), 2);

    cache.BeginFrame();
    EXPECT_NE(draw(board), nullptr);
    EXPECT_EQ(cache.PartsMade(), 3) << "made again when it comes back";
}

// The middle of a plain panel is held as one pixel and stretched, and draws the very pixels the whole part
// would, tinted, faded or not; a part of several colours, or not opaque, is held whole. A part larger than a
// band is told apart band by band: a spot of another colour in its first or its last band keeps it whole.
TEST(DrawnSizeCacheTest, AnOpaquePartOfOneColourIsHeldAsOnePixelAndDrawsTheSame) {
    App app;
    io::testing::TempFolder folder;
    const std::string plain = folder / "plain.svg", shaded = folder / "shaded.svg", low = folder / "low.svg",
                      high = folder / "high.svg";
    io::WriteAllText(plain, R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
        <rect width="96" height="96" rx="32" fill="#f4e0c0"/></svg>)");
    io::WriteAllText(shaded, R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
        <rect width="96" height="96" fill="#f4e0c0" fill-opacity="0.6"/></svg>)");
    for (const auto& [path, y] : {std::pair{low, 92}, std::pair{high, 4}})
        io::WriteAllText(path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
            <rect width="96" height="96" fill="#f4e0c0"/><circle cx="48" cy=")" + std::to_string(y) +
                                   R"(" r="2" fill="#804020"/></svg>)");
    const Rect middle{36.0f / 96, 36.0f / 96, 24.0f / 96, 24.0f / 96}, all{0, 0, 1, 1};
    // Larger than a band: several bands of rows.
    constexpr int kLargeWidth = 600, kLargeHeight = 3 * DrawnSizeCache::kBandBytes / (kLargeWidth * 4) + 7;
    struct Case {
        std::string path;
        Rect region;
        int width, height;
        SDL_Color mods;
        bool onePixel;
    };
    const Case cases[] = {
        {plain, middle, 60, 60, {255, 255, 255, 255}, true},
        {plain, middle, 60, 60, {200, 120, 40, 255}, true},
        {plain, middle, 60, 60, {255, 255, 255, 128}, true},
        {plain, middle, 60, 60, {90, 200, 255, 77}, true},
        {shaded, middle, 60, 60, {255, 255, 255, 255}, false},
        {plain, middle, kLargeWidth, kLargeHeight, {200, 120, 40, 255}, true},
        {plain, all, kLargeWidth, kLargeHeight, {255, 255, 255, 255}, false},
        {low, all, kLargeWidth, kLargeHeight, {255, 255, 255, 255}, false},
        {high, all, kLargeWidth, kLargeHeight, {255, 255, 255, 255}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " at " + std::to_string(c.width) + " x " + std::to_string(c.height) + " mods " +
                     std::to_string(c.mods.r) + "," + std::to_string(c.mods.a));
        // Drawn over a background of its own, as the renderer draws a copy.
        auto draw = [&](RenderTarget& target, SDL_Texture* texture) {
            SDL_Renderer* renderer = target.Renderer();
            SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
            SDL_RenderClear(renderer);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, c.mods.r, c.mods.g, c.mods.b);
            SDL_SetTextureAlphaMod(texture, c.mods.a);
            const SDL_Rect into{2, 3, c.width, c.height};
            SDL_RenderCopy(renderer, texture, nullptr, &into);
            return target.ReadPixels();
        };
        std::unique_ptr<RenderTarget> cached = RenderTarget::Offscreen(c.width + 4, c.height + 4);
        DrawnSizeCache cache(cached->Renderer());
        DrawnSizeCache::Part& part = cache.Find(*cache.Drawable(c.path), c.region, c.width, c.height);
        SDL_Texture* texture = cache.Texture(part);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(part.bytes, c.onePixel ? 4u : std::size_t(c.width) * c.height * 4);
        SurfacePtr got = draw(*cached, texture);

        std::unique_ptr<RenderTarget> whole = RenderTarget::Offscreen(c.width + 4, c.height + 4);
        std::string error;
        SurfacePtr pixels = part.document->Rasterise(c.region, c.width, c.height, error);
        ASSERT_NE(pixels, nullptr) << error;
        TexturePtr reference(SDL_CreateTextureFromSurface(whole->Renderer(), pixels.get()));
        SurfacePtr expected = draw(*whole, reference.get());
        ASSERT_EQ(got->h * got->pitch, expected->h * expected->pitch);
        EXPECT_EQ(std::memcmp(got->pixels, expected->pixels, static_cast<std::size_t>(got->h * got->pitch)),
                  0);
    }
}

}  // namespace
}  // namespace engine::render
