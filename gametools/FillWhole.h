#pragma once

#include <utility>

namespace Client::Tools {

// Fills a fresh value and hands it over only when the whole conversion succeeded, so a refused document
// leaves the target as it was.
template <class T, class Fill>
void FillWhole(T& target, Fill fill) {
    T fresh;
    fill(fresh);
    using std::swap;
    swap(target, fresh);
}

}  // namespace Client::Tools
