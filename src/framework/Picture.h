#pragma once

#include <QImage>
#include <memory>

class QByteArray;
class QString;

// The framework's Picture: a 32-bit image whose alpha channel is its mask.
// Pictures are shared by reference (PictureRef); a null PictureRef is the
// framework's nil picture. A shared picture is never changed: whoever needs a
// changed one draws a copy.
using Picture = QImage;
using PictureRef = std::shared_ptr<const Picture>;

// Reads a picture file or a picture's bytes. The program's pictures are PNG
// files: they are read by the built-in PNG reader alone, and only what that
// reader refuses goes to Qt's search among every image plug-in, which loads
// each plug-in on its first use. A null image when nothing can read it; a
// file that is missing or cannot be opened gives one without a word, so that
// the caller alone reports it.
Picture ReadPicture(const QString& path);
Picture ReadPicture(const QByteArray& bytes);
