#pragma once

#include <QString>

// The current user's temporary folders as the system keeps them: one folder
// per user under "/private/var/folders" of the system root, named as the
// user's home folder is, which holds the user's "-Caches-" and "-Tmp-"
// folders and "TemporaryItems". Nothing here makes a folder: each answer is
// empty text when its folder does not exist (or there is no home folder).
namespace UserTemporaryFolders {

// The per-user temporary folder.
QString PerUser();
// The user domain's temporary folder: "-Tmp-" of the per-user folder.
QString UserDomain();

} // namespace UserTemporaryFolders
