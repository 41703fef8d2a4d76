#pragma once

#include <QByteArray>
#include <QList>

// An icon family file (".icns", the icon file of an application bundle): a
// header ("icns" and the file's length) followed by entries, each a four-letter
// type, its length and its data. Only entries whose data is a PNG picture are
// taken; the older packed bitmap entries are skipped. The pictures are not
// decoded here: each entry gives its size from the PNG header.
class IconFamily {
public:
    struct Entry {
        QByteArray type; // the four letters, such as "ic07"
        int width = 0;
        int height = 0;
        QByteArray png; // the whole PNG file
    };

    // The PNG entries of the bytes, in file order; none when the bytes are no
    // icon family. A damaged entry ends the reading: the entries before it
    // are kept.
    static IconFamily Read(const QByteArray& bytes);

    const QList<Entry>& Entries() const { return mEntries; }

    // The PNG of the entry that suits a square of size pixels best: the
    // smallest that is at least that large, else the largest. Empty when the
    // family holds no PNG entry.
    QByteArray BestPng(int size) const;

private:
    QList<Entry> mEntries;
};
