#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"
#include "platform/cf/CFBundleMBS.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Helpers around files and folders: finding, naming, replacing and sizing them.
namespace FolderItemExtension {

// The text for an error code of a file operation (FolderItem::LastErrorCode):
// a title, two line ends and an explanation; a code not in the table gives a
// single line with the code. Never empty.
QString RetrieveFolderItemErrMsg(int32_t code);

// Steps from base through each name in turn. The result need not exist, but
// its parent must; none when base is none, a step cannot be formed or the
// parent is missing.
FolderItem GetSubFolderItem(const FolderItem& base, const QStringList& names);
template <typename... Names>
FolderItem GetSubFolderItem(const FolderItem& base, const QString& first, const Names&... rest) {
    return GetSubFolderItem(base, QStringList{first, rest...});
}

// A support file of the program. With userData, inside the user's
// application-support folder of the program. Otherwise the first candidate
// folder that holds the item: the bundle's Contents/Resources, a Resources
// folder beside the bundle, the folder that holds the bundle. When none holds
// it, what the last candidate tried gave (an item that does not exist, or
// none): callers test Exists.
FolderItem GetLocalSupportFile(bool userData, const QStringList& parts);
template <typename... Names>
FolderItem GetLocalSupportFile(bool userData, const QString& first, const Names&... rest) {
    return GetLocalSupportFile(userData, QStringList{first, rest...});
}

// A support file that runs as root, taken only from the bundle's own
// Contents/Resources: never from the places beside the bundle that
// GetLocalSupportFile falls back to, where anyone who can write to the folder
// holding the program (a Downloads folder) could put one. None when the
// program has no bundle or the file is not there.
FolderItem GetBundleSupportFile(const QStringList& parts);

// A framework bundle of that name, searched as GetLocalSupportFile searches,
// with Frameworks in place of Resources.
FolderItem GetFramework(const QString& name);

// The name without its last "."-separated piece ("archive.tar.gz" gives
// "archive.tar"); a name without "." or whose only "." leads stays as it is.
QString FileNameWithoutExtension(const QString& name);
// The name without its extension, cut so that with extension appended (which
// includes its own ".") it has at most 255 characters.
QString FileNameWithNewExtension(const QString& name, const QString& extension);

// The item's POSIX path; empty for none. With abbreviateHome, a path inside
// the user's home folder begins with "~" instead of the home folder's path.
QString UnixPathXPN(const FolderItem& item, bool abbreviateHome = false);

// The bundle at the item; nil when the item is none or not a folder.
CFBundleMBSRef BundleXPN(const FolderItem& item);

// Asks the user for a folder with the framework's folder chooser; none when
// the user cancels.
FolderItem SelectFolderXPN(const QString& title, const QString& prompt, const QString& filter,
                           const FolderItem& initialFolder = FolderItem());

// The item's icon, size by size pixels: for a bundle (an application) the
// picture of its own icon file (CFBundleIconFile of its Info.plist, in
// Contents/Resources) that suits the size best, scaled to it; otherwise, or
// when that file gives no picture, the icon the file manager shows. Nil when
// the item does not exist. flag has no effect.
PictureRef IconXPN(const FolderItem& item, int32_t size, bool flag = false);

// A free name "XPNTemp-" + 20 random characters of a-z and 0-9 (+ extension,
// which includes its "."), in the temporary folder. With create, the file is
// made, empty and readable only by the user; a name already taken, link or
// file, is never reused. None when the temporary folder is missing or the file
// cannot be made.
FolderItem GetTempFolderItemXPN(bool create, const QString& extension = QString());

// Puts tempFile in the place of destination, keeping the former destination's
// permission bits, group and owner. The former destination is kept aside until
// the new content is in place, and put back when the copy fails. On success
// the temporary file is gone and destination is a fresh reference. Failures
// are shown in a message box unless silent.
bool ApplyTempFile(const FolderItem& tempFile, FolderItem& destination, bool silent);

// Writes text (as UTF-8, nothing added) to destination by way of a new
// temporary file and ApplyTempFile.
bool SaveInfoToFile(const FolderItem& destination, const QString& text);

// A size as text: "--" for -1; unit 0 chooses bytes, KB, MB, GB or TB by the
// size (base 1000); units 1 to 9 fix bytes, KB, KiB, MB, MiB, GB, GiB, TB,
// TiB; any other unit gives empty text. The sign of a negative size is dropped.
QString FormatFileSize(double size, int32_t unit);

} // namespace FolderItemExtension
