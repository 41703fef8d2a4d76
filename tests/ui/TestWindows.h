#pragma once

#include "framework/Listbox.h"
#include "framework/Toolbar.h"
#include "ui/controls/CanvasToolbarController.h"
#include "ui/controls/TextFieldUndo.h"
#include "ui/controls/UtilityButtonBar.h"
#include "ui/windows/WindowXPN.h"

#include <QStringList>

// Controls and windows shared by the window tests.

// What the recording controls and windows of these tests heard, in order.
inline QStringList gLog;

class RecordingBar : public UtilityButtonBar {
public:
    using UtilityButtonBar::UtilityButtonBar;
    void Invalidate(bool erase) override { gLog << QString("%1 Invalidate %2").arg(objectName()).arg(erase); }
};

class RecordingCanvasToolbar : public CanvasToolbarController {
public:
    using CanvasToolbarController::CanvasToolbarController;
    void Enable(bool active) override { gLog << QString("%1 Enable %2").arg(objectName()).arg(active); }
};

class RecordingCanvas : public Canvas {
public:
    using Canvas::Canvas;
    void Invalidate(bool erase) override { gLog << QString("%1 Invalidate %2").arg(objectName()).arg(erase); }
};

class RecordingList : public Listbox {
public:
    using Listbox::Listbox;
    void InvalidateCell(int row, int column) override {
        gLog << QString("%1 InvalidateCell %2 %3").arg(objectName()).arg(row).arg(column);
    }
};

// A subclass of an undo-keeping field, as the preference-bound field is.
class BoundField : public TextFieldUndo {
public:
    using TextFieldUndo::TextFieldUndo;
};

// A resizable window with a toolbar above its content area.
class wndToolbar : public WindowXPN {
public:
    static inline const LayoutRow kControls[] = {Row<Toolbar>("tbMain", 0, 0, 0, 0)};
    wndToolbar() : WindowXPN({.title = "Toolbar", .width = 300, .height = 200, .resizeable = true}) {
        BuildControls(kControls);
    }
};
