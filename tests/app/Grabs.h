#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Saves a picture of the widget as <name>.png into the folder that
// VANTOR_GRAB_DIR names, so that a reviewer can look at the windows as they
// are drawn; without the variable nothing is saved.
inline void SaveGrab(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("VANTOR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The lowest row of the image that holds dark (text) pixels; -1 when none.
inline int LowestInkRow(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}
