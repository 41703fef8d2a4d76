#include "framework/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QString>

namespace {

// Reads the picture from the open device: by the built-in PNG reader alone,
// without the plug-ins' guesses at the format, and only what that reader
// refuses through Qt's search among every image plug-in.
Picture ReadFrom(QIODevice& device) {
    QImageReader png(&device, "png");
    png.setAutoDetectImageFormat(false);
    if (Picture picture = png.read(); !picture.isNull())
        return picture;
    device.seek(0);
    return QImageReader(&device).read();
}

} // namespace

Picture ReadPicture(const QString& path) {
    // A file that cannot be opened holds no picture. Opened here, it is not
    // handed unopened to the readers, which would complain about it on the
    // terminal.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadFrom(file);
}

Picture ReadPicture(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadFrom(buffer);
}
