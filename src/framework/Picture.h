#pragma once

#include <QImage>
#include <memory>

// The framework's Picture: a 32-bit image whose alpha channel is its mask.
// Pictures are shared by reference (PictureRef); a null PictureRef is the
// framework's nil picture. A shared picture is never changed: whoever needs a
// changed one draws a copy.
using Picture = QImage;
using PictureRef = std::shared_ptr<const Picture>;
