/*
 * Measures the words of a phrase in UTF-16 units and tries each break between them for the
 * shortest longer line.
 */
#include "tutorials/states/PhraseSplit.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/text/Utf.h"

namespace Client::GameLifecycle::Tutorials {

int BalancedSplitLength(const std::string& solution) {
    const std::u16string text = engine::ToUtf16(solution);
    std::vector<int> parts;
    int length = 0;
    for (char16_t c : text) {
        if (c == u' ') {
            if (length > 0)
                parts.push_back(length);
            length = 0;
            continue;
        }
        ++length;
    }
    if (length > 0)
        parts.push_back(length);
    if (parts.size() < 2)
        return static_cast<int>(text.size());
    // A line of parts i..j is their lengths plus one blank between each two.
    int total = -1;
    for (int part : parts)
        total += part + 1;
    int best = std::numeric_limits<int>::max();
    int first = -1;
    for (size_t k = 0; k + 1 < parts.size(); ++k) {
        first += parts[k] + 1;
        // The blank at the break belongs to neither line. SAND TEA LOW has total 12: breaking
        // after SAND gives 4 and 7, after TEA 8 and 3, so the result is 7.
        const int second = total - first - 1;
        best = std::min(best, std::max(first, second));
    }
    return best;
}

}  // namespace Client::GameLifecycle::Tutorials
