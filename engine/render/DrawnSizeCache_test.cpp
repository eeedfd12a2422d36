#include "engine/render/DrawnSizeCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace engine::render
