/*
 * Provides the Qt implementation of Dialogs and the static helpers that route through whichever
 * implementation Current returns. Current returns an implementation installed with SetCurrent, or
 * else a built-in QtDialogs object. Each QtDialogs method builds a Qt dialog or menu, registers it
 * in gShown through a WhileShown guard for as long as exec runs, and translates the outcome into
 * the framework's answers. CloseUnanswered walks that registry to end the waiting loops.
 * ShowMessage hands its text to the window installed with SetMessageWindow, and OpenURL falls back
 * to ShowNotOpened when ShowURL fails.
 */
#include "framework/Dialogs.h"

#include "framework/MenuItem.h"
#include "framework/SpecialFolder.h"
#include "platform/DebugLog.h"
#include "platform/SystemRoot.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

// Null until SetMessageWindow is called; while it is null, ShowMessage writes to the debug log
// instead.
Dialogs::MessageWindow gMessageWindow = nullptr;

// Puts the menu model's items into a QMenu, remembering which action stands
// for which item.
void FillMenu(QMenu* menu, const MenuItem& item, QHash<QAction*, MenuItem*>& chosen) {
    // Hidden children are skipped. A child with children of its own becomes a submenu and is not
    // entered in chosen, so only leaf items can come back as the user's choice.
    for (int i = 0; i < item.Count(); ++i) {
        MenuItem* child = item.Item(i);
        if (!child->Visible())
            continue;
        if (child->IsSeparator()) {
            menu->addSeparator();
        } else if (child->Count() > 0) {
            QMenu* sub = menu->addMenu(child->Text());
            sub->setEnabled(child->Enabled());
            FillMenu(sub, *child, chosen);
        } else {
            QAction* action = menu->addAction(child->Text());
            action->setEnabled(child->Enabled());
            // An item is made checkable only while it is checked, so an unchecked item shows as a
            // plain action with no check state.
            action->setCheckable(child->Checked());
            action->setChecked(child->Checked());
            chosen.insert(action, child);
        }
    }
}

// Where a chooser starts when the caller names no folder: the user's home, as
// a desktop program's chooser does, never the folder the program was started
// from.
QString StartingFolder(const QString& initialFolder) {
    return initialFolder.isEmpty() ? SpecialFolder::UserHome().NativePath() : initialFolder;
}

// A file dialog whose choose button takes the selected item, a folder too;
// double-clicking a folder (or a package) still opens it.
class ObjectChooser final : public QFileDialog {
public:
    // The non-native dialog is needed so that the accept override below runs. DontResolveSymlinks
    // keeps a link as the link itself, and the filter lists hidden and system entries but leaves
    // out "." and "..".
    ObjectChooser() {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontResolveSymlinks);
        setFileMode(QFileDialog::ExistingFile);
        setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        setDirectory(StartingFolder(QString()));
    }

    QString Chosen() const { return mChosen; }

    // A single selected folder or link is taken directly with done(Accepted) instead of going
    // through the base accept. For anything else, the base accept decides, and mChosen is set only
    // when it actually accepted.
    void accept() override {
        const QStringList selected = selectedFiles();
        if (selected.size() == 1) {
            const QFileInfo item(selected.constFirst());
            if (item.isDir() || item.isSymLink()) {
                mChosen = item.absoluteFilePath();
                done(QDialog::Accepted);
                return;
            }
        }
        QFileDialog::accept();
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
            mChosen = selectedFiles().constFirst();
    }

private:
    QString mChosen;
};

// The dialogs and pop-up menus up now, each while it waits for its answer.
QList<QPointer<QWidget>> gShown;

// Registers the widget in gShown for the lifetime of the guard, so the widget is listed only while
// its exec is running. Copying is disabled so that each registration belongs to exactly one scope.
class WhileShown {
public:
    explicit WhileShown(QWidget* shown) : mShown(shown) { gShown.append(shown); }
    ~WhileShown() { gShown.removeAll(mShown); }
    WhileShown(const WhileShown&) = delete;
    WhileShown& operator=(const WhileShown&) = delete;

private:
    QWidget* mShown;
};

