#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvanta::Core::Tools::Extensions {

// Swaps two entries of a list: reads the one at index2, then the one at index1, and writes each to the other
// place. An index outside the list throws the list's std::out_of_range.
template <class L>
void SwapElements(L& list, std::int32_t index1, std::int32_t index2) {
    auto second = list.at(static_cast<std::size_t>(index2));
    auto first = list.at(static_cast<std::size_t>(index1));
    list.at(static_cast<std::size_t>(index1)) = std::move(second);
    list.at(static_cast<std::size_t>(index2)) = std::move(first);
}

}  // namespace Orvanta::Core::Tools::Extensions
