/*
 * Implements the node of the menu model's tree. Its setters emit Changed only when a value
 * actually changes. Its children are a list of guarded pointers, and appending, closing or
 * destroying a child emits ChildrenChanged. ShortcutKeys turns the framework's shortcut notation
 * into a QKeySequence. Lookup and Descendants walk the tree depth first.
 */
#include "framework/MenuItem.h"

namespace {

// The framework's modifier names, as this platform's.
struct Modifier {
    const char* name;
    const char* keys;
};
const Modifier kModifiers[] = {
    {"Command", "Ctrl"}, {"Cmd", "Ctrl"},    {"Option", "Alt"},
    {"Alt", "Alt"},      {"Shift", "Shift"}, {"Control", "Meta"},
};

} // namespace

MenuItem::MenuItem(const QString& name, const QString& text, const QString& shortcut, bool autoEnable)
    : mText(text), mShortcut(shortcut), mAutoEnable(autoEnable) {
    // The name is kept as the objectName, which Name returns.
    setObjectName(name);
}

void MenuItem::SetText(const QString& text) {
    if (mText == text)
        return;
    mText = text;
    emit Changed();
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut) {
    if (mShortcut == shortcut)
        return;
    mShortcut = shortcut;
    emit Changed();
}

QKeySequence MenuItem::ShortcutKeys() const {
    QString rest = mShortcut;
    QStringList keys;
    // Each pass strips one modifier prefix, and the loop ends when a pass finds none. Example:
    // "Command-Option-T" yields Ctrl, then Alt, leaves "T", and builds "Ctrl+Alt+T".
    for (bool found = true; found && !rest.isEmpty();) {
        found = false;
        for (const Modifier& modifier : kModifiers) {
            const QString name = QLatin1String(modifier.name);
            // A character must follow the separator, so in "Cmd++" the "Cmd+" is stripped and "+"
            // remains as the key.
            if (rest.size() > name.size() + 1 && rest.startsWith(name, Qt::CaseInsensitive) &&
                (rest.at(name.size()) == QLatin1Char('+') || rest.at(name.size()) == QLatin1Char('-'))) {
                keys.append(QLatin1String(modifier.keys));
                rest = rest.mid(name.size() + 1);
                found = true;
                break;
            }
        }
    }
    // An empty shortcut, or one that is all modifiers with nothing after them, yields an empty
    // sequence.
    if (rest.isEmpty())
        return {};
    keys.append(rest);
    // Portable text reads the English modifier names that the table produces.
    return QKeySequence::fromString(keys.join(QLatin1Char('+')), QKeySequence::PortableText);
}

void MenuItem::SetEnabled(bool enabled) {
    if (mEnabled == enabled)
        return;
    mEnabled = enabled;
    emit Changed();
}

void MenuItem::SetVisible(bool visible) {
    if (mVisible == visible)
        return;
    mVisible = visible;
    emit Changed();
}

void MenuItem::SetChecked(bool checked) {
    if (mChecked == checked)
        return;
    mChecked = checked;
    emit Changed();
}

int MenuItem::Count() const {
    return int(mItems.size());
}

MenuItem* MenuItem::Item(int i) const {
    // Gives nullptr for an index out of range or for a destroyed child not yet removed.
    return i >= 0 && i < mItems.size() ? mItems.at(i).data() : nullptr;
}

void MenuItem::Append(MenuItem* item) {
    item->setParent(this);
    mItems.append(item);
    // A destroyed child's QPointer turns null, and removeAll(nullptr) drops it; the connection has
    // this item as its context, so it ends when this item is destroyed.
    connect(item, &QObject::destroyed, this, [this] {
        mItems.removeAll(nullptr);
        emit ChildrenChanged();
    });
    emit ChildrenChanged();
}

void MenuItem::Close() {
    if (auto* menu = qobject_cast<MenuItem*>(parent())) {
        // The item leaves its menu at once rather than at deletion, so Count, Lookup and
        // Descendants stop seeing it immediately; an item without a MenuItem parent is only
        // scheduled for deletion.
        menu->mItems.removeAll(this);
        setParent(nullptr);
        emit menu->ChildrenChanged();
    }
    deleteLater();
}

MenuItem* MenuItem::Lookup(const QString& name, int index) const {
    // A negative index matches any member; the first match wins, this item before its children and
    // earlier children before later ones.
    if (Name() == name && (index < 0 || mIndex == index))
        return const_cast<MenuItem*>(this);
    for (const QPointer<MenuItem>& item : mItems)
        if (MenuItem* found = item ? item->Lookup(name, index) : nullptr)
            return found;
    return nullptr;
}

QList<MenuItem*> MenuItem::Descendants() const {
    QList<MenuItem*> all;
    for (const QPointer<MenuItem>& item : mItems)
        if (item) {
            all.append(item);
            // Each child comes before its own descendants.
            all.append(item->Descendants());
        }
    return all;
}