// The answer of a box closed without a press of any of its buttons: its event
// loop ended with the program, or a confirmed quit closed it. It is the answer
// that takes no action (Cancel, No, Abort), never the one that goes ahead.
Dialogs::Answer Unanswered(int buttons) {
    // Example: ButtonsOKCancel, ButtonsYesNoCancel and ButtonsRetryCancel all fall to the default
    // case and give Cancel.
    switch (buttons) {
    case Dialogs::ButtonsOK:
        return Dialogs::OK;
    case Dialogs::ButtonsYesNo:
        return Dialogs::No;
    case Dialogs::ButtonsAbortRetryIgnore:
        return Dialogs::Abort;
    default:
        return Dialogs::Cancel;
    }
}

class QtDialogs final : public Dialogs {
public:
    // The code packs three things together: the buttons in its low four bits, the icon in the next
    // four, and the default button in bits 256 and 512. Example: 4 + 32 + 256 = 292 gives Yes and
    // No, the question icon, and the second button as default.
    int MsgBox(const QString& text, int code, const QString& title) override {
        QMessageBox box;
        box.setWindowTitle(title);
        box.setText(text);
        switch (code & 0x0F) {
        case ButtonsOKCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case ButtonsAbortRetryIgnore:
            box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
            break;
        case ButtonsYesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case ButtonsYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case ButtonsRetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
        }
        switch (code & 0xF0) {
        case IconStop:
            box.setIcon(QMessageBox::Critical);
            break;
        case IconQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case IconCaution:
            box.setIcon(QMessageBox::Warning);
            break;
        case IconNote:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
        }
        const QList<QAbstractButton*> buttons = box.buttons();
        // ThirdButtonDefault takes precedence over SecondButtonDefault. The index counts in the
        // order box.buttons() returns them, and an index past the last button leaves Qt's own
        // default in place.
        const int defaultIndex = (code & ThirdButtonDefault) ? 2 : (code & SecondButtonDefault) ? 1 : 0;
        if (defaultIndex < buttons.size())
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultIndex)));

        const WhileShown shown(&box);
        // NoButton means the box closed without any button being pressed, which maps to the answer
        // that takes no action. The default case covers Ok.
        switch (box.exec()) {
        case QMessageBox::NoButton:
            return Unanswered(code & 0x0F);
        case QMessageBox::Cancel:
            return Cancel;
        case QMessageBox::Abort:
            return Abort;
        case QMessageBox::Retry:
            return Retry;
        case QMessageBox::Ignore:
            return Ignore;
        case QMessageBox::Yes:
            return Yes;
        case QMessageBox::No:
            return No;
        default:
            return OK;
        }
    }

    void ShowMessage(const QString& header, const QString& description, bool modal) override {
        if (gMessageWindow)
            gMessageWindow(header, description, modal);
        else
            System::DebugLog(header + QStringLiteral("\n\n") + description);
    }

    QString SelectFolder(const QString& title, const QString& prompt, const QString& filter,
                         const QString& initialFolder) override {
        // Each empty argument leaves Qt's own value. On acceptance, the first selected path is
        // returned.
        QFileDialog dialog;
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!filter.isEmpty())
            dialog.setNameFilter(filter);
        if (!prompt.isEmpty())
            dialog.setLabelText(QFileDialog::FileName, prompt);
        if (!title.isEmpty())
            dialog.setWindowTitle(title);
        dialog.setDirectory(StartingFolder(initialFolder));
        const WhileShown shown(&dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    QString ChooseObject() override {
        ObjectChooser dialog;
        const WhileShown shown(&dialog);
        return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : QString();
    }

    // menu.exec returns the triggered action, or nullptr when the menu is dismissed. Looking
    // either one up in chosen gives the matching MenuItem, or nullptr when there is no match.
    MenuItem* PopupMenu(const MenuItem& item) override {
        QMenu menu;
        QHash<QAction*, MenuItem*> chosen;
        FillMenu(&menu, item, chosen);
        const WhileShown shown(&menu);
        return chosen.value(menu.exec(QCursor::pos()));
    }

    // A parent window combined with WindowModal makes the box modal to that window only. The
    // message is HTML-escaped because the box uses rich text.
    Answer ShowMessageDialog(const MessageDialog& dialog, QWidget* window) override {
        QMessageBox box(window);
        box.setWindowModality(Qt::WindowModal);
        // The message in bold over its explanation, as the system shows it.
        box.setTextFormat(Qt::RichText);
        box.setText(QStringLiteral("<b>") + dialog.message.toHtmlEscaped() + QStringLiteral("</b>"));
        box.setInformativeText(dialog.explanation);
        switch (dialog.icon) {
        case MessageDialog::Caution:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageDialog::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageDialog::Question:
            box.setIcon(QMessageBox::Question);
            break;
        default:
            box.setIcon(QMessageBox::Information);
            break;
        }
        // The action button is the default for Return, and the cancel button, when present,
        // answers Escape.
        QPushButton* action = box.addButton(dialog.actionCaption, QMessageBox::AcceptRole);
        box.setDefaultButton(action);
        QPushButton* cancel = nullptr;
        if (!dialog.cancelCaption.isEmpty()) {
            cancel = box.addButton(dialog.cancelCaption, QMessageBox::RejectRole);
            box.setEscapeButton(cancel);
        }
        const WhileShown shown(&box);
        box.exec();
        // Unanswered, a question is cancelled: only a press of its action
        // button takes its action.
        return !cancel || box.clickedButton() == action ? OK : Cancel;
    }

    bool ShowURL(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

// Not owned; set by SetCurrent and read by Current.
Dialogs* gInstalled = nullptr;

} // namespace

// Any failure to open leads to a modal message naming the URL.
void Dialogs::OpenURL(const QString& url) {
    if (!Current().ShowURL(url))
        ShowNotOpened(url);
}

void Dialogs::ShowNotOpened(const QString& url) {
    const QUrl address(url);
    QString header = QStringLiteral("The page could not be opened.");
    QString shown = address.toDisplayString();
    if (address.isLocalFile()) {
        // A file of the system by its system path, as every message names it.
        const QString path = address.toLocalFile();
        const QString systemPath = SystemRoot::SystemPathOf(path);
        shown = systemPath.isEmpty() ? path : systemPath;
        header = QFileInfo(path).isDir() ? QStringLiteral("The folder could not be opened.")
                                         : QStringLiteral("The file could not be opened.");
    }
    Current().ShowMessage(header, QStringLiteral("No program on this system could open \"%1\".").arg(shown),
                          true);
}

// A QPointer becomes null once its widget is gone, so such entries are skipped. A dialog is
// rejected, which ends its exec. Any other widget, such as a pop-up menu, is closed, so its exec
// returns nullptr.
void Dialogs::CloseUnanswered() {
    // Over a copy, whatever closing one of them may do to the list.
    const QList<QPointer<QWidget>> up = gShown;
    for (const QPointer<QWidget>& shown : up) {
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
        else if (shown)
            shown->close();
    }
}

// The code is 4 + 32 = 36; No, Cancel or no answer all give false.
bool Dialogs::AskYes(const QString& question) {
    return Current().MsgBox(question, ButtonsYesNo | IconQuestion, QString()) == Yes;
}

// The Qt implementation is a function-local static, built on first use. An installed
// implementation takes precedence.
Dialogs& Dialogs::Current() {
    static QtDialogs qtDialogs;
    return gInstalled ? *gInstalled : qtDialogs;
}

// Only the pointer is stored; the caller must keep the object alive until it is replaced or reset
// to nullptr.
void Dialogs::SetCurrent(Dialogs* dialogs) {
    gInstalled = dialogs;
}

// The window is stored as is; passing nullptr sends messages back to the debug log.
void Dialogs::SetMessageWindow(MessageWindow window) {
    gMessageWindow = window;
}
