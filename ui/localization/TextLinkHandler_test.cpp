/*
 * Lays out one line of rich text at a known place and size, then passes clicks straight to the
 * handler and compares the ids it reports.
 */
#include "ui/localization/TextLinkHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiFixture.h"

namespace Orvanta::Localizations {
namespace {

using TextLinkHandlerTest = engine::ui::testing::UiFixture;

TEST_F(TextLinkHandlerTest, AClickOnALinkReportsItsIdAndAClickBesideEveryLinkNothing) {
    auto& label =
        CreateRect("Terms", canvasRect, {100, 100, 600, 50}).GetGameObject().AddComponent<engine::ui::Text>();
    label.SetFontSize(20);  // 10 units a character, lines 24 high
    // The tags take no width, so from x = 100 "Read " covers 100 to 150, "terms" 150 to 200, " and
    // " 200 to 250 and "privacy" 250 to 320. The points below follow from these spans; changing
    // the text, the font size or the rectangle moves them.
    label.SetText("Read <link=\"terms\">terms</link> and <link=\"privacy\">privacy</link>");
    auto& handler = label.GetGameObject().AddComponent<TextLinkHandler>();
    std::vector<std::string> links;
    handler.OnLink.Add([&](std::string id) { links.push_back(std::move(id)); });

    const struct {
        engine::Vector2 point;
        std::vector<std::string> expected;
    } cases[] = {
        {{160, 140}, {"terms"}}, {{300, 140}, {"privacy"}}, {{120, 140}, {}},  // "Read"
        {{215, 140}, {}},                                                      // " and "
        {{160, 110}, {}},                                                      // below the line
    };
    for (const auto& c : cases) {
        // Each case must see its own reports alone.
        links.clear();
        engine::ui::PointerEventData click;
        click.position = c.point;
        handler.OnPointerClick(click);
        EXPECT_EQ(links, c.expected) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace Orvanta::Localizations
