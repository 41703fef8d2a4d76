#pragma once

#include "platform/cf/CFObjectMBS.h"
#include "platform/cf/PropertyList.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <sys/types.h>

// The preference domains of the run: each file's parsed contents and the
// changes not yet written, shared by every CFPreferencesMBS object. The one
// instance is never destroyed: what is pending when the program ends normally
// (return from main or exit) is written by a handler registered with
// std::atexit when the instance is made. Nothing the writer uses may be an
// object with a destructor of static or thread storage: it may be gone by
// then (exit() destroys the thread's objects before it runs the handlers).
class PreferenceDomains {
public:
    // Where a domain's file lives: the folder, the file name as asked for, and
    // the folder that must already exist before missing folders are made.
    struct Address {
        QString base;
        QString folder;
        QString fileName;
    };

    static PreferenceDomains& Instance();

    // Told when a file that cannot be read has been kept aside: the file and
    // the name it is kept as. It is told once the write that kept it aside has
    // ended (the new file is written by then, unless that write failed), never
    // inside it, so it may run an event loop and write preferences itself.
    using KeptAsideNotice = std::function<void(const QString& file, const QString& keptAs)>;
    static void SetKeptAsideNotice(KeptAsideNotice notice);

    // Writes every domain that has changes pending (the end of the run).
    void SynchronizePending();

    CFObjectMBS CopyValue(const Address& address, const QByteArray& key);
    void SetValue(const Address& address, const QByteArray& key, const CFObjectMBS& value);
    // False when the changes could not be written; the reason, when there
    // is one, goes to failure when given, else to the debug log.
    bool Synchronize(const Address& address, QString* failure = nullptr);
    // Writes the domain at once when its file cannot be read (the file is
    // kept aside first); true when the file is readable now.
    bool ReplaceUnreadable(const Address& address);

private:
    // What identifies one version of a file on disk.
    struct Stamp {
        bool exists = false;
        bool regular = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        int64_t modified = 0; // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    struct Domain {
        Address address;
        QString path; // the file in use
        Stamp stamp;
        // Read when the file was too new to trust its stamp: a change in the
        // same clock tick may keep size and time. Read again next time.
        bool recent = false;
        CFObjectMBS contents = NewCFMutableDictionaryMBS();
        PropertyList::Format format = PropertyList::Format::XML;
        bool unreadable = false;   // the file is not a property list dictionary
        bool keptAside = false;    // ... and a copy of it is kept under another name
        bool inaccessible = false; // the file cannot be opened (a folder, no permission)
        CFObjectMBS pending = NewCFMutableDictionaryMBS();
        QSet<QByteArray> removed;
    };

    // A file kept aside, not yet told to whoever listens.
    struct KeptAside {
        QString file;
        QString keptAs;
    };

    PreferenceDomains() = default;
    Domain& DomainAt(const Address& address);
    void Refresh(Domain& domain);
    bool Write(Domain& domain, QString* failure);
    void TellKeptAside();
    static Stamp StampOf(const QString& path);
    static QString Resolve(const Address& address);

    QHash<QString, std::shared_ptr<Domain>> mDomains;
    QList<KeptAside> mUntold;
};
