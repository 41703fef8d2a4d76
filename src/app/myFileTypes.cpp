/*
 * Fills the shared pEveryFile with its name, extensions, Mac type and creator; Initialize must run
 * before pEveryFile is first used.
 */
#include "app/myFileTypes.h"

namespace myFileTypes {

FileType pEveryFile;

void Initialize() {
    pEveryFile.Name = QStringLiteral("special/any");
    pEveryFile.Extensions = QString();
    pEveryFile.MacType = QStringLiteral("????");
    pEveryFile.MacCreator = QStringLiteral("????");
}

} // namespace myFileTypes
