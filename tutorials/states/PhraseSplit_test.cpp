#include "tutorials/states/PhraseSplit.h"

#include <gtest/gtest.h>

namespace Client::GameLifecycle::Tutorials {
namespace {

TEST(PhraseSplitTest, ThePhraseGoesOnTwoLinesOfNearlyEqualLength) {
    struct Case {
        const char* solution;
        int length;
    };
    const Case cases[] = {
        {"", 0},
        {"SUNRISE", 7},           // one part: its own length
        {"  SUN  ", 7},           // blanks around one part are kept in the length
        {"LOW SAND", 4},          // LOW / SAND
        {"SAND TEA LOW", 7},      // SAND / TEA LOW beats SAND TEA / LOW
        {"A BB CCC DDDD", 8},     // A BB CCC / DDDD
        {"RAIN   FALLS  ON", 8},  // empty parts are dropped: RAIN FALLS / ON is 10, RAIN / FALLS ON 8
        {"ÉTÉ ÇA VA", 5},         // characters, not bytes: ÉTÉ / ÇA VA
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solution);
        EXPECT_EQ(BalancedSplitLength(c.solution), c.length);
    }
}

}  // namespace
}  // namespace Client::GameLifecycle::Tutorials
