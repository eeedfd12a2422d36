#include "ads/engine/module/AdsEngineCheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/base/DevAdsData.h"
#include "ads/engine/module/AdsEngineModule.h"
#include "ads/engine/testing/AdsEngineFixture.h"
#include "ads/networks/max/MaxSdkProvider.h"
#include "engine/di/Container.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/cheats/CheatsElements.h"
#include "sdks/mediation/MaxAdsControl.h"

namespace Orvanta::AdsEngine {
namespace {

namespace ui = engine::ui;
using Ads::Base::DevAdsData;

// Sections made on a page of their own, their captions recorded.
class RecordingSections : public ICheatsSections {
  public:
    // Each call makes a new section, even for a caption already used, and captions and sections
    // stay in step by index.
    Cheats::CheatsSection& Section(const std::string& caption) override {
        captions.push_back(caption);
        sections.push_back(&Cheats::CheatsSection::Create(page.GetTransform(), caption));
        return *sections.back();
    }

    // Held by reference, and the sections by plain pointer: this class owns none of the objects it
    // makes.
    ui::RectTransform& page = ui::CreateUiObject("Page");
    std::vector<std::string> captions;
    std::vector<Cheats::CheatsSection*> sections;
};

// Sections, provider and pause are shared with the builder under test, so a test can read back
// from them what an entry did.
class AdsEngineCheatsTest : public testing::AdsEngineFixture {
  protected:
    // The element's caption, or "|" for a line breaker.
    static std::string Caption(Cheats::ICheatsElement* element) {
        // An element without a rectangle counts as a line breaker, so every breaker has the same
        // caption.
        ui::RectTransform* rect = element->Rectangle();
        if (!rect)
            return "|";
        // The first text below an element with an input field need not be its caption, so that
        // kind is asked for its caption label directly.
        if (auto* withInput = dynamic_cast<Cheats::CheatsButtonWithInput*>(element))
            return withInput->captionLabel->GetText();
        auto* text = rect->GetGameObject().GetComponentInChildren<ui::Text>();
        return text ? text->GetText() : "";
    }
    // Looks only in the first section, so Build must have run; at(0) throws otherwise. The first
    // match wins, and an unknown caption gives null.
    Cheats::ICheatsElement* Element(const std::string& caption) {
        const auto& all = sections->sections.at(0)->allElements();
        auto found = std::find_if(all.begin(), all.end(), [&](auto* e) { return Caption(e) == caption; });
        return found == all.end() ? nullptr : *found;
    }
    // The caption must exist and its element must hold a button, as neither result is checked.
    void Press(const std::string& caption) {
        Element(caption)->Rectangle()->GetGameObject().GetComponentInChildren<ui::Button>()->Press();
    }
    // The text goes in before the press, since the press is what passes the price on. The caption
    // must name an element with an input field.
    void EnterPrice(const std::string& caption, const std::string& text) {
        auto* element = dynamic_cast<Cheats::CheatsButtonWithInput*>(Element(caption));
        element->input->SetText(text);
        element->button->Press();
    }

    std::shared_ptr<RecordingSections> sections = std::make_shared<RecordingSections>();
    std::shared_ptr<Max::MaxSdkProvider> max = std::make_shared<Max::MaxSdkProvider>();
    std::shared_ptr<TimedAdsDisableService> pause = std::make_shared<TimedAdsDisableService>();
};

TEST_F(AdsEngineCheatsTest, TheSectionHoldsTheDebuggerTheSwitchesThePricesAndThePauseInOrder) {
    AdsEngineCheats(sections, max, pause).Build();
    ASSERT_EQ(sections->captions, (std::vector<std::string>{AdsEngineCheats::kSectionName}));
    std::vector<std::string> captions;
    for (auto* element : sections->sections[0]->allElements())
        captions.push_back(Caption(element));
    EXPECT_EQ(captions, (std::vector<std::string>{"MAX mediation debugger", "Interstitials off",
                                                  "Rewarded ads off", "Prices", "|", "Interstitial price",
                                                  "Rewarded price", "|", "Pause ads for a minute", "|"}));
}

TEST_F(AdsEngineCheatsTest, EachEntryActsOnWhatItNames) {
    // Stored before Build, because the toggle takes its state while the section is being built.
    engine::PlayerPrefs::SetInt("DevRewardedVideosDisabled", 1);
    AdsEngineCheats(sections, max, pause).Build();
    auto toggle = [&](const std::string& caption) {
        return dynamic_cast<Cheats::CheatsToggle*>(Element(caption))->Toggle.Get();
    };
    EXPECT_FALSE(toggle("Interstitials off")->IsOn());
    EXPECT_TRUE(toggle("Rewarded ads off")->IsOn()) << "shows the stored switch";

    Press("MAX mediation debugger");
    const auto& calls = sdks::mediation::MaxAdsControl::Current().Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowMediationDebugger"), calls.end());

    // Both switches are turned to the opposite of where they began, so a toggle that did not reach
    // DevAdsData would show.
    toggle("Interstitials off")->SetIsOn(true);
    toggle("Rewarded ads off")->SetIsOn(false);
    EXPECT_TRUE(DevAdsData::DevInterDisabled());
    EXPECT_FALSE(DevAdsData::DevRewardedVideosDisabled());

    // Checked before a price is entered, so the 0.25 read below can only come from the field.
    EXPECT_EQ(DevAdsData::InterstitialPriceRevenue(), DevAdsData::kNoPrice);
    EnterPrice("Interstitial price", "0.25");
    EnterPrice("Rewarded price", "-3");
    EXPECT_FLOAT_EQ(DevAdsData::InterstitialPriceRevenue(), 0.25f);
    EXPECT_EQ(DevAdsData::RewardedPriceRevenue(), 0) << "a negative price becomes 0";

    EXPECT_FALSE(pause->IsDisableAdsForTime());
    Press("Pause ads for a minute");
    EXPECT_TRUE(pause->IsDisableAdsForTime());
}

TEST_F(AdsEngineCheatsTest, TheInternalInstallerRegistersTheSectionOnlyWhenAsked) {
    // Each round uses a new builder, so the registration of one cannot show up in the other. The
    // section and MAX provider are added by hand because this installer does not register them,
    // while the pause service comes from the installer itself.
    for (bool asked : {false, true}) {
        engine::di::ContainerBuilder builder;
        Module::AdsEngineInternalInstaller::Install(builder, asked);
        builder.RegisterInstance(std::static_pointer_cast<ICheatsSections>(sections)).AsSelf();
        builder.RegisterInstance(std::static_pointer_cast<Applovin::IMaxSdkProvider>(max)).AsSelf();
        auto container = builder.Build();
        // ResolveAll gives an empty list where nothing is registered, which lets the round without
        // cheats be checked by count.
        EXPECT_EQ(container->ResolveAll<Cheats::IGlobalCheatsBuilder>().size(), asked ? 1u : 0u) << asked;
    }
}

}  // namespace
}  // namespace Orvanta::AdsEngine
