/*
 * Gives text controls a shared set of Edit and Speech commands. CanDo decides whether a command
 * applies from the control's text, selection, read-only and password state, and Perform carries it
 * out through the selection methods the control supplies. Commands arrive from the contextual menu
 * built by PopulateBase and shown by ShowPopup, or from menu bar handlers registered in the
 * constructor. HandleEnableMenuItems sets the menu bar's items from CanDo. Combo boxes take part
 * only through the contextual menu.
 */
#include "ui/controls/EditableText.h"

#include "core/UniversalExtension.h"
#include "framework/Control.h"
#include "framework/Dialogs.h"
#include "framework/MenuItems.h"
#include "framework/Speech.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString kUndo = QStringLiteral("Undo");
const QString kCut = QStringLiteral("Cut");
const QString kCopy = QStringLiteral("Copy");
const QString kPaste = QStringLiteral("Paste");
const QString kDelete = QStringLiteral("Delete");
const QString kSelectAll = QStringLiteral("Select All");
const QString kStartSpeaking = QStringLiteral("Start Speaking");
const QString kStopSpeaking = QStringLiteral("Stop Speaking");

// The menu bar's item of each command: found through its accessor, or by its
// name for the items that every text control answers alike. Some items are
// only ever enabled here (their state otherwise stays as the enable pass left
// it); the others are also disabled when the control cannot do the command.
struct MenuBarCommand {
    // The menu bar handler's name, also used to find an item that has no accessor.
    const char* name;
    // Refers to one of the key strings above; handlers capture it by reference.
    const QString& key;
    MenuItem* (*accessor)();
    bool onlyEnable;
};
const MenuBarCommand kMenuBarCommands[] = {
    {"EditUndo", kUndo, EditUndo, true},
    {"EditCut", kCut, nullptr, false},
    {"EditCopy", kCopy, nullptr, false},
    {"EditPaste", kPaste, nullptr, false},
    {"EditClear", kDelete, nullptr, false},
    {"EditSelectAll", kSelectAll, EditSelectAll, false},
    {"SpeechStartSpeaking", kStartSpeaking, SpeechStartSpeaking, true},
    {"SpeechStopSpeaking", kStopSpeaking, SpeechStopSpeaking, true},
};

bool Is(const QString& key, const QString& command) {
    return key.compare(command, Qt::CaseInsensitive) == 0;
}

bool ClipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

EditableText::EditableText(Kind kind) : mKind(kind) {
    if (kind == Kind::ComboBox)
        return;
    for (const MenuBarCommand& command : kMenuBarCommands)
        AddMenuHandler(QLatin1String(command.name), [this, &key = command.key] {
            Perform(key);
            return true;
        });
}

bool EditableText::CanDo(const QString& key) const {
    const int length = int(Text().size());
    if (Is(key, kUndo))
        return !ReadOnly() && HistoryCount() > 1;
    if (Is(key, kCut))
        return !ReadOnly() && SelLength() != 0 && !Password();
    if (Is(key, kCopy))
        return SelLength() != 0 && !Password();
    if (Is(key, kPaste))
        return !ReadOnly() && ClipboardHasText();
    if (Is(key, kDelete))
        return !ReadOnly() && SelLength() != 0;
    // Select All is offered only while some text is not yet selected.
    if (Is(key, kSelectAll))
        return SelLength() != length && length > 0;
    if (Is(key, kStartSpeaking))
        return length > 0;
    // Unknown keys give false, and Stop Speaking is always available.
    return Is(key, kStopSpeaking);
}

