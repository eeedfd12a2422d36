/*
 * Checks how a rule becomes a visible text and how registered views follow a change of language.
 * The fixture starts in English with tables that differ on purpose, and the tests write through
 * the static functions or through a view on an object, switch the language and read the label
 * again. A label starts with a known text, so one that was left alone can be told from one that
 * was written.
 */
#include "ui/localization/LocalizationText.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/testing/LocalizationFixture.h"

namespace Orvanta::Localizations {
namespace {

using Language = SystemLanguageOrvanta;

class LocalizationTextTest : public testing::LocalizationFixture {
  protected:
    // The tables are shipped before the start and cover different keys: "street" exists in English
    // only, and German has nothing but "city".
    LocalizationTextTest() {
        ShipTable("en", {{"greet", "Hello, {0} and {1}!"}, {"city", "istanbul"}, {"street", "straße"}});
        ShipTable("tr", {{"greet", "Merhaba {0} ve {1}!"}, {"city", "izmir ılık"}});
        ShipTable("de", {{"city", "köln"}});
        InitializeAndWait(Language::English);
    }

    engine::ui::Text& NewText(const std::string& text = "before") {
        auto& object = engine::GameObject::Create("Label");
        object.AddComponent<engine::ui::RectTransform>();
        auto& label = object.AddComponent<engine::ui::Text>();
        label.SetText(text);
        return label;
    }
    // The ASSERT sits in a helper that returns void, as the macro requires. A failed switch ends
    // the helper, not the test that called it.
    void SwitchTo(Language language) { ASSERT_TRUE(Await(LocalizationManager::SetLanguage(language))); }
};

TEST_F(LocalizationTextTest, TheRuleBuildsTheTextFromItsFlags) {
    auto rule = [](std::string key, std::string prefix, std::string postfix, bool empty, bool skip) {
        Rule r = Rule::CreateP(std::move(key), std::move(prefix), std::move(postfix));
        r.EmptyIfNotTranslate = empty;
        r.SkipChangeVisibleIfnNotTranslated = skip;
        return r;
    };
    // The skip flag looks at the finished text and not at whether the key was found. A missing key
    // with EmptyIfNotTranslate and no prefix gives "", so the label keeps "before"; with the
    // prefix "(" the result is "(" and is written. Without EmptyIfNotTranslate the key itself is
    // shown, so there is nothing to skip.
    const struct {
        Rule rule;
        const char* expected;
    } cases[] = {
        {Rule::CreateP("greet", "> ", " <", "Ada", 7), "> Hello, Ada and 7! <"},
        {rule("", "[", "]", false, false), "[]"},
        {rule("", "", "", false, true), "before"},
        {rule("missing", "", "", false, false), "missing"},
        {rule("missing", "", "", false, true), "missing"},
        {rule("missing", "[", "]", true, false), "[]"},
        {rule("missing", "", "", true, false), ""},
        {rule("missing", "", "", true, true), "before"},
        {rule("missing", "(", "", true, true), "("},
    };
    for (const auto& c : cases) {
        engine::ui::Text& label = NewText();
        LocalizationText::Translate(label, c.rule);
        EXPECT_EQ(label.GetText(), c.expected) << c.rule.key << " " << c.rule.prefix;
    }
}

TEST_F(LocalizationTextTest, CapitalsFollowTheEnglishRuleUnderTurkishAndTheInvariantOneOtherwise) {
    Rule city = Rule::Create("city");
    city.Upcase = true;
    Rule street = Rule::Create("street");
    street.Upcase = true;
    EXPECT_EQ(city.GetText(), "ISTANBUL");
    // Full Unicode capitals would turn "ß" into "SS"; here a letter without a single capital stays
    // as it is.
    EXPECT_EQ(street.GetText(), "STRAßE") << "one letter for one";
    SwitchTo(Language::Turkish);
    // Both "i" and the dotless "ı" become a plain "I". Turkish rules would give "İ" for the first.
    EXPECT_EQ(city.GetText(), "IZMIR ILIK") << "no dotted capital I";
    SwitchTo(Language::German);
    EXPECT_EQ(city.GetText(), "KÖLN");
}

TEST_F(LocalizationTextTest, RegisteredViewsFollowEverySwitchWithTheirLatestRule) {
    engine::ui::Text& kept = NewText();
    engine::ui::Text& replaced = NewText();
    engine::ui::Text& removed = NewText();
    LocalizationText::Add(kept, Rule::Create("greet", "a", "b"));
    LocalizationText::Add(replaced, Rule::Create("greet", "a", "b"));
    // The second Add for the same label replaces its rule, so after the switch it shows the city
    // and not the greeting.
    LocalizationText::Add(replaced, Rule::Create("city"));
    LocalizationText::Add(removed, Rule::Create("city"));
    LocalizationText::Remove(removed);
    LocalizationText::Remove(removed);  // no longer registered: nothing happens
    EXPECT_EQ(kept.GetText(), "Hello, a and b!") << "translated when added";

    SwitchTo(Language::Turkish);
    EXPECT_EQ(kept.GetText(), "Merhaba a ve b!");
    EXPECT_EQ(replaced.GetText(), "izmir ılık");
    // Remove leaves the label's text alone: it keeps the English word from its registration and
    // misses the switch.
    EXPECT_EQ(removed.GetText(), "istanbul");
}

// A text set from code keeps its rule across switches, whether its object has a view of its own (which the
// rule replaces, so the view's first key never comes back) or not.
TEST_F(LocalizationTextTest, ATextShownFromCodeFollowsEverySwitchWithItsLatestRule) {
    engine::ui::Text& plain = NewText();
    engine::ui::Text& viewed = NewText();
    // The view's own rule names another key than the one shown from code, so a registration left
    // over from it would show after the switch.
    viewed.GetGameObject().AddComponent<LocalizationText>().rule = Rule::Create("street");
    LocalizationText::Show(plain, Rule::Create("greet", "a", "b"));
    LocalizationText::Show(viewed, Rule::Create("city"));
    EXPECT_EQ(plain.GetText(), "Hello, a and b!");
    EXPECT_EQ(viewed.GetText(), "istanbul");

    SwitchTo(Language::Turkish);
    EXPECT_EQ(plain.GetText(), "Merhaba a ve b!");
    EXPECT_EQ(viewed.GetText(), "izmir ılık");
    EXPECT_EQ(viewed.GetComponent<LocalizationText>()->rule.key, "city");
}

TEST_F(LocalizationTextTest, TheViewRegistersWhenItWakesAndLeavesWhenDestroyed) {
    auto& object = engine::GameObject::Create("Label");
    // The object stays inactive while it is put together, so that the view wakes with its rule,
    // label and fitter already in place.
    object.SetActive(false);
    object.AddComponent<engine::ui::RectTransform>();
    auto& label = object.AddComponent<engine::ui::Text>();
    label.SetFontSize(20);  // 10 units a character with the headless metrics
    object.AddComponent<engine::ui::ContentSizeFitter>().SetHorizontalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    object.AddComponent<LocalizationText>().rule = Rule::Create("city");
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "istanbul");
    // "istanbul" has 8 letters at 10 units each, which makes 80. After the switch "izmir ılık" has
    // 10 characters with the space, which makes 100; "ı" counts as one although it takes two
    // bytes.
    EXPECT_FLOAT_EQ(object.GetComponent<engine::ui::RectTransform>()->SizeDelta().x, 80)
        << "the fitter fitted the width at once";

    SwitchTo(Language::Turkish);
    EXPECT_EQ(label.GetText(), "izmir ılık");
    EXPECT_FLOAT_EQ(object.GetComponent<engine::ui::RectTransform>()->SizeDelta().x, 100);
    engine::Destroy(object);
    // The switch itself is the check: it must succeed with the view's object gone.
    SwitchTo(Language::English);  // reaches no destroyed view
}

}  // namespace
}  // namespace Orvanta::Localizations
