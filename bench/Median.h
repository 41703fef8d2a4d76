#pragma once

// The median of the benchmarks' samples: the middle one, or the mean of the
// two middle ones of an even count.
#include <algorithm>
#include <vector>

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
