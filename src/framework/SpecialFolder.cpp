/*
 * Builds the well-known folders from the environment and SystemRoot on every call.
 */
#include "framework/SpecialFolder.h"

#include "platform/SystemRoot.h"

namespace SpecialFolder {

FolderItem Temporary() {
    const QString folder = qEnvironmentVariable("TMPDIR");
    // An empty TMPDIR counts as unset and falls back to /tmp as SystemRoot maps it.
    return FolderItem(folder.isEmpty() ? SystemRoot::Map(QStringLiteral("/tmp")) : folder);
}

FolderItem UserHome() {
    return FolderItem(SystemRoot::Home());
}

FolderItem ApplicationData() {
    const QString library = SystemRoot::UserLibrary();
    // Without a user library the result is the empty FolderItem, not a relative Application
    // Support path.
    return library.isEmpty() ? FolderItem()
                             : FolderItem(library).Child(QStringLiteral("Application Support"));
}

} // namespace SpecialFolder
