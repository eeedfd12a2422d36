/*
 * Turns amounts into text in two styles: a translated number format for the full form, and K or M
 * suffixes for the short one. The composite overload wraps the result of the plain one.
 */
#include "gametools/CurrencyExtensions.h"

#include "core/tools/StringExtensions.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

namespace Client::Tools::Extensions {

namespace {
constexpr std::int64_t THOUSAND = 1000;
constexpr std::int64_t MILLION = 1000000;
}  // namespace

std::string CurrencyExtensions::ToCurrencyString(std::int64_t count) {
    // Negative amounts also leave here, so they are never translated.
    if (count < THOUSAND)
        return std::to_string(count);
    const char* key = count < MILLION ? FORMAT_LESS_KEY : FORMAT_MORE_KEY;
    return engine::FormatNumber(count, Orvanta::Core::Tools::Extensions::Translate(key));
}

std::string CurrencyExtensions::ToCurrencyString(std::int64_t count, std::string_view format) {
    return engine::Format(format, ToCurrencyString(count));
}

std::string CurrencyExtensions::ToCurrencyStringShort(std::int64_t count) {
    const auto value = static_cast<double>(count);
    // The unit is chosen from the exact count before rounding, so 999999 still counts in thousands
    // and reads "1000K", and 9999999 takes the one-decimal form yet reads "10M".
    if (count >= 10 * MILLION)
        return engine::FormatNumber(value / MILLION, "0M");
    if (count >= MILLION)
        return engine::FormatNumber(value / MILLION, "0.#M");
    if (count >= 10 * THOUSAND)
        return engine::FormatNumber(value / THOUSAND, "0K");
    if (count >= THOUSAND)
        return engine::FormatNumber(value / THOUSAND, "0.#K");
    return engine::FormatNumber(count, "#,0");
}

}  // namespace Client::Tools::Extensions
