#pragma once

#include "framework/FileType.h"

// The program's file-type set: one type that stands for any file. It is made at
// start-up, before the application object.
namespace myFileTypes {

// Makes pEveryFile.
void Initialize();

extern FileType pEveryFile;

} // namespace myFileTypes
