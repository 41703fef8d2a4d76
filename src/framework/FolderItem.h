#pragma once

#include <QString>
#include <cstdint>

// The framework's FolderItem: a location in the file system that may or may
// not exist on disk, plus the error code of the last operation made on it.
//
// A FolderItem is a small value. Copies name the same location but each keeps
// its own LastErrorCode, so read the code of the object the operation was
// called on, right after the call. A default-made FolderItem is none, the
// absent reference: test it with IsNull() or in a Boolean context. Every query
// on none answers "nothing" (Exists false, empty texts) and every operation on
// it fails with FileNotFound.
//
// Paths are absolute POSIX paths, cleaned ("." and ".." resolved, no trailing
// "/"). Links are never followed by Exists, Delete, MoveFileTo or the setters:
// a link is the item itself. Directory and CopyFileTo look through a link.
//
// LastErrorCode is 0 after a successful operation; otherwise it is one of the
// framework's file codes, mapped from the system's errno once, here:
//   missing destination folder (copy, move)  100 DestDoesNotExistError
//   ENOENT, ENOTDIR                          101 FileNotFound
//   EACCES, EROFS, ELOOP (a link refused)    102 AccessDenied
//   ENOMEM                                   103 NotEnoughMemory
//   EBUSY, ETXTBSY, EEXIST, ENOTEMPTY        104 FileInUse (the name is taken
//                                                or the folder is not empty)
//   ENAMETOOLONG, EINVAL, EILSEQ             105 InvalidName
//   EMLINK                                   -33 dirFulErr
//   ENOSPC, EDQUOT                           -34 dskFulErr
//   EPERM                                  -5000 afpAccessDenied
//   any other errno e                         -e
class FolderItem {
public:
    enum ErrorCode : int32_t {
        NoError = 0,
        DestDoesNotExistError = 100,
        FileNotFound = 101,
        AccessDenied = 102,
        NotEnoughMemory = 103,
        FileInUse = 104,
        InvalidName = 105,
        DirectoryFull = -33,
        DiskFull = -34,
        PermissionDenied = -5000,
    };

    // None.
    FolderItem() = default;
    // The item at an absolute POSIX path; empty or relative text gives none.
    explicit FolderItem(const QString& posixPath);

    // The framework's lookups of an item from a path text: the POSIX form of
    // AbsolutePath, a "file:" URL, and the backslash-escaped ShellPath form.
    // Each gives an item that may not exist, or none for text of another form.
    static FolderItem FromAbsolutePath(const QString& path);
    static FolderItem FromURLPath(const QString& url);
    static FolderItem FromShellPath(const QString& shellPath);

    // The file layer's locator data for this item, and the item found again
    // from such data (none for data of another form). An item inside the
    // user's home folder is located relative to the home folder ("~/..."),
    // so that it is found again when the home folder has moved; any other
    // item by its absolute path.
    QString GetSaveInfo() const;
    static FolderItem GetRelative(const QString& saveInfo);

    bool IsNull() const { return mPath.isEmpty(); }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const FolderItem& other) const { return mPath == other.mPath; }

    bool Exists() const;
    bool Directory() const;
    QString Name() const;
    // The name as the file manager shows it.
    QString DisplayName() const;
    // None for the root folder (and for none).
    FolderItem Parent() const;
    // The item of that name inside this one. None when the name cannot be
    // formed: empty, ".", "..", or holding "/" or NUL.
    FolderItem Child(const QString& name) const;

    QString NativePath() const { return mPath; }
    QString AbsolutePath() const { return mPath; }
    QString URLPath() const;
    QString ShellPath() const;

    // The kind of the item as the file manager names it ("folder", "PNG
    // image", ...); empty for an item that does not exist.
    QString Kind() const;

    // The permission bits (07777 mask), and the owner and group names (a
    // number for one without a name). They are read through a link, from
    // what it points to, and set on the item itself. Reading them from an
    // item that does not exist gives 0 or empty text.
    int Permissions() const;
    QString Owner() const;
    QString Group() const;
    void SetPermissions(int permissions);
    void SetOwner(const QString& owner);
    void SetGroup(const QString& group);

    // Copies this file to destination: into it when it is an existing folder,
    // else to that name, which must not exist yet. The copy gets this file's
    // permission bits. The error code is set on this item.
    void CopyFileTo(const FolderItem& destination);
    // Renames this item to destination, which must not exist yet, in the same
    // file system. The error code is set on this item.
    void MoveFileTo(const FolderItem& destination);
    // Deletes a file, a link or an empty folder.
    void Delete();
    // Opens the item with the application the system assigns to it, brought
    // to the front: its file URL goes to Dialogs::OpenURL, which says so
    // when nothing could open it.
    void Launch() const;

    int32_t LastErrorCode() const { return mLastErrorCode; }

    // The code of an errno value, by the table above.
    static int32_t ErrorCodeFromErrno(int error);

private:
    // Records the outcome of an operation: 0 on success, else errno's code.
    bool record(bool succeeded) const;
    bool setFailure(int32_t code) const;

    QString mPath;
    mutable int32_t mLastErrorCode = NoError;
};
