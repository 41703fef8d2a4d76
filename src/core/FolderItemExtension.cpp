#include "core/FolderItemExtension.h"

#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "framework/Dialogs.h"
#include "framework/SpecialFolder.h"
#include "platform/AppVersion.h"
#include "platform/ApplicationBundles.h"
#include "platform/DebugLog.h"
#include "platform/Format.h"
#include "platform/IconFamily.h"
#include "platform/PosixIO.h"
#include "platform/ProgramBundle.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace FolderItemExtension {

namespace {

struct FileText {
    int32_t code;
    const char* title;
    const char* explanation;
};

const FileText kFileTexts[] = {
    {-5000, "Access denied (-5000).",
     "The current user does not have the applicable permissions to the file."},
    {-33, "Directory is full (Code -33).", "The destination directory was full."},
    {-34, "No space left on disk (Code -34).", "The destination disk was full."},
    {100, "DestDoesNotExistError (Code 100).", "Destination does not exist. CopyFileTo or MoveFileTo."},
    {101, "FileNotFound (Code 101).", "The file was not found."},
    {102, "AccessDenied (Code 102).", "Access was denied."},
    {103, "NotEnoughMemory (Code 103).", "The system has run out of available memory."},
    {104, "FileInUse (Code 104).", "The file is in use."},
    {105, "InvalidName (Code 105).", "Invalid name specified."},
};

// An icon file larger than this is not read.
constexpr qint64 kMaxIconFileSize = 32 * 1024 * 1024;

const QString kApplicationDataFolder = QString::fromLatin1(AppVersion::BundleIdentifier);
const QString kTempPrefix = QStringLiteral("XPNTemp-");
const QString kAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
constexpr int kMaxNameLength = 255;

// The item found in the first of the bundle's candidate folders that holds
// it: Contents/<folder> in the bundle, <folder> beside the bundle, the folder
// that holds the bundle.
FolderItem searchBundle(const QString& folder, const QStringList& parts) {
    const FolderItem bundle(ProgramBundle::Folder());
    const FolderItem holder = bundle.Parent();
    const FolderItem candidates[] = {
        GetSubFolderItem(bundle, QStringLiteral("Contents"), folder),
        GetSubFolderItem(holder, folder),
        holder,
    };
    FolderItem result;
    for (const FolderItem& candidate : candidates) {
        if (result.Exists())
            break;
        if (candidate.Exists())
            result = GetSubFolderItem(candidate, parts);
    }
    return result;
}

// "XPNTemp-" and 20 characters drawn from the shared generator.
QString tempStem() {
    QString name = kTempPrefix;
    for (int i = 0; i < 20; ++i)
        name.append(kAlphabet.at(GlobalMethods::MasterRandom().InRange(0, 35)));
    return name;
}

// A temporary item with a fresh name. With fd, the file is created there and
// then (exclusively, mode 0600) and *fd is its open descriptor; a name that
// turns out to be taken is drawn again. Without fd, the name is only chosen.
// None when the temporary folder is missing or the file cannot be made.
FolderItem newTempItem(const QString& extension, int* fd) {
    const FolderItem folder = SpecialFolder::Temporary();
    if (!folder.Exists() || !folder.Directory()) {
        errno = ENOENT;
        return {};
    }
    for (;;) {
        const QString stem = tempStem();
        const FolderItem candidate =
            folder.Child(extension.isEmpty() ? stem : FileNameWithNewExtension(stem, extension));
        if (candidate.IsNull()) {
            errno = EINVAL;
            return {};
        }
        if (candidate.Exists())
            continue;
        if (!fd)
            return candidate;
        *fd = PosixIO::CreateExclusive(candidate.NativePath());
        if (*fd >= 0)
            return candidate;
        if (errno != EEXIST)
            return {};
    }
}

// The icon that a bundle's own icon file holds, drawn size by size pixels
// from the entry that suits that size best; a null picture when the item is no
// bundle or its icon file gives no readable PNG entry.
QImage bundleIcon(const FolderItem& item, int32_t size) {
    if (size <= 0 || !item.Directory())
        return {};
    const QString iconFile = ApplicationBundles::IconFile(item.NativePath());
    if (iconFile.isEmpty())
        return {};
    // Only a plain file is read: a pipe or a device could block or never end.
    QFile file(iconFile);
    if (!QFileInfo(iconFile).isFile() || file.size() > kMaxIconFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    const QImage best = ReadPicture(IconFamily::Read(file.readAll()).BestPng(size));
    if (best.isNull())
        return {};
    if (best.size() == QSize(size, size))
        return best.convertToFormat(QImage::Format_ARGB32);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const QImage scaled = best.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

// The generic application picture at size by size pixels; nil when the
// bundle's pictures cannot be loaded.
PictureRef genericApplicationIcon(int32_t size) {
    const PictureRef generic =
        size > 32 ? GlobalImages::picIconApplication64() : GlobalImages::picIconApplication32();
    if (!generic || size <= 0 || generic->size() == QSize(size, size))
        return generic;
    return std::make_shared<const Picture>(
        generic->scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void show(bool silent, const QString& text) {
    if (!silent)
        GlobalMethods::MsgBoxXPN(text, false, true);
}

// A debug-log line for a file operation that failed: what, the item's error
// code and its path.
void logFailure(const QString& what, const FolderItem& item) {
    System::DebugLog(
        QStringLiteral("%1: %2(%3)").arg(what, QString::number(item.LastErrorCode()), UnixPathXPN(item)));
}

QString failure(const QString& headline, int32_t code) {
    return headline + QStringLiteral("\n\n") + RetrieveFolderItemErrMsg(code) + QStringLiteral("\n\n");
}

} // namespace

QString RetrieveFolderItemErrMsg(int32_t code) {
    for (const FileText& text : kFileTexts)
        if (text.code == code)
            return QString::fromUtf8(text.title) + QStringLiteral("\n\n") +
                   QString::fromUtf8(text.explanation);
    return QStringLiteral("Unknown File System Error (Code %1).").arg(code);
}

FolderItem GetSubFolderItem(const FolderItem& base, const QStringList& names) {
    FolderItem item = base;
    for (const QString& name : names) {
        item = item.Child(name);
        if (item.IsNull())
            return {};
    }
    return item.Parent().Exists() ? item : FolderItem();
}

FolderItem GetLocalSupportFile(bool userData, const QStringList& parts) {
    if (userData)
        return GetSubFolderItem(GetSubFolderItem(SpecialFolder::ApplicationData(), kApplicationDataFolder),
                                parts);
    return searchBundle(QStringLiteral("Resources"), parts);
}

FolderItem GetBundleSupportFile(const QStringList& parts) {
    const FolderItem item =
        GetSubFolderItem(FolderItem(ProgramBundle::Folder()),
                         QStringList{QStringLiteral("Contents"), QStringLiteral("Resources")} + parts);
    return item.Exists() ? item : FolderItem();
}

FolderItem GetFramework(const QString& name) {
    return searchBundle(QStringLiteral("Frameworks"), {name});
}

QString FileNameWithoutExtension(const QString& name) {
    QStringList pieces = name.split(QLatin1Char('.'));
    if (pieces.size() == 1 || (pieces.size() == 2 && pieces.constFirst().isEmpty()))
        return name;
    pieces.removeLast();
    return pieces.join(QLatin1Char('.'));
}

QString FileNameWithNewExtension(const QString& name, const QString& extension) {
    return FileNameWithoutExtension(name).left(qMax(0, kMaxNameLength - extension.size())) + extension;
}

QString UnixPathXPN(const FolderItem& item, bool abbreviateHome) {
    const QString path = item.NativePath();
    if (!abbreviateHome || path.isEmpty())
        return path;
    const FolderItem home = SpecialFolder::UserHome();
    if (!home.Exists())
        return path;
    // The home folder's path must end at a path separator: "/Users/bob" does
    // not abbreviate "/Users/bobby".
    const QString homePath = home.NativePath();
    const bool inside = path.compare(homePath, Qt::CaseInsensitive) == 0 ||
                        path.startsWith(homePath + QLatin1Char('/'), Qt::CaseInsensitive);
    return inside ? QLatin1Char('~') + path.mid(homePath.size()) : path;
}

CFBundleMBSRef BundleXPN(const FolderItem& item) {
    return CFBundleMBS::Create(item.NativePath());
}

FolderItem SelectFolderXPN(const QString& title, const QString& prompt, const QString& filter,
                           const FolderItem& initialFolder) {
    const QString chosen = Dialogs::Current().SelectFolder(title, prompt, filter, initialFolder.NativePath());
    return chosen.isEmpty() ? FolderItem() : FolderItem(chosen);
}

PictureRef IconXPN(const FolderItem& item, int32_t size, bool) {
    if (!item.Exists())
        return nullptr;
    if (QImage fromBundle = bundleIcon(item, size); !fromBundle.isNull())
        return std::make_shared<const Picture>(std::move(fromBundle));
    // An application without an icon of its own shows as the generic application.
    if (item.Directory() && item.Name().endsWith(QStringLiteral(".app"), Qt::CaseInsensitive))
        return genericApplicationIcon(size);
    const QIcon icon = QFileIconProvider().icon(QFileInfo(item.NativePath()));
    QImage picture = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return nullptr;
    return std::make_shared<const Picture>(std::move(picture));
}

FolderItem GetTempFolderItemXPN(bool create, const QString& extension) {
    if (!create)
        return newTempItem(extension, nullptr);
    int fd = -1;
    const FolderItem item = newTempItem(extension, &fd);
    if (fd >= 0)
        ::close(fd);
    return item;
}

bool ApplyTempFile(const FolderItem& tempFile, FolderItem& destination, bool silent) {
    if (destination.IsNull()) {
        show(silent, QStringLiteral("The destination location could not be found."));
        return false;
    }
    if (tempFile.IsNull()) {
        show(silent, QStringLiteral("The source file could not be found."));
        return false;
    }

    // A former destination file is moved aside, not deleted, so that it can be
    // put back when the copy fails. A folder is deleted as it is: only an
    // empty one can be, and it holds nothing to put back.
    FolderItem target = destination;
    FolderItem aside;
    QString owner, group;
    int permissions = 0;
    if (target.Exists()) {
        owner = target.Owner();
        group = target.Group();
        permissions = target.Permissions();
        const QFileInfo info(target.NativePath());
        if (info.isDir() && !info.isSymLink()) {
            target.Delete();
        } else {
            do {
                aside = target.Parent().Child(QLatin1Char('.') + tempStem());
                target.MoveFileTo(aside);
            } while (target.LastErrorCode() == FolderItem::FileInUse && aside.Exists());
        }
        if (target.LastErrorCode() != 0) {
            show(silent, failure(QStringLiteral("Failed to delete pre-existing destination file."),
                                 target.LastErrorCode()) +
                             UnixPathXPN(target));
            return false;
        }
    }

    FolderItem source = tempFile;
    source.CopyFileTo(target);
    if (source.LastErrorCode() != 0) {
        if (!aside.IsNull()) {
            aside.MoveFileTo(target);
            if (aside.LastErrorCode() != 0)
                logFailure(QStringLiteral("Failed to restore former destination file"), aside);
        }
        show(silent, failure(QStringLiteral("Failed to copy temporary file to destination file."),
                             source.LastErrorCode()) +
                         QStringLiteral("From: ") + UnixPathXPN(source) + QStringLiteral("\nTo: ") +
                         UnixPathXPN(target));
        return false;
    }
    if (!aside.IsNull()) {
        aside.Delete();
        if (aside.LastErrorCode() != 0)
            logFailure(QStringLiteral("Failed to delete former destination file"), aside);
    }

    FolderItem fresh = target.Parent().Child(target.Name());
    source.Delete();
    if (source.LastErrorCode() != 0) {
        logFailure(QStringLiteral("Failed to delete temp file"), source);
        return false;
    }
    if (permissions != 0)
        fresh.SetPermissions(permissions);
    if (!group.isEmpty())
        fresh.SetGroup(group);
    if (!owner.isEmpty())
        fresh.SetOwner(owner);
    destination = fresh;
    return true;
}

bool SaveInfoToFile(const FolderItem& destination, const QString& text) {
    // The temporary file is made and written through one descriptor, so that
    // nothing can be put at its name in between.
    int fd = -1;
    FolderItem temp = newTempItem(QString(), &fd);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        const QByteArray bytes = text.toUtf8();
        if (!PosixIO::WriteAll(fd, bytes))
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
    }
    if (error != 0) {
        if (temp.Exists())
            temp.Delete();
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("There was en error writing to the destination file.\n\n"
                           "Error Number: %1\nError Message: %2")
                .arg(QString::number(error), QString::fromLocal8Bit(std::strerror(error))),
            false, true);
        return false;
    }
    FolderItem target = destination;
    return ApplyTempFile(temp, target, false);
}

QString FormatFileSize(double size, int32_t unit) {
    if (size == -1)
        return QStringLiteral("--");
    const double a = std::fabs(size);
    struct Scale {
        int divisions; // how many times the size is divided by the base
        double base;
        const char* suffix;
    };
    // Units 1 to 9, in order.
    static const Scale fixed[] = {
        {0, 1000, " bytes"}, {1, 1000, " KB"},  {1, 1024, " KiB"}, {2, 1000, " MB"},  {2, 1024, " MiB"},
        {3, 1000, " GB"},    {3, 1024, " GiB"}, {4, 1000, " TB"},  {4, 1024, " TiB"},
    };
    Scale scale;
    if (unit == 0) {
        int divisions = 0;
        for (double limit = 1000; divisions < 4 && a >= limit; limit *= 1000)
            ++divisions;
        scale = fixed[divisions * 2 - (divisions > 0 ? 1 : 0)];
    } else if (unit >= 1 && unit <= 9) {
        scale = fixed[unit - 1];
    } else {
        return {};
    }
    double value = a;
    for (int i = 0; i < scale.divisions; ++i)
        value /= scale.base;
    const QString pattern = scale.divisions >= 2 ? QStringLiteral("-###,###,###,###,###,###,###.0")
                                                 : QStringLiteral("-###,###,###,###,###,###,###");
    return Format(value, pattern) + QLatin1String(scale.suffix);
}

} // namespace FolderItemExtension
