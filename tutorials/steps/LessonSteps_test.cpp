#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/tools/KeyTranslation.h"
#include "engine/testing/AppFixture.h"
#include "tutorials/steps/TutorialFourthStep.h"
#include "tutorials/steps/TutorialStepParts.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Data::Tutorials {
namespace {

using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;

class Texts final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override {
        const std::map<std::string, std::string, std::less<>> texts = {
            {"tutorial_3", "Now type {0}"}, {"tutorial_5", "Finish {0}!"}, {"broken", "Type {1"}};
        auto found = texts.find(key);
        return found == texts.end() ? std::string(key) : found->second;
    }
};

// The help texts put the word, upper-cased by the game language's rules, in the highlight colour into the
// translation's placeholder; a translation that does not format leaves the text empty.
class LessonStepTexts : public engine::testing::AppFixture {};

TEST_F(LessonStepTexts, TheWordIsHighlightedInItsLanguagesCapitalsAndABrokenFormatLeavesNoText) {
    Texts texts;
    Orvanta::Core::Tools::ScopedKeyTranslator installed(texts);
    struct Case {
        SystemLanguageOrvanta language;
        const char* key;
        const char* word;
        const char* text;
    };
    for (const Case& c :
         {Case{SystemLanguageOrvanta::English, "tutorial_3", "sand", "Now type <color=#FFC600>SAND</color>"},
          Case{SystemLanguageOrvanta::Turkish, "tutorial_5", "işe", "Finish <color=#FFC600>İŞE</color>!"},
          Case{SystemLanguageOrvanta::English, "broken", "sand", ""}}) {
        SCOPED_TRACE(c.text);
        AppLocalization::SetCurrentLanguage(c.language);
        EXPECT_EQ(StepParts::FormatHelp(c.key, StepParts::Highlighted(c.word)), c.text);
    }
}

// On a phone at scale factor 1 or below the hint's help panel sits 39 above its anchor, or 9 when its text
// wraps past two lines and the space between the cut-out and the keyboard (less 39) holds less than the
// panel and 100 more.
TEST(LessonStepPlacement, TheHintPanelDropsOnlyForALongTextWithoutRoom) {
    struct Case {
        const char* name;
        float keyboardTop;
        bool wraps;
        float y;
    };
    // A panel 220 high under a cut-out ending at 1000: room while the keyboard's top is at 641 or below.
    for (const Case& c :
         {Case{"room, long text", 600, true, 39}, Case{"room just enough, long text", 641, true, 39},
          Case{"no room, long text", 642, true, 9}, Case{"no room, short text", 700, false, 39}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(TutorialFourthStep::HelpPanelY(1000, c.keyboardTop, 220, c.wraps), c.y);
    }
}

}  // namespace
}  // namespace Client::Scripts::Data::Tutorials
