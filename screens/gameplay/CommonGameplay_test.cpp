// The play of a level on the real game screen: typing, word checks, locks, deleting, hints, the win, the
// restart, the settings and the exit, with their sounds, vibrations, marks, events and saves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEventRecorder.h"
#include "screens/testing/CommonGameplayFixture.h"

namespace Client::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Orvanta::UI::VibrationType;

// Board words: 0 CAT, 1 YES (its E locked until a neighbour is solved), 2 SEA, 3 CATS, 4 SAY, 5 YES.
enum Words { Cat = 0, Yes = 1, Sea = 2, Cats = 3, Say = 4, PhraseYes = 5 };
constexpr int32_t C = 1, A = 2, T = 3, S = 4, Y = 5, E = 6;

class CommonGameplayTest : public CommonGameplayFixture {
  protected:
    std::u16string Letters(int word) const {
        std::u16string letters;
        for (const auto* cell : Word(word).GetWordView().LetterViews())
            letters += cell->Symbol() ? cell->Symbol() : u'_';
        return letters;
    }
    bool Completed(int word) const { return Word(word).GetWordView().Completed(); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Orvanta::Analytics::AnalyticsEventRecorder::Events())
            names.push_back(event.Name);
        return names;
    }
};

TEST_F(CommonGameplayTest, TheFirstCellIsSelectedAtLoad) {
    Load();
    EXPECT_EQ(gameplay->CurrentWordContainer(), &Word(Cat));
    EXPECT_EQ(gameplay->CurrentLetterIndex(), C);
    EXPECT_EQ(saver->saves, 0) << "selecting saves nothing";
    EXPECT_EQ(gameplay->CountOfWordsInLevel(), 3);
    EXPECT_THAT(onboarding->starts, ElementsAre(0));
}

}  // namespace
}  // namespace Client::testing
