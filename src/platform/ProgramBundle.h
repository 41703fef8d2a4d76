#pragma once

#include <QString>

// This program's own application bundle (".../Vantor Reri.app"), found from
// the executable's path: two folders up from Contents/MacOS.
namespace ProgramBundle {

// The program's executable; empty before the application object exists.
QString ExecutableFile();
// The bundle folder; empty when the executable does not sit in a bundle.
QString Folder();
// Points the program at another bundle; tests use this, since they do not run
// from inside one.
void SetFolder(const QString& folder);

} // namespace ProgramBundle
