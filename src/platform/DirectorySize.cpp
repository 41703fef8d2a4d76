#include "platform/DirectorySize.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace DirectorySize {
namespace {

constexpr uint64_t kBlockBytes = 512;
constexpr unsigned kMostWorkers = 8;

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

struct FileIdHash {
    size_t operator()(const FileId& id) const noexcept {
        return std::hash<uint64_t>()((uint64_t(id.inode) * 0x9E3779B97F4A7C15ull) ^ uint64_t(id.device));
    }
};

// The (device, inode) pairs counted so far, in shards so that the workers
// seldom wait for each other.
class CountedItems {
public:
    // True the first time the item is offered.
    bool Insert(const FileId& id) {
        Shard& shard = mShards[FileIdHash()(id) % mShards.size()];
        const std::lock_guard lock(shard.mutex);
        return shard.ids.insert(id).second;
    }

private:
    struct Shard {
        std::mutex mutex;
        std::unordered_set<FileId, FileIdHash> ids;
    };
    std::array<Shard, 64> mShards;
};

std::string Join(const std::string& folder, const char* name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path += name;
}

// One measurement: a stack of folders still to read, shared by the workers.
class Walk {
public:
    Walk(const QStringList& paths, const std::atomic<bool>* cancelled)
        : mCancelled(cancelled), mCheckEveryItem(paths.size() > 1) {
        for (const QString& path : paths) {
            const QByteArray native = QFile::encodeName(path);
            struct stat st;
            if (!native.isEmpty() && ::lstat(native.constData(), &st) == 0)
                mTotal += Count(st, native.toStdString(), nullptr, mFolders);
        }
    }

    uint64_t Run() {
        // A chain of single folders is read here; workers start once there
        // is more than one folder to read.
        while (mFolders.size() == 1 && !Cancelled()) {
            const std::string folder = std::move(mFolders.back());
            mFolders.pop_back();
            mTotal += ReadFolder(folder, mFolders);
        }
        if (mFolders.empty() || Cancelled())
            return mTotal;
        const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
        std::vector<std::thread> threads;
        for (unsigned i = 1; i < workers; ++i)
            threads.emplace_back(&Walk::Work, this);
        Work();
        for (std::thread& thread : threads)
            thread.join();
        return mTotal;
    }

private:
    bool Cancelled() const { return mCancelled && mCancelled->load(std::memory_order_relaxed); }

    // The space of one item found by lstat (the entry name of folder, or
    // folder itself without a name), 0 when it was counted before; a folder
    // met for the first time goes on the list to read.
    uint64_t Count(const struct stat& st, const std::string& folder, const char* name,
                   std::vector<std::string>& folders) {
        const bool isFolder = S_ISDIR(st.st_mode);
        // A file with one link is reached only through its one folder, and
        // every folder is read once.
        if ((isFolder || st.st_nlink > 1 || mCheckEveryItem) && !mCounted.Insert({st.st_dev, st.st_ino}))
            return 0;
        if (isFolder)
            folders.push_back(name ? Join(folder, name) : folder);
        return uint64_t(st.st_blocks) * kBlockBytes;
    }

    // The space of the entries of one folder; the folders among them go on
    // the list. A folder that cannot be opened adds nothing.
    uint64_t ReadFolder(const std::string& path, std::vector<std::string>& folders) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return 0;
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return 0;
        }
        uint64_t total = 0;
        while (const dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            struct stat st;
            if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                total += Count(st, path, name, folders);
        }
        ::closedir(dir);
        return total;
    }

    // A worker: takes the newest folder from the list until the list is
    // empty and no worker is reading one (whose subfolders could follow).
    void Work() {
        uint64_t total = 0;
        std::vector<std::string> found;
        std::unique_lock lock(mMutex);
        for (;;) {
            mChanged.wait(lock, [this] { return !mFolders.empty() || mReading == 0; });
            if (mFolders.empty())
                break;
            const std::string folder = std::move(mFolders.back());
            mFolders.pop_back();
            ++mReading;
            lock.unlock();
            if (!Cancelled())
                total += ReadFolder(folder, found);
            lock.lock();
            --mReading;
            for (std::string& path : found)
                mFolders.push_back(std::move(path));
            if (mFolders.empty() ? mReading == 0 : found.size() > 1)
                mChanged.notify_all();
            else if (!found.empty())
                mChanged.notify_one();
            found.clear();
        }
        mTotal += total;
    }

    const std::atomic<bool>* mCancelled;
    const bool mCheckEveryItem;
    CountedItems mCounted;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::string> mFolders;
    int mReading = 0;
    uint64_t mTotal = 0; // added to under mMutex once the workers run
};

} // namespace

uint64_t PhysicalTotalSize(const QStringList& paths, const std::atomic<bool>* cancelled) {
    return Walk(paths, cancelled).Run();
}

} // namespace DirectorySize
