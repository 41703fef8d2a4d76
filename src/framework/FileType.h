#pragma once

#include <QString>

// The framework's file type: a kind of document the program declares.
struct FileType {
    QString Name;
    QString Extensions; // separated by ";", empty for none
    QString MacType;
    QString MacCreator;
};
