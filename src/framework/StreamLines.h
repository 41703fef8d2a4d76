#pragma once

#include <QByteArray>
#include <QString>

// Turns output that arrives in pieces into text made of whole lines: a UTF-8
// character split between two pieces is decoded whole, and a line split
// between two pieces is handed on in one piece once it is complete.
class StreamLines {
public:
    // The lines that this piece completes, without the last line end; empty
    // text while no line is complete.
    QString Add(const QByteArray& piece);
    // What is left once the output has ended (a last line without a line end).
    QString Finish();

private:
    QByteArray mUndecoded; // the start of a character whose other bytes are still to come
    QString mPending;      // decoded text after the last complete line
};
