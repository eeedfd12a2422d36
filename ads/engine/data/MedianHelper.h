#pragma once

#include <algorithm>
#include <vector>

namespace Orvanta::AdsEngine {

struct MedianHelper {
    // 0 for an empty list; the mean of the two middle values for an even count.
    static double Median(std::vector<double> values) {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }
};

}  // namespace Orvanta::AdsEngine
