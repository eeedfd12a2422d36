/*
 * Picks a unit by size and keeps one decimal only while a single digit stands before the point.
 */
#include "app/tools/CurrencyExtensions.h"

#include "engine/text/NumberFormat.h"

namespace Client::Tools {

std::string ToCurrencyStringShort(std::int64_t num) {
    const double value = static_cast<double>(num);
    // Negative amounts of any size also end here, so they are written in full.
    if (num < 1'000)
        return engine::FormatNumber(num, "#,0");
    if (num < 10'000)
        return engine::FormatNumber(value / 1'000, "0.#K");
    if (num < 1'000'000)
        return engine::FormatNumber(value / 1'000, "0K");
    if (num < 10'000'000)
        return engine::FormatNumber(value / 1'000'000, "0.#M");
    return engine::FormatNumber(value / 1'000'000, "0M");
}

}  // namespace Client::Tools
