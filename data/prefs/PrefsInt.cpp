/*
 * Each operation combines Value() with its operand and passes the result to Set; incrementing the
 * largest 32-bit value wraps to the smallest.
 */
#include "data/prefs/PrefsInt.h"

#include "data/prefs/Int32Arithmetic.h"

namespace Orvanta::Core::Tools::Extensions {

void PrefsInt::Add(std::int32_t delta) {
    Set(WrappingAdd(Value(), delta));
}

void PrefsInt::Multiply(std::int32_t mult) {
    Set(WrappingMultiply(Value(), mult));
}

void PrefsInt::Multiply(float mult) {
    Set(TruncatedProduct(Value(), mult));
}

PrefsInt& PrefsInt::operator++() {
    Add(1);
    return *this;
}

}  // namespace Orvanta::Core::Tools::Extensions
