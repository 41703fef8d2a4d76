#include "framework/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QString>

namespace {

// The built-in PNG reader, without the plug-ins' guesses at the format.
Picture ReadPng(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

Picture ReadPicture(const QString& path) {
    QImageReader reader(path);
    if (Picture png = ReadPng(reader); !png.isNull())
        return png;
    return Picture(path);
}

Picture ReadPicture(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (Picture png = ReadPng(reader); !png.isNull())
        return png;
    return Picture::fromData(bytes);
}
