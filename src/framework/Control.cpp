/*
 * Builds a window's or pane's controls from its layout table and routes their events back to it.
 * BuildControls runs AddControl for each row: it finds the parent widget, makes the control,
 * records name, font, index and tab index on it as properties, places it, applies text appearance
 * and binding, and appends it to the owner's list; a field the control cannot take stops the
 * program through RowFault. One LockKeeper per parent widget moves the controls locked right or
 * bottom as that parent resizes. Events::Raise finds the owner up the parent chain and calls a
 * function given with HandleEvent or a method named control_Event, matched by name and argument
 * count.
 */
#include "framework/Control.h"

#include "framework/TabPanel.h"
#include "platform/DebugLog.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QMap>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

// The properties through which ControlInfo reads back what the builder recorded on each control.
const char* const kTextFontProperty = "vantorTextFont";
const char* const kIndexProperty = "vantorControlIndex";
const char* const kTabIndexProperty = "vantorTabIndex";

// A layout row sets something its control cannot take: an error in the table.
[[noreturn]] void RowFault(const QObject* control, const LayoutRow& row, const char* field) {
    // qFatal ends the program here, so no caller continues past a row fault.
    qFatal("Layout row \"%s\": a %s cannot take %s", qPrintable(row.name), control->metaObject()->className(),
           field);
}

// Sets a property the control must have.
void SetRowProperty(QObject* control, const LayoutRow& row, const char* property, const QVariant& value) {
    // Faults both when the class has no such property and when setProperty refuses the value, for
    // example one of the wrong type.
    if (control->metaObject()->indexOfProperty(property) < 0 || !control->setProperty(property, value))
        RowFault(control, row, property);
}

