#include "engine/render/SvgDocument.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"

namespace engine::render {
namespace {

// Bands of rows drawn one by one are the rows of the picture drawn whole, a gradient and curves included, to
// the rounding of the moved coordinates (a step or two of a channel where an edge crosses a pixel).
TEST(SvgDocumentTest, BandsOfRowsAreTheRowsOfTheWholePicture) {
    io::testing::TempFolder folder;
    const std::string path = folder / "art.svg";
    io::WriteAllText(path, R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
        <defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#204080"/>
        <stop offset="1" stop-color="#e0a030" stop-opacity="0.5"/></linearGradient></defs>
        <rect width="40" height="30" rx="6" fill="url(#g)"/><circle cx="17" cy="14" r="9" fill="#f0f0f0"/></svg>)svg");
    std::string error;
    std::unique_ptr<SvgDocument> document = SvgDocument::Open(path, error);
    ASSERT_NE(document, nullptr) << error;
    const Rect region{0.1f, 0.2f, 0.7f, 0.6f};
    constexpr int kWidth = 97, kHeight = 83, kRows = 10;
    SurfacePtr whole = document->Rasterise(region, kWidth, kHeight, error);
    ASSERT_NE(whole, nullptr) << error;
    for (int top = 0; top < kHeight; top += kRows) {
        SCOPED_TRACE("rows from " + std::to_string(top));
        const int rows = std::min(kRows, kHeight - top);
        SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, kWidth, rows, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(document->RasteriseRows(region, kHeight, top, *band, error)) << error;
        for (int y = 0; y < rows; ++y) {
            const auto* got = static_cast<const unsigned char*>(band->pixels) + y * band->pitch;
            const auto* expected = static_cast<const unsigned char*>(whole->pixels) + (top + y) * whole->pitch;
            int worst = 0;
            for (int i = 0; i < kWidth * 4; ++i)
                worst = std::max(worst, std::abs(got[i] - expected[i]));
            EXPECT_LE(worst, 2) << "row " << top + y;
        }
    }
}

}  // namespace
}  // namespace engine::render
