/*
 * Checks ReadSvgSize against SvgDocument, which serves as the reference for what a size should be.
 * One test runs written-out root tags, both those that must be read and those that must be
 * declined; the other runs the SVG files of the source tree's resources. Both compare through
 * ExpectSameSize whenever a size was read.
 */
#include "engine/render/SvgSize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/render/SvgDocument.h"

namespace engine::render {
namespace {

// The size the rasteriser gives the file, or none when it refuses it.
std::optional<Vector2> RasterisedSize(const std::filesystem::path& path) {
    std::string error;
    std::unique_ptr<SvgDocument> document = SvgDocument::Open(path.string(), error);
    return document ? std::optional<Vector2>(document->Size()) : std::nullopt;
}

// Returns void because the fatal ASSERT needs it; a failure leaves this helper but not the calling
// test. The tolerance is a thousandth of a pixel.
void ExpectSameSize(const Vector2& read, const std::optional<Vector2>& rasterised) {
    ASSERT_TRUE(rasterised.has_value()) << "read a size the rasteriser refuses";
    EXPECT_NEAR(read.x, rasterised->x, 1e-3);
    EXPECT_NEAR(read.y, rasterised->y, 1e-3);
}

// Where the root states its size, the size read equals the rasteriser's; the rest is left to a full parse.
TEST(SvgSizeTest, ReadsTheSizeTheRasteriserGivesOrNone) {
    constexpr const char* kBody = R"(<rect width="4" height="4" fill="#fff"/></svg>)";
    struct Case {
        const char* root;
        bool read;
    };
    // The flag says whether a size must be read. The accepted cases cover the prolog, single
    // quotes, spaces round the equals sign, an exponent, units and a longer attribute name ending
    // in "width". The declined ones cover relative units, missing or zero sizes, styles, a
    // prefixed root and entities.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="24" viewBox="0 0 9 12">)", true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- art --><!DOCTYPE svg>\n"
         "<svg\n  xmlns='http://www.w3.org/2000/svg'\n  height = '7.5'\n  width='2.5e1'>",
         true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="2cm">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="12pt">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1pc" height=" 24px ">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" data-width="3" width="5" height="6">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 8 8">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="2em" height="2em">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="8">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" style="width: 20px">)", false},
        {R"(<s:svg xmlns:s="http://www.w3.org/2000/svg" width="8" height="8">)", false},
        {R"(<!DOCTYPE svg [<!ENTITY w "8">]><svg xmlns="http://www.w3.org/2000/svg" width="&w;" height="8">)",
         false},
    };
    io::testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        std::string text = std::string(c.root) + kBody;
        // The prefixed root needs a matching prefixed closing tag to be well-formed XML.
        if (std::string_view(c.root).starts_with("<s:svg"))
            text = std::string(c.root) + R"(<s:rect width="4" height="4"/></s:svg>)";
        const std::filesystem::path path = folder.Path() / "picture.svg";
        io::WriteAllText(path, text);
        const std::optional<Vector2> read = ReadSvgSize(text);
        EXPECT_EQ(read.has_value(), c.read);
        // Declined cases are not compared, since the rasteriser may well give a size where the
        // quick reading answers none.
        if (read)
            ExpectSameSize(*read, RasterisedSize(path));
    }
}

// Pictures whose size is declined are passed over without failing; those that are read must agree
// with the rasteriser.
TEST(SvgSizeTest, EveryPackagedPictureReadsAsTheRasteriserSizesIt) {
    // The tree is found through the environment, so the test fails at once when the variable is
    // not set.
    const char* source = std::getenv("QUINTAVO_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QUINTAVO_SOURCE_DIR names the source tree";
    int read = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / "resources")) {
        if (entry.path().extension() != ".svg")
            continue;
        SCOPED_TRACE(entry.path().string());
        if (std::optional<Vector2> size = ReadSvgSize(io::ReadAllText(entry.path()))) {
            ExpectSameSize(*size, RasterisedSize(entry.path()));
            ++read;
        }
    }
    // Guards against passing without a single comparison, as with no pictures found or all of them
    // declined.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace engine::render
