/*
 * Builds identifiers digit by digit from the current App's random source, the UUID form from five
 * such runs.
 */
#include "sdks/common/RandomId.h"

#include "engine/loop/App.h"

namespace sdks {

std::string RandomHexId(int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    auto& random = engine::App::Current().RandomSource();
    std::string id;
    id.reserve(static_cast<size_t>(digits));
    // One draw a digit; 16 divides the generator's 32-bit range evenly, so no digit is favoured.
    for (int i = 0; i < digits; ++i)
        id += kHex[random.NextUInt32() % 16];
    return id;
}

std::string RandomUuid() {
    return RandomHexId(8) + "-" + RandomHexId(4) + "-" + RandomHexId(4) + "-" + RandomHexId(4) + "-" +
           RandomHexId(12);
}

}  // namespace sdks
