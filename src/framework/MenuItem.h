#pragma once

#include "framework/Variant.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

// One item of the menu model: a menu (an item with children) or a command.
// Its Name is the identity every lookup and handler binding uses.
class MenuItem : public QObject {
    Q_OBJECT
public:
    explicit MenuItem(const QString& name = {}, const QString& text = {}, const QString& shortcut = {},
                      bool autoEnable = true);

    QString Name() const { return objectName(); }
    // The caption; exactly "-" makes a separator, "&" marks the access key.
    QString Text() const { return mText; }
    void SetText(const QString& text);
    bool IsSeparator() const { return mText == QLatin1String("-"); }
    // In the framework's notation: "Cmd+W", "Command-Option-T"; empty for none.
    QString KeyboardShortcut() const { return mShortcut; }
    void SetKeyboardShortcut(const QString& shortcut);
    // The same as keys of this platform: Cmd is Ctrl, Option is Alt.
    QKeySequence ShortcutKeys() const;

    // Enabled at every menu update; otherwise disabled unless a handler of the
    // update enables it.
    bool AutoEnable() const { return mAutoEnable; }
    void SetAutoEnable(bool autoEnable) { mAutoEnable = autoEnable; }
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    bool Visible() const { return mVisible; }
    void SetVisible(bool visible);
    bool Checked() const { return mChecked; }
    void SetChecked(bool checked);
    Variant Tag() const { return mTag; }
    void SetTag(const Variant& tag) { mTag = tag; }
    // The item's index in its item array (items sharing one name); -1 alone.
    int Index() const { return mIndex; }
    void SetIndex(int index) { mIndex = index; }

    int Count() const;
    MenuItem* Item(int i) const;
    // Takes ownership of the item and puts it last among the children.
    void Append(MenuItem* item);
    // Removes the item from its menu and deletes it.
    void Close();
    // The item of that name in this item's tree, this item included; with an
    // index, the member of that item array. nullptr when there is none.
    MenuItem* Lookup(const QString& name, int index = -1) const;
    // Every item of the tree below this one, depth first.
    QList<MenuItem*> Descendants() const;

signals:
    // Caption, shortcut or state changed.
    void Changed();
    // An item was appended to or removed from this item's children.
    void ChildrenChanged();

private:
    QString mText;
    QString mShortcut;
    bool mAutoEnable = true;
    bool mEnabled = true;
    bool mVisible = true;
    bool mChecked = false;
    Variant mTag;
    int mIndex = -1;
    QList<QPointer<MenuItem>> mItems;
};
