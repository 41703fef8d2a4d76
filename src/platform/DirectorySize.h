#pragma once

#include <QStringList>
#include <atomic>
#include <cstdint>

// The space that files and folders take on disk.
namespace DirectorySize {

// The space on disk (st_blocks x 512) of the items at the paths and of every
// entry below them, at every level: files, folders, links and other entries
// alike. Links are never followed, neither the items given nor any entry
// below them; an item reached twice (hard links, a folder given twice, one
// given inside another) counts once, by its device and inode. A path where
// nothing is adds nothing; a folder that cannot be read adds its own space but
// nothing of what it holds. Folders are walked by several worker threads; the
// call returns when the walk is done. Once *cancelled is true the walk stops
// early and returns what it has counted so far.
uint64_t PhysicalTotalSize(const QStringList& paths, const std::atomic<bool>* cancelled = nullptr);

} // namespace DirectorySize
