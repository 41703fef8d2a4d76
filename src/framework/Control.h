#pragma once

#include "framework/BoundControl.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

// How a control follows its parent's edges when the parent is resized: a
// control locked left and right stretches with the parent, one locked right
// only moves with the right edge, and so on.
enum class Lock { Left = 1, Top = 2, Right = 4, Bottom = 8 };
constexpr int operator|(Lock a, Lock b) {
    return static_cast<int>(a) | static_cast<int>(b);
}
constexpr int operator|(int a, Lock b) {
    return a | static_cast<int>(b);
}

// Makes one control of a class inside its parent widget. Controls are QWidgets,
// except the ones nobody sees (timers), which are plain QObjects.
using ControlMaker = QObject* (*)(QWidget* parent);
template <class T> QObject* Make(QWidget* parent) {
    if constexpr (std::is_base_of_v<QWidget, T>)
        return new T(parent);
    else
        return new T(static_cast<QObject*>(parent));
}

// One row of a window's or pane's layout table. Positions and sizes are in
// pixels from the top left of the parent's content area; a control without a
// parent name sits in the owner's content area, otherwise in the named control
// (built earlier in the table), on its page `page` when that control has pages.
//
// The builder applies every field a row sets. A field the control cannot take
// (a binding on a control that is not bound, an alignment on a control without
// one, a caption on a timer) is an error in the table: the builder stops the
// program with qFatal, naming the control and the field, so the first test that
// opens the window fails.
//
// A table is written one control a line with Row and the setters below:
//     Row<Label>("lblTitle", 20, 14, 300, 16).Caption("Title").In("tabMain", 0).Tab(2).Bold(),
struct LayoutRow {
    ControlMaker make = nullptr;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int locks = Lock::Left | Lock::Top;
    // "System" (the application font at 13 pixels), "SmallSystem" (11 pixels)
    // or "Monaco" (the fixed-width system font at 10 points); empty is System.
    QString font;
    // The text the control shows: its "text" property, or "title" for a group.
    QString caption;
    // The control's index in its control array; -1 when it is in none.
    int index = -1;
    // The control that holds this one (empty: the content area), and its page.
    QString parent;
    int page = -1;
    // The control's place in its parent's tab order: the rows with an index
    // are chained in its order; -1 leaves the control where Qt puts it.
    int tabIndex = -1;
    // The preference the control shows and stores (bound controls only).
    Binding binding;
    // Text appearance: the horizontal (and, when given, vertical) alignment
    // of the text, none keeping the control's own; a label that wraps its
    // text over several lines; bold text; the text's colour, none keeping the
    // control's own.
    Qt::Alignment textAlign = {};
    bool multiline = false;
    bool bold = false;
    QColor textColor;
    // A disabled control cannot be used and is drawn dimmed.
    bool enabled = true;

    // The setters of a row written with Row: each returns the row changed.
    LayoutRow Locks(int value) const { return With(&LayoutRow::locks, value); }
    LayoutRow Font(const QString& value) const { return With(&LayoutRow::font, value); }
    LayoutRow Caption(const QString& value) const { return With(&LayoutRow::caption, value); }
    LayoutRow Index(int value) const { return With(&LayoutRow::index, value); }
    LayoutRow In(const QString& holder, int onPage = -1) const {
        LayoutRow row = With(&LayoutRow::parent, holder);
        row.page = onPage;
        return row;
    }
    LayoutRow Tab(int value) const { return With(&LayoutRow::tabIndex, value); }
    LayoutRow Bind(const Binding& value) const { return With(&LayoutRow::binding, value); }
    LayoutRow Align(Qt::Alignment value) const { return With(&LayoutRow::textAlign, value); }
    LayoutRow Multiline() const { return With(&LayoutRow::multiline, true); }
    LayoutRow Bold() const { return With(&LayoutRow::bold, true); }
    LayoutRow Color(const QColor& value) const { return With(&LayoutRow::textColor, value); }
    LayoutRow Disabled() const { return With(&LayoutRow::enabled, false); }

private:
    template <class Field, class Value> LayoutRow With(Field LayoutRow::*field, const Value& value) const {
        LayoutRow row = *this;
        row.*field = value;
        return row;
    }
};

