#pragma once

#include <QString>

class FolderItem;

// The commands of the Tools page: erasing the ".DS_Store" files below a
// folder, opening the local print service's page and force-deleting a file or
// folder. They read no control: the page hands them the item the user chose.
// Each reports to the user itself; none reports a success.
//
// Every path reaches its tool as one argument, with no shell between, and
// after "--" where the tool reads options: a name with blanks, quotes, "$(...)",
// "*", a leading "-" or a line end is the name itself.
namespace ToolsCommands {

// "http://127.0.0.1:631/": the page of the print service of this computer.
QString PrintServiceAddress();

// Opens the print service's page in the web browser; nothing checks that the
// service runs.
void OpenPrintService();

// Removes, as root in a progress window, every file named ".DS_Store" below
// the folder, its subfolders included; links are not followed. Asks nothing.
void EraseDSStoreFiles(const FolderItem& folder);

// Force-deletes the item as root, asking first whether to erase it securely
// (Yes), delete it plainly (No) or keep it (Cancel, Escape or closing the box).
// A file goes at once while the program keeps answering, and a failure is
// reported; a folder goes in a progress window. A symbolic link is removed
// itself, never what it points to. "/" and the system root, every item
// directly inside either, the home folder and every folder that holds it are
// refused with a message before anything is asked or run.
void ForceDelete(const FolderItem& item);

} // namespace ToolsCommands
