#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <map>

// The program's artwork, drawn with QPainter: one drawing per picture name
// (the file name without ".png"). Every drawing is deterministic: no text, no
// randomness, only shapes, gradients and a fixed texture.
namespace Artwork {

using Drawing = std::function<QImage()>;

const std::map<QString, Drawing>& Drawings();

} // namespace Artwork
