/*
 * Keeps one cached Domain per preference file for the whole run, keyed by folder and lower-cased
 * file name, and checks it against the disk each time it is reached. Every public call goes
 * through DomainAt, which makes the Domain on first use and then calls Refresh. Refresh compares
 * the file's stat stamp with the stored one and reads the file again when they differ, or when the
 * last read came too soon after the file's change to trust. Changes gather in pending and removed
 * until Synchronize or the exit handler calls Write, which merges them into the contents and
 * writes the file atomically. Files kept aside during a write are queued in mUntold and reported
 * by TellKeptAside only after the write returns.
 */
#include "platform/cf/PreferenceDomains.h"

#include "platform/DebugLog.h"
#include "platform/cf/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <utility>

namespace {
// A file changed less than this long before it was read may change again
// without its size or time showing it (file systems keep times in ticks).
constexpr int64_t kTrustAfterNanoseconds = 1000000000;

// Wall-clock time, the same clock that file modification times use, so Refresh can compare the
// two.
int64_t NowNanoseconds() {
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

PreferenceDomains::KeptAsideNotice& KeptAsideNoticeSlot() {
    // Never destroyed: the changes written at exit may still tell it.
    static PreferenceDomains::KeptAsideNotice* const notice = new PreferenceDomains::KeptAsideNotice;
    return *notice;
}

} // namespace

void PreferenceDomains::SetKeptAsideNotice(KeptAsideNotice notice) {
    KeptAsideNoticeSlot() = std::move(notice);
}

PreferenceDomains& PreferenceDomains::Instance() {
    // Never destroyed, so no order of static destruction can reach it.
    static PreferenceDomains* const domains = [] {
        auto* made = new PreferenceDomains;
        // The handler is registered once, when the instance is first made. It reaches the instance
        // again through Instance(), whose static pointer is set by the time exit handlers run.
        std::atexit([] { Instance().SynchronizePending(); });
        return made;
    }();
    return *domains;
}

void PreferenceDomains::SynchronizePending() {
    // Addresses are collected before any write. A write can tell a listener that sets values in
    // other domains, which adds entries to mDomains while a loop over it would still be running.
    QList<Address> waiting;
    for (const std::shared_ptr<Domain>& domain : std::as_const(mDomains))
        if (domain->pending.Count() > 0 || !domain->removed.isEmpty())
            waiting.append(domain->address);
    for (const Address& address : std::as_const(waiting))
        Synchronize(address);
}

PreferenceDomains::Stamp PreferenceDomains::StampOf(const QString& path) {
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The modification time is folded into one nanosecond count; for example, 5 s and 300 ns
    // become 5000000300.
    return {true,         S_ISREG(info.st_mode),
            info.st_dev,  info.st_ino,
            info.st_size, int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

QString PreferenceDomains::Resolve(const Address& address) {
    const QString exact = address.folder + QLatin1Char('/') + address.fileName;
    // When neither the exact name nor another-case match exists, the exact path is returned, so a
    // new file gets the name asked for. Hidden files are listed because names such as
    // .GlobalPreferences.plist start with a dot.
    if (QFileInfo::exists(exact))
        return exact;
    // Mac file systems ignore letter case: an existing file of another case is the domain's file.
    const QStringList names = QDir(address.folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(address.fileName, Qt::CaseInsensitive) == 0)
            return address.folder + QLatin1Char('/') + name;
    return exact;
}

PreferenceDomains::Domain& PreferenceDomains::DomainAt(const Address& address) {
    // Only the file name is lower-cased, so Com.Example.plist and com.example.plist in one folder
    // share a Domain.
    const QString id = address.folder + QLatin1Char('/') + address.fileName.toLower();
    // Domains are held through shared_ptr, so a Domain reference stays valid while mDomains grows.
    std::shared_ptr<Domain>& domain = mDomains[id];
    if (!domain) {
        domain = std::make_shared<Domain>();
        domain->address = address;
        domain->path = Resolve(address);
        domain->recent = true; // never read yet
    }
    // Every access costs at least one stat of the file.
    Refresh(*domain);
    return *domain;
}

void PreferenceDomains::Refresh(Domain& domain) {
    Stamp stamp = StampOf(domain.path);
    if (!stamp.exists) {
        // A file that vanished, or was never there, is looked for again in case one of another
        // letter case has appeared.
        domain.path = Resolve(domain.address);
        stamp = StampOf(domain.path);
    }
    if (stamp == domain.stamp && !domain.recent)
        return;

    // Taken before the read, so recent is judged against the moment reading started.
    const int64_t readAt = NowNanoseconds();
    // Everything is reset first, so a missing or failed file leaves an empty XML dictionary with
    // only the flag set below.
    domain.contents = NewCFMutableDictionaryMBS();
    domain.format = PropertyList::Format::XML;
    domain.unreadable = false;
    domain.keptAside = false;
    domain.inaccessible = false;
    if (stamp.exists) {
        PropertyList::FileState state = PropertyList::FileState::Read;
        PropertyList::Format format = PropertyList::Format::XML;
        const CFObjectMBS root = PropertyList::ReadFile(domain.path, &format, &state);
        if (state == PropertyList::FileState::Inaccessible) {
            // The contents stay empty, and Write later refuses to replace this file.
            domain.inaccessible = true;
        } else if (root.IsDictionary()) {
            domain.contents = root;
            domain.format = format;
        } else {
            // Not a property list dictionary; an empty or vanished file is just empty.
            domain.unreadable = !root.IsNone() || state == PropertyList::FileState::Malformed;
        }
    }
    // The stamp from before the read: a change made while reading shows next time.
    domain.stamp = stamp;
    // For example, a file changed 0.4 s before readAt stays recent and is read again on the next
    // access. One changed 2 s before is trusted until its stamp changes.
    domain.recent = stamp.exists && stamp.modified > readAt - kTrustAfterNanoseconds;
}

CFObjectMBS PreferenceDomains::CopyValue(const Address& address, const QByteArray& key) {
    const Domain& domain = DomainAt(address);
    // removed is checked first, so a removed key reads as absent whatever the file holds.
    if (domain.removed.contains(key))
        return {};
    const CFObjectMBS pending = domain.pending.Value(key);
    return pending.IsNone() ? domain.contents.Value(key) : pending;
}

void PreferenceDomains::SetValue(const Address& address, const QByteArray& key, const CFObjectMBS& value) {
    Domain& domain = DomainAt(address);
    domain.pending.SetValue(key, value);
    // A later real value takes the key back out of removed.
    if (value.IsNone())
        domain.removed.insert(key);
    else
        domain.removed.remove(key);
}

bool PreferenceDomains::Synchronize(const Address& address, QString* failure) {
    Domain& domain = DomainAt(address);
    // With nothing pending this returns true, even for an unreadable or inaccessible file.
    if (domain.pending.Count() == 0 && domain.removed.isEmpty())
        return true;
    const bool written = Write(domain, failure);
    // This is called after Write returns, even when it failed, so a file kept aside before a
    // failed write is still told.
    TellKeptAside();
    return written;
}

bool PreferenceDomains::ReplaceUnreadable(const Address& address) {
    Domain& domain = DomainAt(address);
    // A readable domain returns true without writing. An unreadable one is written with its
    // pending changes over empty contents, after the old file is kept aside.
    const bool readable = !domain.unreadable || Write(domain, nullptr);
    TellKeptAside();
    return readable;
}

void PreferenceDomains::TellKeptAside() {
    // Taken first: whoever listens may write preferences in turn.
    const QList<KeptAside> untold = std::exchange(mUntold, {});
    // When no notice is set, the queued files are dropped, not kept for later.
    if (const KeptAsideNotice notice = KeptAsideNoticeSlot())
        for (const KeptAside& kept : untold)
            notice(kept.file, kept.keptAs);
}

bool PreferenceDomains::Write(Domain& domain, QString* failure) {
    // A FIFO, socket, device or folder in the file's place is never kept aside nor replaced.
    if (domain.stamp.exists && !domain.stamp.regular) {
        const QString reason =
            QStringLiteral("Preference file %1 is not a regular file; the changes were not written.")
                .arg(domain.path);
        if (failure)
            *failure = reason;
        else
            System::DebugLog(reason);
        return false;
    }
    if (domain.inaccessible)
        return false; // what cannot be read is never replaced
    // A file that cannot be read is kept as it was; whoever listens is told
    // so once the write has ended.
    if (domain.unreadable && domain.stamp.exists && !domain.keptAside) {
        const QString kept = AtomicFile::KeepAside(domain.path);
        // When keeping the file aside fails, nothing is written and keptAside stays false, so the
        // next write tries again.
        if (kept.isEmpty())
            return false;
        domain.keptAside = true;
        System::DebugLog(
            QStringLiteral("Kept the unreadable preference file %1 as %2").arg(domain.path, kept));
        mUntold.append({domain.path, kept});
    }
    CFObjectMBS merged = domain.contents;
    for (const QByteArray& key : std::as_const(domain.removed))
        merged.SetValue(key, CFObjectMBS());
    for (int i = 0; i < domain.pending.Count(); ++i)
        merged.SetValue(domain.pending.KeyBytes(i), domain.pending.Value(i));

    // An unreadable file is rewritten even when merging changed nothing, so the file kept aside is
    // replaced.
    const bool changed = merged != domain.contents || domain.unreadable;
    // A missing file is made only when it would hold a key. For example, setting and then removing
    // a key in a domain without a file writes nothing, yet still clears the pending state below.
    if (changed && (domain.stamp.exists || merged.Count() > 0)) {
        PropertyList::Format format = domain.format;
        QByteArray bytes = PropertyList::Write(merged, format);
        // A binary write fails for text that is not UTF-8. That domain falls back to XML and stays
        // XML, because its format is stored below.
        if (bytes.isEmpty() && format == PropertyList::Format::Binary) {
            format = PropertyList::Format::XML;
            bytes = PropertyList::Write(merged, format);
            System::DebugLog(
                QStringLiteral("Preference file %1 holds text that is not UTF-8; it is written as XML.")
                    .arg(domain.path));
        }
        if (bytes.isEmpty())
            return false;
        // base must already exist; only folder and the folders between it and base are made.
        if (!QFileInfo(domain.address.base).isDir() || !QDir().mkpath(domain.address.folder))
            return false;
        if (!AtomicFile::Write(domain.path, bytes))
            return false;
        domain.format = format;
        // The fresh stamp keeps the next Refresh from reading back what was just written.
        domain.stamp = StampOf(domain.path);
        domain.recent = false;
    }
    // This is also reached when nothing needed writing. Pending state is cleared only on this
    // path, so every early return above leaves the changes to be tried again.
    domain.contents = merged;
    domain.unreadable = domain.keptAside = false;
    domain.pending = NewCFMutableDictionaryMBS();
    domain.removed.clear();
    return true;
}
