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

// Set when this thread's kept lists of the kind are destroyed: at the end of
// the thread, and for the main thread in exit(), before the handlers
// registered with atexit run (the preference writer's among them). A plain
// value without a destructor, it can be read until the thread is gone.
template <typename Lists> thread_local bool tGone = false;

template <typename Lists> struct Keeper {
    Lists lists;
    ~Keeper() { tGone<Lists> = true; }
};

// The lists this thread keeps between reads, or own once they are destroyed.
template <typename Lists> Lists& Kept(Lists& own) {
    if (tGone<Lists>)
        return own;
    thread_local Keeper<Lists> keeper;
    return keeper.lists;
}

} // namespace ReaderScratch
