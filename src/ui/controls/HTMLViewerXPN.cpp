/*
 * Shows HTML held in memory by writing it to a temporary file ending in .html, pointing the
 * browser at that file, and keeping each shown file in mLoadTempPages. Each path that is loaded is
 * passed to GlobalMethods::RemoveAtForceQuit, and the destructor hands the same path to
 * ForgetAtForceQuit before it deletes the file.
 */
#include "ui/controls/HTMLViewerXPN.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "platform/DebugLog.h"

#include <QUrl>

HTMLViewerXPN::~HTMLViewerXPN() {
    // Pages are deleted newest first. A page whose file is already gone is only handed back, and a
    // failed delete is logged, not raised.
    for (auto page = mLoadTempPages.rbegin(); page != mLoadTempPages.rend(); ++page) {
        if (page->IsNull())
            continue;
        GlobalMethods::ForgetAtForceQuit(page->NativePath());
        if (!page->Exists())
            continue;
        page->Delete();
        if (page->LastErrorCode() != 0)
            System::DebugLog(QStringLiteral("Failed to delete temporary HTML file at: ") +
                             page->AbsolutePath());
    }
}

void HTMLViewerXPN::LoadTemporaryPageXPN(const QString& html) {
    // The ending tells the view to read the file as HTML.
    FolderItem page = FolderItemExtension::GetTempFolderItemXPN(true, QStringLiteral(".html"));
    if (page.IsNull()) {
        GlobalMethods::MsgBoxXPN(
            QStringLiteral("Could not load temporary HTML page because a temporary item could "
                           "not be allocated on the startup disk.\n\n"
                           "Please ensure you have permission to write to this disk."),
            false, true);
        return;
    }
    // When writing fails, no message is shown here and the view keeps its current page.
    if (!FolderItemExtension::SaveInfoToFile(page, html)) {
        // The page's file was made empty to hold its name; it has no use now.
        page.Delete();
        return;
    }
    if (!page.Exists()) {
        GlobalMethods::MsgBoxXPN(
            QStringLiteral(
                "Failed to find temporary HTML page after it was written to the disk.\n\n"
                "The temporary file may have been deleted before it could be read, or you may have "
                "not had permission to create this file in the computer's temporary folder."),
            false, true);
        return;
    }
    // The page is recorded only after it has been found on disk and loaded, so the destructor
    // deletes only pages that the view has shown.
    setSource(QUrl::fromLocalFile(page.NativePath()));
    mLoadTempPages.append(page);
    GlobalMethods::RemoveAtForceQuit(page.NativePath());
}
