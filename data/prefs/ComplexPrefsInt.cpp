/*
 * Each operation reads the real value with GetValue before it calls Set. On first use that read
 * also loads the visible value, so a hidden change leaves the stored amount showing instead of an
 * empty value.
 */
#include "data/prefs/ComplexPrefsInt.h"

#include "data/prefs/Int32Arithmetic.h"

namespace Orvanta::Core::DataManager {

using Tools::Extensions::TruncatedProduct;
using Tools::Extensions::WrappingAdd;
using Tools::Extensions::WrappingMultiply;

void ComplexPrefsInt::Add(std::int32_t delta, bool changeVisible) {
    Set(WrappingAdd(GetValue(), delta), changeVisible);
}

void ComplexPrefsInt::Multiply(std::int32_t mult, bool changeVisible) {
    Set(WrappingMultiply(GetValue(), mult), changeVisible);
}

void ComplexPrefsInt::Multiply(float mult, bool changeVisible) {
    Set(TruncatedProduct(GetValue(), mult), changeVisible);
}

ComplexPrefsInt& ComplexPrefsInt::operator++() {
    Add(1);
    return *this;
}

ComplexPrefsInt& ComplexPrefsInt::operator--() {
    Add(-1);
    return *this;
}

}  // namespace Orvanta::Core::DataManager
