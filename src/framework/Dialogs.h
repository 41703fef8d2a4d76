#pragma once

#include <QString>

class MenuItem;
class QWidget;

// The framework's message dialog: a message over its explanation, an icon and
// two buttons, the action button (the default: Return presses it) and, when
// it has a caption, the cancel button (Escape presses it). It is shown as a
// sheet of a window: modal to that window only.
struct MessageDialog {
    enum Icon { Note = 0, Caution = 1, Stop = 2, Question = 3 };
    QString message;
    QString explanation;
    Icon icon = Note;
    QString actionCaption = QStringLiteral("OK");
    QString cancelCaption; // empty: no cancel button
};

// Every modal interaction of the program goes through the current Dialogs
// object, so that tests can answer it from a queue instead of blocking. The
// program uses the Qt implementation unless another one is installed.
class Dialogs {
public:
    // Answers of the framework's message box.
    enum Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
    // Buttons and icon of the framework's message box, added together.
    enum Code {
        ButtonsOK = 0,
        ButtonsOKCancel = 1,
        ButtonsAbortRetryIgnore = 2,
        ButtonsYesNoCancel = 3,
        ButtonsYesNo = 4,
        ButtonsRetryCancel = 5,
        IconStop = 16,
        IconQuestion = 32,
        IconCaution = 48,
        IconNote = 64,
        SecondButtonDefault = 256,
        ThirdButtonDefault = 512,
    };

    virtual ~Dialogs() = default;

    // The framework's modal message box; returns one of Answer. A box closed
    // without an answer (the program ending while it is up) returns the
    // answer that takes no action: Cancel, No or Abort (OK when it has only OK).
    virtual int MsgBox(const QString& text, int code, const QString& title) = 0;
    // The program's own message box: a bold header over a description, with an
    // OK button. A modal box returns when the user has closed it.
    virtual void ShowMessage(const QString& header, const QString& description, bool modal) = 0;
    // The window that shows the program's own message box; the application
    // installs it at start. Until then a message goes to the debug log only.
    using MessageWindow = void (*)(const QString& header, const QString& description, bool modal);
    static void SetMessageWindow(MessageWindow window);
    // The framework's folder chooser, shown modally. Empty texts leave the
    // platform's own wording; an empty initialFolder starts in the user's
    // home folder. Returns the chosen folder's path, or empty text when the
    // user cancels.
    virtual QString SelectFolder(const QString& title, const QString& prompt, const QString& filter,
                                 const QString& initialFolder) = 0;
    // The chooser of one item to act on, shown modally with the platform's own
    // wording: a file, a folder or a package, hidden items listed, and a
    // symbolic link chosen as the link itself, never its target. It starts in
    // the user's home folder. Returns the item's path, or empty text when the
    // user cancels.
    virtual QString ChooseObject() = 0;

    // Shows the menu's items as a pop-up menu at the mouse pointer and returns
    // when the user has chosen one (returned) or dismissed the menu (nullptr).
    virtual MenuItem* PopupMenu(const MenuItem& menu) = 0;

    // Shows the message dialog attached to the window and returns when it is
    // answered: OK for its action button, Cancel for its cancel button. A
    // dialog with a cancel button that closes without an answer (the program
    // ending while it is up) returns Cancel.
    virtual Answer ShowMessageDialog(const MessageDialog& dialog, QWidget* window) = 0;

    // Hands a URL (a web address or a file's URL) to the system, which opens
    // it in the application it chooses, normally the web browser. False when
    // nothing on the system could open it.
    virtual bool ShowURL(const QString& url) = 0;
    // Opens the URL through ShowURL; when nothing could open it, the
    // program's message box says so (ShowNotOpened).
    static void OpenURL(const QString& url);
    // Says in the program's message box, modally, that the page, file or
    // folder at the URL could not be opened, naming it: a web address as it
    // is, a file or folder by its path (below the system root, its system
    // path).
    static void ShowNotOpened(const QString& url);

    // Closes the dialogs and pop-up menus that are up, unanswered, as a quit
    // the user has confirmed does: each returns the answer that takes no
    // action.
    static void CloseUnanswered();

    // Asks the question in the framework's message box with Yes and No, the
    // question icon and no title; true only when the answer is Yes.
    static bool AskYes(const QString& question);

    static Dialogs& Current();
    // Installs another implementation; nullptr restores the Qt one. The caller
    // keeps ownership.
    static void SetCurrent(Dialogs* dialogs);
};
