/*
 * Checks the order, bounds, count and random draw of Enum with one enumeration that has a negative
 * value and one that is declared out of order with a repeated value.
 */
#include "core/tools/Enum.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools::Extensions {

// Read as a 32-bit unsigned number, -1 becomes 4294967295, so the sorted order is Zero, Five,
// Minus.
enum class Signed : int { Minus = -1, Zero = 0, Five = 5 };
enum class Aliased : std::uint8_t { B = 2, A = 1, AlsoB = 2 };

// The specialisations stand in the namespace of the primary template and before the first use of
// Enum with these types, as the language requires.
template <>
struct EnumValues<Signed> {
    static constexpr std::array Values{Signed::Minus, Signed::Zero, Signed::Five};
};
template <>
struct EnumValues<Aliased> {
    static constexpr std::array Values{Aliased::B, Aliased::A, Aliased::AlsoB};
};

namespace {

TEST(EnumTest, OrdersValuesAsUnsignedNumbersSoNegativeOnesComeLast) {
    EXPECT_EQ(Enum<Signed>::GetMax(), -1);
    EXPECT_EQ(Enum<Signed>::GetMin(), 0);
    EXPECT_EQ(Enum<Signed>::GetCount(), 3);
}

TEST(EnumTest, AValueDeclaredTwiceCountsTwice) {
    EXPECT_EQ(Enum<Aliased>::GetCount(), 3);
    EXPECT_EQ(Enum<Aliased>::GetMin(), 1);
    EXPECT_EQ(Enum<Aliased>::GetMax(), 2);
}

class EnumRandomTest : public engine::testing::AppFixture {};

TEST_F(EnumRandomTest, GetRandomDrawsEveryDeclaredValueFromTheEngineSource) {
    std::set<Signed> seen;
    // With three equally likely values, the chance that 200 draws miss a given one is (2/3)^200,
    // about 6e-36.
    for (int i = 0; i < 200; ++i)
        seen.insert(Enum<Signed>::GetRandom());
    EXPECT_EQ(seen, (std::set<Signed>{Signed::Minus, Signed::Zero, Signed::Five}));
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
