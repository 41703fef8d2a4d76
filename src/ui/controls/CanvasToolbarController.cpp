#include "ui/controls/CanvasToolbarController.h"

CanvasToolbarController::CanvasToolbarController(QWidget* parent) : Canvas(parent) {}

void CanvasToolbarController::Enable(bool /*active*/) {}
