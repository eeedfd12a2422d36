/*
 * Tests a single remote value against a threshold, a half-open range or a count of separated
 * pieces. The type of the bound picks the reading: the std::int32_t overloads compare a 64-bit
 * integer, the float ones a double. The four splitting checks hand on to one another and end in
 * the last function, which does the counting.
 */
#include "platform/remoteconfig/RemoteValueValidators.h"

#include <algorithm>
#include <string>

namespace Orvanta::RemoteConfig {

bool RemoteValueValidators::IsGreaterOrEqualThen(const IRemoteNativeWrapper& value, std::int32_t checkValue) {
    // The bound is widened to 64 bits, not the value narrowed: a remote 3,000,000,000 compares as
    // itself.
    return value.GetRemoteLong() >= checkValue;
}

bool RemoteValueValidators::IsGreaterOrEqualThen(const IRemoteNativeWrapper& value, float checkValue) {
    return value.GetRemoteDouble() >= checkValue;
}

bool RemoteValueValidators::IsGreaterThen(const IRemoteNativeWrapper& value, std::int32_t checkValue) {
    return value.GetRemoteLong() > checkValue;
}

bool RemoteValueValidators::IsGreaterThen(const IRemoteNativeWrapper& value, float checkValue) {
    return value.GetRemoteDouble() > checkValue;
}

bool RemoteValueValidators::IsRange(const IRemoteNativeWrapper& value, std::int32_t from, std::int32_t to) {
    const std::int64_t remote = value.GetRemoteLong();
    // With from 1 and to 5, the values 1 to 4 pass and 5 fails. When from is equal to or above to,
    // nothing passes.
    return from <= remote && remote < to;
}

bool RemoteValueValidators::IsRange(const IRemoteNativeWrapper& value, float from, float to) {
    const double remote = value.GetRemoteDouble();
    // A NaN fails both comparisons and so lies in no range.
    return from <= remote && remote < to;
}

bool RemoteValueValidators::IsSplitedBy(const IRemoteNativeWrapper& value, char split) {
    return IsSplitedByWithMinCount(value, 2, split);
}

bool RemoteValueValidators::IsSplitedBy(const IRemoteNativeWrapper& value,
                                        std::initializer_list<char> split) {
    return IsSplitedByWithMinCount(value, 2, split);
}

bool RemoteValueValidators::IsSplitedByWithMinCount(const IRemoteNativeWrapper& value, std::int32_t minCount,
                                                    char split) {
    // The braces select the list overload; passing the bare char would make this function call
    // itself without end.
    return IsSplitedByWithMinCount(value, minCount, {split});
}

bool RemoteValueValidators::IsSplitedByWithMinCount(const IRemoteNativeWrapper& value, std::int32_t minCount,
                                                    std::initializer_list<char> split) {
    const std::string text = value.GetRemoteString();
    const auto separators = std::count_if(text.begin(), text.end(), [&](char c) {
        return std::find(split.begin(), split.end(), c) != split.end();
    });
    // One piece more than there are separators: "a,b;c" split by ',' and ';' has two separators
    // and three pieces, and "a,,b" also has three. An empty text still counts as one piece.
    return separators + 1 >= minCount;
}

}  // namespace Orvanta::RemoteConfig
