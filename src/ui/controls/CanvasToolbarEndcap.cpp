/*
 * An end cap is a plain toolbar item whose Enable does nothing.
 */
#include "ui/controls/CanvasToolbarEndcap.h"

CanvasToolbarEndcap::CanvasToolbarEndcap(QWidget* parent) : CanvasToolbarItem(parent) {}

void CanvasToolbarEndcap::Enable(bool /*enabled*/) {}
