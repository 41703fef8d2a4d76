#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QString>
#include <cstdint>
#include <memory>

class SmartFolderItemXPN;
using SmartFolderItemXPNRef = std::shared_ptr<SmartFolderItemXPN>;

// A file or folder remembered in several forms at once (the file layer's
// locator data, its absolute path, URL and shell path), so that it can be
// found again after it has moved or its path has changed. It writes itself as
// a small XML text and is made again from that text, from a bare path text or
// from a file.
class SmartFolderItemXPN {
public:
    // From the XML form, or from a bare locator text (a path in any form);
    // nil for empty text.
    static SmartFolderItemXPNRef Create(const QString& text);
    // From an item; nil when it is none or does not exist.
    static SmartFolderItemXPNRef Create(const FolderItem& item);

    // The XML form: a "root" element holding the forms above, URL-encoded.
    QString GetXML();
    // The item, found afresh unless the one last found still exists; none, or
    // an item that does not exist, when no form leads to an existing item.
    FolderItem GetFile();
    // Binds the reference to an existing item and rewrites every form;
    // nothing changes for none or an item that does not exist.
    void UpdateFromFile(const FolderItem& item);
    QString GetFileDisplayName();
    PictureRef GetFileIcon(int32_t size, const PictureRef& defaultIcon);
    SmartFolderItemXPNRef DuplicateMe() const;
    bool GetFileExists();
    QString GetFileKind();

    QString LocateRelativeData;
    QString LocateAbsolutePath;
    QString LocateURLPath;
    QString LocateShellPath;
    QString LocateUnknownData;
    QString BackupFileName;

private:
    FolderItem LastFile;
};
