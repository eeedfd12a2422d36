/*
 * Lays a page over a 540 by 960 canvas, builds one section with each kind of element and drives it
 * through its click and change events. The test is one sequence on that section: widths and rows
 * are checked first, then the handlers, whose calls land in one list in order, and last the
 * folding. A picture of the section is saved at the end.
 */
#include "platform/cheats/CheatsSection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Display.h"
#include "engine/ui/InputField.h"
#include "engine/ui/testing/UiFixture.h"
#include "platform/tools/DebugUi.h"
#include "platform/tools/testing/SaveRender.h"

namespace Orvanta::Cheats {
namespace {

class CheatsSectionTest : public engine::ui::testing::UiFixture {
  protected:
    CheatsSectionTest() {
        engine::ui::Display::SetSize({540, 960});
        canvasRect.SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {540, 960});
        engine::ui::RectTransform& page = engine::ui::CreateUiObject("Page", &canvasRect);
        page.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Tools::DebugUi::Column(page, 24, 24);
        pageRect = &page;
    }

    engine::ui::RectTransform* pageRect = nullptr;
};

// Builders chain the adders; each element keeps its kind's width, a line breaker ends a row and a condition
// that answers false leaves its element inert.
TEST_F(CheatsSectionTest, TheAddersChainAndLayTheElementsInRowsAtTheirWidths) {
    std::vector<std::string> calls;
    CheatsSection& section = CheatsSection::Create(*pageRect, "Ads");
    CheatsSection& chained =
        section.AddButton("Show ad", [&] { calls.push_back("button"); })
            .AddToggle(
                "Banner", [&](bool on) { calls.push_back(on ? "on" : "off"); }, {}, false)
            .AddLineBreaker()
            .AddLabel("Revenue 0.02 USD")
            .AddButton(
                "Locked", [&] { calls.push_back("locked"); }, [] { return false; })
            .AddLineBreaker()
            .AddButtonFloat("Revenue", [&](float value) { calls.push_back(std::to_string(value)); });
    EXPECT_EQ(&chained, &section);

    const auto& elements = section.allElements();
    // Five controls and two line breakers, which count as elements too. A mismatch ends the test
    // here, because the code below indexes up to 6.
    ASSERT_EQ(elements.size(), 7u);
    const float widths[] = {200, 250, 0, 250, 200, 0, 200};
    for (size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(elements[i]->Width(), widths[i]) << i;
    EXPECT_EQ(elements[2]->Rectangle(), nullptr);
    elements[2]->SetWidth(300);
    EXPECT_EQ(elements[2]->Width(), 0) << "a line breaker keeps its width";
    elements[3]->SetWidth(100);
    EXPECT_EQ(elements[3]->Width(), 250) << "never below the kind's minimum";
    // Elements of one row share a parent: 0 and 1 come before the first breaker, 3 comes after it.
    EXPECT_EQ(elements[0]->Rectangle()->Parent(), elements[1]->Rectangle()->Parent());
    EXPECT_NE(elements[1]->Rectangle()->Parent(), elements[3]->Rectangle()->Parent());

    auto* button = dynamic_cast<CheatsButton*>(elements[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->captionLabel->GetText(), "Show ad");
    button->GetComponent<engine::ui::Button>()->OnClick().Invoke();
    auto* toggle = dynamic_cast<CheatsToggle*>(elements[1]);
    // SetIsOn notifies, unlike the initial value given to AddToggle, so this adds "on" to calls.
    toggle->Toggle->SetIsOn(true);
    auto* locked = dynamic_cast<CheatsButton*>(elements[4]);
    EXPECT_FALSE(locked->GetComponent<engine::ui::Button>()->Interactable());
    auto* number = dynamic_cast<CheatsButtonWithInput*>(elements[6]);
    EXPECT_EQ(number->inputType, CheatsButtonWithInput::InputType::Float);
    number->input->SetText("0.5");
    number->button->OnClick().Invoke();
    number->input->SetText("lots");
    number->button->OnClick().Invoke();
    // std::to_string writes six decimals, hence 0.500000; "lots" is no number and arrives as 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "on", "0.500000", "0.000000"}));

    section.headerButton()->OnClick().Invoke();
    EXPECT_FALSE(section.contentHolder()->GetGameObject().ActiveSelf()) << "the header folds the section";
    // A second click unfolds the section again, so the saved picture shows its content.
    section.headerButton()->OnClick().Invoke();
    EXPECT_EQ(section.headerLabel()->GetText(), "Ads");

    Tools::testing::SaveRender(540, 960, QUINTAVO_PLATFORM_RENDERS "/debug_section.png");
}

}  // namespace
}  // namespace Orvanta::Cheats