void ApplyTextAppearance(QObject* control, const LayoutRow& row) {
    // A row with none of the text fields set needs nothing, so rows for non-widgets such as timers
    // pass.
    if (!row.textAlign && !row.multiline && !row.bold && !row.textColor.isValid())
        return;
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        RowFault(control, row, "a text appearance");
    if (row.textAlign) {
        Qt::Alignment alignment = row.textAlign;
        // A row giving only a horizontal alignment keeps the widget's vertical part: AlignRight on
        // a label aligned AlignVCenter becomes AlignRight | AlignVCenter.
        if (!(alignment & Qt::AlignVertical_Mask))
            alignment |= widget->property("alignment").value<Qt::Alignment>() & Qt::AlignVertical_Mask;
        SetRowProperty(widget, row, "alignment", QVariant::fromValue(alignment));
    }
    if (row.multiline)
        SetRowProperty(widget, row, "wordWrap", true);
    if (row.bold) {
        // Changes only the bold flag of the font PlaceControl already set from the row.
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
    if (row.textColor.isValid()) {
        QPalette palette = widget->palette();
        // Setting all three roles colours the text of labels, text fields and buttons alike.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, row.textColor);
        widget->setPalette(palette);
    }
}

void ApplyBinding(QObject* control, const LayoutRow& row) {
    const Binding& binding = row.binding;
    // A row with every binding field at its default has no binding and passes for any control
    // class.
    if (!binding.IsBound() && binding.Domain.isEmpty() && !binding.DefaultValue.isValid() &&
        !binding.AnyUser && !binding.AnyHost && !binding.Inverted && !binding.TypeIsNumeric &&
        !binding.NumericIsFloatPercent)
        return;
    auto* bound = dynamic_cast<BoundControl*>(control);
    if (!bound)
        RowFault(control, row, "a preference binding");
    if (!binding.IsBound())
        RowFault(control, row, "a binding without a key");
    // Each flag the row sets needs the matching option from the control's class; only when all are
    // present is the binding stored.
    const int options = bound->BindingOptions();
    if (binding.Inverted && !(options & BoundControl::OptionInverted))
        RowFault(control, row, "Inverted");
    if (binding.TypeIsNumeric && !(options & BoundControl::OptionNumeric))
        RowFault(control, row, "TypeIsNumeric");
    if (binding.NumericIsFloatPercent && !(options & BoundControl::OptionPercent))
        RowFault(control, row, "NumericIsFloatPercent");
    bound->binding = binding;
}

// Chains the controls of the rows that give a tab index, parent by parent, in
// the order of their indexes.
void ApplyTabOrder(const QList<QObject*>& built) {
    // One chain per parent widget; the multimap keys sort each chain by tab index, so rows indexed
    // 3, 1 and 2 under one parent are chained 1, 2, 3.
    QMap<QWidget*, QMultiMap<int, QWidget*>> chains;
    for (QObject* control : built) {
        auto* widget = qobject_cast<QWidget*>(control);
        const int tabIndex = ControlInfo::TabIndex(control);
        if (widget && tabIndex >= 0)
            chains[widget->parentWidget()].insert(tabIndex, widget);
    }
    for (const QMultiMap<int, QWidget*>& chain : std::as_const(chains)) {
        QWidget* previous = nullptr;
        for (QWidget* widget : chain) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

// Moves and stretches the locked children of one parent when it is resized,
// by the change of the parent's size. A control that the program has moved or
// resized since is taken from where it is now.
class LockKeeper final : public QObject {
public:
    // The filter on the parent sees its resize events; the starting size is the base of the first
    // change.
    explicit LockKeeper(QWidget* parent) : QObject(parent), mParentSize(parent->size()) {
        parent->installEventFilter(this);
    }

    static void Keep(QWidget* control, int locks) {
        QWidget* parent = control->parentWidget();
        LockKeeper* keeper = nullptr;
        // One keeper per parent: an existing one among its children is reused, so each resize
        // moves all of that parent's locked controls in one pass.
        for (QObject* child : parent->children())
            if ((keeper = dynamic_cast<LockKeeper*>(child)))
                break;
        if (!keeper)
            keeper = new LockKeeper(parent);
        // placed and applied both start at the geometry the row gave.
        keeper->mLocked.append({control, control->geometry(), control->geometry(), locks});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returns false in every case, so the parent still handles its own resize.
        if (event->type() == QEvent::Resize && watched == parent()) {
            const QSize now = static_cast<QWidget*>(watched)->size();
            // The change since the last resize: a parent growing from 400 to 440 pixels wide gives
            // dw 40.
            const int dw = now.width() - mParentSize.width();
            const int dh = now.height() - mParentSize.height();
            mParentSize = now;
            for (Locked& locked : mLocked) {
                if (!locked.control)
                    continue;
                // A geometry other than the one last applied means the program moved or resized
                // the control, so its current geometry becomes the new base.
                if (locked.control->geometry() != locked.applied)
                    locked.placed = locked.control->geometry();
                // Computed from placed, not from the widget's geometry, so a size below zero
                // carries over to the next resize.
                locked.placed = Follow(locked.placed, locked.locks, dw, dh);
                locked.control->setGeometry(locked.placed);
                locked.applied = locked.control->geometry();
            }
        }
        return false;
    }

private:
    struct Locked {
        QPointer<QWidget> control;
        // Where the control belongs, even where that is smaller than nothing,
        // and where Qt put it.
        QRect placed;
        QRect applied;
        int locks;
    };

    static QRect Follow(const QRect& r, int locks, int dw, int dh) {
        // Example with dw 40: locked left and right, a 100-wide control becomes 140 wide; locked
        // right only, it moves 40 to the right; locked left only, it stays.
        const bool left = locks & int(Lock::Left), right = locks & int(Lock::Right);
        const bool top = locks & int(Lock::Top), bottom = locks & int(Lock::Bottom);
        QRect moved = r;
        if (left && right)
            moved.setWidth(r.width() + dw);
        else if (right)
            moved.moveLeft(r.left() + dw);
        if (top && bottom)
            moved.setHeight(r.height() + dh);
        else if (bottom)
            moved.moveTop(r.top() + dh);
        return moved;
    }

    QSize mParentSize;
    QList<Locked> mLocked;
};

// The widget of a control named in a table row's parent field, on its page.
QWidget* HolderOf(QObject* named, int page) {
    // A negative page means the named control itself holds the child.
    if (page >= 0) {
        if (auto* stack = qobject_cast<QStackedWidget*>(named)) {
            // A page covers its panel. Qt sizes a hidden panel's pages only
            // when it is shown, too late for the locks of the controls put
            // on a page before.
            QWidget* holder = stack->widget(page);
            // widget(page) is nullptr for a page out of range, and AddControl then falls back to
            // the content area.
            if (holder)
                holder->resize(stack->size());
            return holder;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(named))
            return tabs->widget(page);
        if (auto* tabs = qobject_cast<TabPanel*>(named))
            return tabs->Page(page);
    }
    // Also reached for a page on a control without pages: the control itself if it is a widget,
    // else nullptr.
    return qobject_cast<QWidget*>(named);
}

} // namespace

QFont ControlFont(const QString& name) {
    // Names compare without case; Monaco is sized in points, the others in pixels, and every name
    // other than Monaco and SmallSystem, empty included, gets 13 pixels.
    if (name.compare(QLatin1String("Monaco"), Qt::CaseInsensitive) == 0) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
        return font;
    }
    QFont font = QApplication::font();
    const bool small = name.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0;
    font.setPixelSize(small ? 11 : 13);
    return font;
}

namespace ControlInfo {
QString TextFont(const QObject* control) {
    return control->property(kTextFontProperty).toString();
}
int Index(const QObject* control) {
    const QVariant index = control->property(kIndexProperty);
    // The builder sets the property only for rows with an index of 0 or more, so its absence reads
    // as -1.
    return index.isValid() ? index.toInt() : -1;
}
int TabIndex(const QObject* control) {
    const QVariant index = control->property(kTabIndexProperty);
    return index.isValid() ? index.toInt() : -1;
}
} // namespace ControlInfo

int ControlOwner::ControlCount() const {
    // Dropping the entries of deleted controls first keeps counts and indexes to live controls;
    // every later control's index drops by one for each deleted control before it.
    mControls.removeAll(nullptr);
    return int(mControls.size());
}

QObject* ControlOwner::Control(int i) const {
    mControls.removeAll(nullptr);
    return i >= 0 && i < mControls.size() ? mControls.at(i).data() : nullptr;
}

QList<BoundControl*> ControlOwner::BoundControls() const {
    QList<BoundControl*> bound;
    // Goes through Control(i), so the result holds only live controls, in list order.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* control = dynamic_cast<BoundControl*>(Control(i)))
            bound.append(control);
    return bound;
}

QObject* ControlOwner::Control(const QString& name, int index) const {
    // Name and index must both match: an array member is found only with its index, and -1 finds
    // only a control outside any array.
    const auto find = [&]() -> QObject* {
        for (const QPointer<QObject>& control : std::as_const(mControls))
            if (control && control->objectName() == name && ControlInfo::Index(control) == index)
                return control;
        return nullptr;
    };
    if (QObject* control = find())
        return control;
    // Making a control on first use changes what the owner shows, not what
    // it is: the lookup stays a question.
    return const_cast<ControlOwner*>(this)->MakeControlNamed(name, index) ? find() : nullptr;
}

bool ControlOwner::MakeControlNamed(const QString& /*name*/, int /*index*/) {
    return false;
}

void ControlOwner::PlaceControl(QObject* control, const LayoutRow& row, QWidget* /*parent*/) {
    auto* widget = qobject_cast<QWidget*>(control);
    // A non-widget has no geometry or font; a caption or a disabled state on it is a table error.
    if (!widget) {
        if (!row.caption.isEmpty())
            RowFault(control, row, "a caption");
        if (!row.enabled)
            RowFault(control, row, "being disabled");
        return;
    }
    widget->setGeometry(row.left, row.top, row.width, row.height);
    widget->setFont(ControlFont(row.font));
    if (!row.caption.isEmpty()) {
        // A control with a text property shows the caption there; any other, such as a group box,
        // must have a title property or the row faults.
        const bool hasText = widget->metaObject()->indexOfProperty("text") >= 0;
        SetRowProperty(widget, row, hasText ? "text" : "title", row.caption);
    }
    // Left and top locks are the default position and need no work on a resize, so only rows
    // locked right or bottom get a keeper.
    if (row.locks & (int(Lock::Right) | int(Lock::Bottom)))
        LockKeeper::Keep(widget, row.locks);
    if (!row.enabled)
        widget->setEnabled(false);
}

void ControlOwner::BuildControls(std::span<const LayoutRow> table) {
    QList<QObject*> built;
    // Tab order is set only after every row is built, because a chain may link to a control from a
    // later row.
    for (const LayoutRow& row : table)
        built.append(AddControl(row));
    ApplyTabOrder(built);
}

QObject* ControlOwner::AddControl(const LayoutRow& row) {
    QWidget* parent = ContentArea();
    if (!row.parent.isEmpty()) {
        // Looked up with index -1, so a holder must be a control outside any array; a missing one,
        // or a page it does not have, is logged and the content area used.
        QObject* named = Control(row.parent);
        parent = named ? HolderOf(named, row.page) : nullptr;
        if (!parent) {
            System::DebugLog(QStringLiteral("No parent \"%1\" for control %2").arg(row.parent, row.name));
            parent = ContentArea();
        }
    }
    QObject* control = row.make(parent);
    control->setObjectName(row.name);
    // An empty font name is recorded as System, the name ControlFont also gives an empty name.
    control->setProperty(kTextFontProperty, row.font.isEmpty() ? QStringLiteral("System") : row.font);
    if (row.index >= 0)
        control->setProperty(kIndexProperty, row.index);
    if (row.tabIndex >= 0)
        control->setProperty(kTabIndexProperty, row.tabIndex);
    // Placement comes before text appearance because PlaceControl sets the row's font, which would
    // replace a bold font set earlier.
    PlaceControl(control, row, parent);
    ApplyTextAppearance(control, row);
    ApplyBinding(control, row);
    // The control joins the list only once it is set up, so lookups made while it is set up do not
    // find it.
    mControls.append(control);
    return control;
}

void ControlOwner::HandleEvent(const QString& control, const QString& event, std::function<void()> handler) {
    // A second function for the same control and event replaces the first.
    mEventHandlers.insert(control + QLatin1Char('_') + event, std::move(handler));
}

bool ControlOwner::RunEventHandler(const QString& name) const {
    const auto handler = mEventHandlers.constFind(name);
    if (handler == mEventHandlers.constEnd())
        return false;
    // A copy: the handler may close the owner.
    const std::function<void()> run = *handler;
    run();
    return true;
}

void ControlOwner::OpenControls(int first) {
    // ControlCount is read on each pass, so controls added while others open are opened too.
    for (int i = first; i < ControlCount(); ++i) {
        QObject* control = Control(i);
        if (auto* handler = dynamic_cast<OpenHandler*>(control))
            handler->OpenControl();
        else
            Events::Raise(control, "Open");
    }
}

ControlOwner* OwnerOf(const QObject* control) {
    // The search starts at the parent, so a pane's owner is the window or pane above it, not the
    // pane itself.
    for (QObject* up = control ? control->parent() : nullptr; up; up = up->parent())
        if (auto* owner = dynamic_cast<ControlOwner*>(up))
            return owner;
    return nullptr;
}

namespace Events {
namespace {

// The index of the owner class's method of that name taking that many
// arguments, or -1. A page raises Open on each of its controls, each a
// search through the owner's methods by name: the methods of a class that
// can be handlers (their names hold the '_' of every handler's name) are
// listed by name once, when it first raises an event.
int HandlerMethod(const QMetaObject* meta, const QByteArray& name, int argumentCount) {
    // Cached per meta-object for the life of the program, so each class is listed once.
    static QHash<const QMetaObject*, QHash<QByteArray, QList<int>>> byClass;
    auto named = byClass.constFind(meta);
    if (named == byClass.constEnd()) {
        QHash<QByteArray, QList<int>> methods;
        for (int m = 0; m < meta->methodCount(); ++m)
            if (QByteArray methodName = meta->method(m).name(); methodName.contains('_'))
                methods[methodName].append(m);
        named = byClass.insert(meta, methods);
    }
    // Among methods of one name, the first by method index whose parameter count matches wins.
    for (int m : named->value(name))
        if (meta->method(m).parameterCount() == argumentCount)
            return m;
    return -1;
}

} // namespace

bool Raise(QObject* control, const char* event, QList<QGenericArgument> arguments,
           QGenericReturnArgument result) {
    ControlOwner* owner = OwnerOf(control);
    // An unnamed control or one under no owner has no handler name to look up.
    if (!owner || control->objectName().isEmpty())
        return false;
    const int index = ControlInfo::Index(control);
    if (index >= 0)
        arguments.prepend(Arg(index));
    const QByteArray handler = control->objectName().toUtf8() + '_' + event;
    // Function handlers return nothing, so a raise that asks for a result goes straight to the
    // methods.
    if (!result.data() && owner->RunEventHandler(QString::fromUtf8(handler)))
        return true;
    QObject* target = owner->OwnerObject();
    const QMetaObject* meta = target->metaObject();
    // The count includes the prepended index, so an array member's handler takes one more
    // parameter.
    const int m = HandlerMethod(meta, handler, int(arguments.size()));
    if (m >= 0) {
        const QMetaMethod method = meta->method(m);
        // QMetaMethod::invoke takes ten argument slots; the empty arguments added here fill the
        // unused ones.
        arguments.resize(10);
        if (method.invoke(target, Qt::DirectConnection, result, arguments[0], arguments[1], arguments[2],
                          arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
                          arguments[9]))
            return true;
        // A method that is found but cannot be called with these arguments is logged and counts as
        // unhandled.
        System::DebugLog(
            QStringLiteral("Could not call %1 with its arguments").arg(QString::fromUtf8(handler)));
        return false;
    }
    return false;
}

} // namespace Events
