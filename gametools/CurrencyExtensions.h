#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Client::Tools::Extensions {

// Amounts of a currency as the interface shows them.
class CurrencyExtensions {
  public:
    static constexpr const char* FORMAT_LESS_KEY = "currency_format_less";
    static constexpr const char* FORMAT_MORE_KEY = "currency_format_more";

    // Below 1000 the plain number; from there on the number format translated from "currency_format_less"
    // (below a million) or "currency_format_more".
    static std::string ToCurrencyString(std::int64_t count);
    // That text as argument {0} of a composite format.
    static std::string ToCurrencyString(std::int64_t count, std::string_view format);
    // Short forms: 13M, 1.2M, 16K, 1.5K, 999.
    static std::string ToCurrencyStringShort(std::int64_t count);
};

}  // namespace Client::Tools::Extensions
