#include "core/tools/CultureDefaults.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <string>

namespace Orvanta::Core::Tools {
namespace {

// A machine setting that writes a decimal comma.
class DecimalComma : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
};

std::string Written(double value) {
    std::ostringstream out;  // takes the global locale
    out << value;
    return out.str();
}

TEST(CultureDefaultsTest, TheInvariantCultureReplacesTheMachineSettingForEveryNewStream) {
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    ASSERT_EQ(Written(1.5), "1,5");

    CultureDefaults::UseInvariantCulture();

    EXPECT_EQ(Written(1.5), "1.5");
    EXPECT_EQ(std::locale(), std::locale::classic());
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

}  // namespace
}  // namespace Orvanta::Core::Tools
