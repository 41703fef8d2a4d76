#pragma once

#include "framework/FolderItem.h"

// The framework's well-known folders. Each is looked up afresh on every call
// and is none when it cannot be named.
namespace SpecialFolder {

// The system's temporary folder: $TMPDIR, else the system's "/tmp".
FolderItem Temporary();
// The user's home folder ($HOME).
FolderItem UserHome();
// The user's application-support folder: Library/Application Support in the
// home folder.
FolderItem ApplicationData();

} // namespace SpecialFolder
