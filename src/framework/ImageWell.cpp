/*
 * A label whose picture is centred in its box.
 */
#include "framework/ImageWell.h"

ImageWell::ImageWell(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}
