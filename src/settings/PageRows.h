#pragma once

#include "framework/Control.h"

#include <QString>

// The kinds of row of a page's layout table, one call a control, so that a
// table reads like a list of the page's controls. Each row stands where its
// At says; the chained setters of Row add what a row has beyond its kind.

// Where a control stands: the control that holds it (a tab panel; empty: the
// page itself), the holder's page, and the control's place in the holder's
// tab order.
struct At {
    QString holder;
    int page = -1;
    int order = -1;
};

// Any control, placed.
LayoutRow Placed(const At& at, const LayoutRow& row);

// A check box bound to its key.
LayoutRow Box(const At& at, const QString& name, int left, int top, int width, const QString& caption,
              const Binding& binding);

// A check box that stands for a choice of the page's own (nothing stored).
LayoutRow Check(const At& at, const QString& name, int left, int top, int width, const QString& caption);

// A text field bound to its key; made by make when the field needs more than
// its binding (a mask, a length).
LayoutRow Field(const At& at, const QString& name, int left, int top, int width, const Binding& binding,
                ControlMaker make = nullptr);

// A pop-up menu bound to its key, whose rows the page's load fills.
LayoutRow Menu(const At& at, const QString& name, int left, int top, int width, const Binding& binding);

// A member of the lblBigInfo array: a field's or a menu's caption (aligned
// against it), or a word after a field.
LayoutRow Caption(const At& at, int index, int left, int top, int width, const QString& text,
                  Qt::Alignment align = Qt::AlignRight);
LayoutRow Unit(const At& at, int index, int left, int top, int width, const QString& text);

// A member of the lblSmallInfo array: a help text in the small font, over as
// many lines as it needs.
LayoutRow Help(const At& at, int index, int left, int top, int width, int height, const QString& text);
// A member of the lblSmallInfo array that stays on its one line.
LayoutRow Note(const At& at, int index, int left, int top, int width, const QString& text);

// A separator line.
LayoutRow Rule(const At& at, const QString& name, int index, int left, int top, int width);

// A label of a window's own: text in the named font (empty: System), aligned
// as align says (none: the label's own alignment).
LayoutRow Words(const At& at, const QString& name, int left, int top, int width, int height,
                const QString& font, Qt::Alignment align, const QString& text = {});
// The same in black.
LayoutRow Text(const At& at, const QString& name, int left, int top, int width, int height,
               const QString& font, Qt::Alignment align, const QString& text = {});

// A standard push button, as a window's buttons are.
LayoutRow Push(const At& at, const QString& name, int left, int top, int width, const QString& caption);

// A push button.
LayoutRow Button(const At& at, const QString& name, int left, int top, int width, const QString& caption);