void EditableText::Perform(const QString& key) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The selection is read before any change, for Cut, Copy and speaking.
    const QString selected = Text().mid(SelStart(), SelLength());
    if (Is(key, kUndo)) {
        UndoAction();
    } else if (Is(key, kCut)) {
        // Cut and Copy never put a password's text on the clipboard.
        if (ReadOnly() || Password())
            return;
        clipboard->setText(selected);
        SetSelText(QString());
    } else if (Is(key, kCopy)) {
        if (!Password())
            clipboard->setText(selected);
    } else if (Is(key, kPaste)) {
        if (!ReadOnly())
            SetSelText(clipboard->text());
    } else if (Is(key, kDelete)) {
        if (!ReadOnly())
            SetSelText(QString());
    } else if (Is(key, kSelectAll)) {
        SelectAllText();
    } else if (Is(key, kStartSpeaking)) {
        Speech::Current().Speak(SelLength() == 0 ? Text() : selected);
    } else if (Is(key, kStopSpeaking)) {
        Speech::Current().Speak(QStringLiteral(" "));
    }
}

void EditableText::StyleReplace(const QString& find, const QString& replacement) {
    if (ReadOnly())
        return;
    // Only the first match, ignoring case, is replaced.
    const qsizetype found = Text().indexOf(find, 0, Qt::CaseInsensitive);
    if (found < 0)
        return;
    SetSelection(int(found), int(find.size()));
    SetSelText(replacement);
}

void EditableText::StyleReplaceAll(const QString& find, const QString& replacement) {
    // An empty find text would match everywhere without end.
    if (ReadOnly() || find.isEmpty())
        return;
    // The search resumes after the inserted replacement, so a replacement containing the find text
    // is not matched again. Example: "aXa", find "a", replacement "bb" matches at 0, then at 3,
    // giving "bbXbb", and the search from 5 ends.
    for (qsizetype found = 0; (found = Text().indexOf(find, found, Qt::CaseInsensitive)) >= 0;
         found += replacement.size()) {
        SetSelection(int(found), int(find.size()));
        SetSelText(replacement);
    }
}

void EditableText::PopulateBase(MenuItem& menu) {
    const auto append = [this](MenuItem* to, const QString& key) {
        // CanDo is evaluated as the menu is built, so each item shows the state at the moment the
        // menu opens. An Area control passes the key again, which HandleItem reads back through
        // the item's Tag; other kinds are read by the item's Text.
        UniversalExtension::AppendXPN(to, key, mKind == Kind::Area ? key : QString(), CanDo(key), false,
                                      QString(), true);
    };
    append(&menu, kUndo);
    UniversalExtension::AddSeparatorXPN(&menu);
    for (const QString& key : {kCut, kCopy, kPaste, kDelete})
        append(&menu, key);
    UniversalExtension::AddSeparatorXPN(&menu);
    append(&menu, kSelectAll);
    UniversalExtension::AddSeparatorXPN(&menu);
    // Speech becomes a submenu after the last separator.
    auto* speech = new MenuItem(QString(), QStringLiteral("Speech"));
    append(speech, kStartSpeaking);
    append(speech, kStopSpeaking);
    menu.Append(speech);
}

void EditableText::HandleItem(const MenuItem& item) {
    Perform(mKind == Kind::Area ? item.Tag().toString() : item.Text());
}

void EditableText::ShowPopup() {
    MenuItem menu;
    PopulateBase(menu);
    if (const MenuItem* chosen = Dialogs::Current().PopupMenu(menu))
        HandleItem(*chosen);
}

void EditableText::HandleEnableMenuItems() {
    if (mKind == Kind::ComboBox)
        return;
    for (const MenuBarCommand& command : kMenuBarCommands) {
        // Items without an accessor are looked up by name, and a missing item is skipped.
        MenuItem* item = command.accessor ? command.accessor() : MenuBarItem(QLatin1String(command.name));
        if (!item)
            continue;
        if (!command.onlyEnable)
            item->SetEnabled(CanDo(command.key));
        else if (CanDo(command.key))
            item->Enable();
    }
    // The owner's EnableMenuItems runs after the items are set, so it can change them further.
    Events::Raise(dynamic_cast<QObject*>(this), "EnableMenuItems");
}
