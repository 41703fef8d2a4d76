#include "framework/Control.h"

#include "platform/DebugLog.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

const char* const kTextFontProperty = "vantorTextFont";
const char* const kIndexProperty = "vantorControlIndex";

// Moves and stretches the locked children of one parent when it is resized,
// measured from the sizes they were laid out with.
class LockKeeper final : public QObject {
public:
    explicit LockKeeper(QWidget* parent) : QObject(parent), mDesigned(parent->size()) {
        parent->installEventFilter(this);
    }

    static void Keep(QWidget* control, int locks) {
        QWidget* parent = control->parentWidget();
        LockKeeper* keeper = nullptr;
        for (QObject* child : parent->children())
            if ((keeper = dynamic_cast<LockKeeper*>(child)))
                break;
        if (!keeper)
            keeper = new LockKeeper(parent);
        keeper->mLocked.append({control, control->geometry(), locks});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parent()) {
            const QSize now = static_cast<QWidget*>(watched)->size();
            const int dw = now.width() - mDesigned.width();
            const int dh = now.height() - mDesigned.height();
            for (const Locked& locked : std::as_const(mLocked))
                if (locked.control)
                    locked.control->setGeometry(Follow(locked.designed, locked.locks, dw, dh));
        }
        return false;
    }

private:
    struct Locked {
        QPointer<QWidget> control;
        QRect designed;
        int locks;
    };

    static QRect Follow(const QRect& r, int locks, int dw, int dh) {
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

    QSize mDesigned;
    QList<Locked> mLocked;
};

// The widget of a control named in a table row's parent field, on its page.
QWidget* HolderOf(QObject* named, int page) {
    if (page >= 0) {
        if (auto* stack = qobject_cast<QStackedWidget*>(named))
            return stack->widget(page);
        if (auto* tabs = qobject_cast<QTabWidget*>(named))
            return tabs->widget(page);
    }
    return qobject_cast<QWidget*>(named);
}

} // namespace

QFont ControlFont(const QString& name) {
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
    return index.isValid() ? index.toInt() : -1;
}
} // namespace ControlInfo

int ControlOwner::ControlCount() const {
    mControls.removeAll(nullptr);
    return int(mControls.size());
}

QObject* ControlOwner::Control(int i) const {
    mControls.removeAll(nullptr);
    return i >= 0 && i < mControls.size() ? mControls.at(i).data() : nullptr;
}

QObject* ControlOwner::Control(const QString& name, int index) const {
    for (const QPointer<QObject>& control : std::as_const(mControls))
        if (control && control->objectName() == name && ControlInfo::Index(control) == index)
            return control;
    return nullptr;
}

void ControlOwner::PlaceControl(QObject* control, const ControlSpec& row, QWidget* /*parent*/) {
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return;
    widget->setGeometry(row.left, row.top, row.width, row.height);
    widget->setFont(ControlFont(row.font));
    if (!row.caption.isEmpty()) {
        const bool hasText = widget->metaObject()->indexOfProperty("text") >= 0;
        widget->setProperty(hasText ? "text" : "title", row.caption);
    }
    if (row.locks & (int(Lock::Right) | int(Lock::Bottom)))
        LockKeeper::Keep(widget, row.locks);
}

void ControlOwner::BuildControls(std::span<const ControlSpec> table) {
    for (const ControlSpec& row : table)
        AddControl(row);
}

QObject* ControlOwner::AddControl(const ControlSpec& row) {
    QWidget* parent = ContentArea();
    if (!row.parent.isEmpty()) {
        QObject* named = Control(row.parent);
        parent = named ? HolderOf(named, row.page) : nullptr;
        if (!parent) {
            System::DebugLog(QStringLiteral("No parent \"%1\" for control %2").arg(row.parent, row.name));
            parent = ContentArea();
        }
    }
    QObject* control = row.make(parent);
    control->setObjectName(row.name);
    control->setProperty(kTextFontProperty, row.font.isEmpty() ? QStringLiteral("System") : row.font);
    if (row.index >= 0)
        control->setProperty(kIndexProperty, row.index);
    PlaceControl(control, row, parent);
    mControls.append(control);
    return control;
}

void ControlOwner::OpenControls() {
    for (int i = 0; i < ControlCount(); ++i) {
        QObject* control = Control(i);
        if (auto* handler = dynamic_cast<OpenHandler*>(control))
            handler->OpenControl();
        else
            Events::Raise(control, "Open");
    }
}

ControlOwner* OwnerOf(const QObject* control) {
    for (QObject* up = control ? control->parent() : nullptr; up; up = up->parent())
        if (auto* owner = dynamic_cast<ControlOwner*>(up))
            return owner;
    return nullptr;
}

namespace Events {

bool Raise(QObject* control, const char* event, QList<QGenericArgument> arguments,
           QGenericReturnArgument result) {
    ControlOwner* owner = OwnerOf(control);
    if (!owner || control->objectName().isEmpty())
        return false;
    const int index = ControlInfo::Index(control);
    if (index >= 0)
        arguments.prepend(Arg(index));
    const QByteArray handler = control->objectName().toUtf8() + '_' + event;
    QObject* target = owner->OwnerObject();
    const QMetaObject* meta = target->metaObject();
    for (int m = 0; m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.name() != handler || method.parameterCount() != arguments.size())
            continue;
        arguments.resize(10);
        if (method.invoke(target, Qt::DirectConnection, result, arguments[0], arguments[1], arguments[2],
                          arguments[3], arguments[4], arguments[5], arguments[6], arguments[7], arguments[8],
                          arguments[9]))
            return true;
        System::DebugLog(
            QStringLiteral("Could not call %1 with its arguments").arg(QString::fromUtf8(handler)));
        return false;
    }
    return false;
}

} // namespace Events
