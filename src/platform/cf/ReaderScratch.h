#pragma once

#include <cstddef>
#include <vector>

// Lists a property-list reader fills while it reads are kept, emptied, for
// the next read on the same thread: memory got from the system and given back
// on every read costs more than the read itself, each page being cleared
// again. A list grown beyond this size is given back.
namespace ReaderScratch {

constexpr size_t kKeptBytes = size_t(1) << 20;

// Empties list for the next read.
template <typename T> void Empty(std::vector<T>& list) {
    list.clear();
    if (list.capacity() * sizeof(T) > kKeptBytes)
        std::vector<T>().swap(list);
}

} // namespace ReaderScratch