// A row for a control made by make (a page panel's maker, say), or of class T.
inline LayoutRow Row(ControlMaker make, const QString& name, int left, int top, int width, int height) {
    LayoutRow row;
    row.make = make;
    row.name = name;
    row.left = left;
    row.top = top;
    row.width = width;
    row.height = height;
    return row;
}
template <class T> LayoutRow Row(const QString& name, int left, int top, int width, int height) {
    return Row(Make<T>, name, left, top, width, height);
}

// The font of a layout table's font name.
QFont ControlFont(const QString& name);

// The layout record the builder keeps on every control.
namespace ControlInfo {
QString TextFont(const QObject* control);
int Index(const QObject* control);    // -1 when the control is not in a control array
int TabIndex(const QObject* control); // -1 when its row gave none
} // namespace ControlInfo

// A window or pane: it builds its controls from its table and keeps them in
// its control list, in creation order. The list holds the controls of the
// owner's own table (a pane placed in a window is one control of the window;
// the pane's controls are in the pane's list, not the window's) and the
// controls added later with AddControl; the bases' private helpers (such as a
// window's own timers) are not in it. A control that is deleted leaves the list.
class ControlOwner {
public:
    virtual ~ControlOwner() = default;

    int ControlCount() const;
    // The control at index i (from 0), or nullptr outside the list.
    QObject* Control(int i) const;
    // The control of that name (and control-array index), or nullptr.
    QObject* Control(const QString& name, int index = -1) const;
    template <class T> T* Control(const QString& name, int index = -1) const {
        return qobject_cast<T*>(Control(name, index));
    }
    // The bound controls of the list, in its order.
    QList<BoundControl*> BoundControls() const;

    // The owner's QObject: the window or the pane itself.
    virtual QObject* OwnerObject() = 0;

    // Handles a control's event with a function in place of a method named
    // control + "_" + event, for owners that make their handlers from a table.
    // The function takes none of the event's arguments and returns nothing.
    void HandleEvent(const QString& control, const QString& event, std::function<void()> handler);
    // The names ("control_Event") of the events handled so.
    QStringList HandledEvents() const { return mEventHandlers.keys(); }
    // Runs the function given for that name; false when there is none.
    bool RunEventHandler(const QString& name) const;

protected:
    // The widget that holds the controls without a parent name.
    virtual QWidget* ContentArea() = 0;
    // Puts a new control in place; the base sets its geometry, font, caption and
    // locks. A window overrides it to put a toolbar outside its content area.
    virtual void PlaceControl(QObject* control, const LayoutRow& row, QWidget* parent);

    // The one builder: makes every row of the table in order.
    void BuildControls(std::span<const LayoutRow> table);
    // Makes one control at run time and appends it to the list.
    QObject* AddControl(const LayoutRow& row);

    // Raises Open on every control from index `first` on, first to last: a
    // control class that handles Open itself (a pane) opens, the others raise
    // Open to this owner.
    void OpenControls(int first = 0);

    // A lookup of a name (and index) that no control has: an owner that makes
    // some controls only when they are first needed makes the ones that carry
    // it and answers true, and the lookup is made again. The base makes none.
    virtual bool MakeControlNamed(const QString& name, int index);

private:
    mutable QList<QPointer<QObject>> mControls;
    QHash<QString, std::function<void()>> mEventHandlers;
};

// A control class that handles its own Open event (panes do).
class OpenHandler {
public:
    virtual ~OpenHandler() = default;
    virtual void OpenControl() = 0;
};

// The window or pane whose table made the control, or nullptr.
ControlOwner* OwnerOf(const QObject* control);

namespace Events {
// Raises an event of a control to its owner: the owner's method named control
// name + "_" + event (a slot or Q_INVOKABLE) runs with the arguments, with the
// control's index first for a member of a control array. Returns false when
// the owner has no such method (the event is not handled).
bool Raise(QObject* control, const char* event, QList<QGenericArgument> arguments = {},
           QGenericReturnArgument result = QGenericReturnArgument());

template <class T> QGenericArgument Arg(const T& value) {
    return QGenericArgument(QMetaType::fromType<T>().name(), &value);
}
} // namespace Events
