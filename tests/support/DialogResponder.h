#pragma once

#include "framework/Dialogs.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Answers the program's dialogs from a queue and records every one shown.
// Installed while it lives. A box with only an OK button needs no answer; a
// box that asks a question with no answer queued fails the test and gets
// Cancel (or No), and so does a folder chooser with no folder queued.
class DialogResponder final : public Dialogs {
public:
    struct Shown {
        QString header;
        QString description;
        // The framework box's buttons and icon; -1 for the program's own box;
        // a message dialog's icon (MessageDialog::Icon).
        int code = 0;
        QString title;
        bool modal = true;
        // A message dialog's buttons: its action button, then its cancel
        // button when it has one. Empty for the boxes.
        QStringList buttons;
    };

    // A pop-up menu as it was shown: every item's caption, depth first, an
    // item of a submenu as "Submenu/Item", separators as "-"; and the
    // captions of the items that were enabled.
    struct ShownMenu {
        QStringList items;
        QStringList enabled;
    };

    DialogResponder() { Dialogs::SetCurrent(this); }
    ~DialogResponder() override { Dialogs::SetCurrent(nullptr); }
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    // One folder chooser that was shown, with the texts it was given.
    struct FolderChooser {
        QString title;
        QString prompt;
        QString filter;
        QString initialFolder;
    };

    // The answer of the next question (for a message dialog, OK presses its
    // action button and Cancel its cancel button). meanwhile, when given, runs while the
    // box is shown, before the answer: what happens as the user reads it.
    void answer(int answer, std::function<void()> meanwhile = {}) { mAnswers.enqueue({answer, meanwhile}); }
    // The folder the next folder chooser returns; empty text cancels it.
    void chooseFolder(const QString& path) { mFolders.enqueue(path); }
    // The item the next choose-object dialog returns; empty text cancels it.
    void chooseObject(const QString& path) { mObjects.enqueue(path); }
    // The item the next pop-up menu chooses, by its caption as ShownMenu lists
    // it; empty text dismisses the menu. Without a choice queued, a menu is
    // dismissed.
    void choose(const QString& item) { mChoices.enqueue(item); }

    int MsgBox(const QString& text, int code, const QString& title) override;
    void ShowMessage(const QString& header, const QString& description, bool modal) override;
    QString SelectFolder(const QString& title, const QString& prompt, const QString& filter,
                         const QString& initialFolder) override;
    QString ChooseObject() override;
    MenuItem* PopupMenu(const MenuItem& menu) override;
    Dialogs::Answer ShowMessageDialog(const MessageDialog& dialog, QWidget* window) override;
    bool ShowURL(const QString& url) override {
        urls.append(url);
        return opensURLs;
    }

    QList<Shown> shown;
    QList<FolderChooser> folderChoosers;
    // How many choose-object dialogs were shown.
    int objectChoosers = 0;
    QList<ShownMenu> menus;
    // The URLs handed to the system, in order.
    QStringList urls;
    // Whether the system has a program that opens them; false as on a
    // desktop without one, where every URL fails to open.
    bool opensURLs = true;

private:
    // The next queued answer, after running what happens meanwhile.
    std::optional<int> NextAnswer();

    struct Answer {
        int answer;
        std::function<void()> meanwhile;
    };
    QQueue<Answer> mAnswers;
    QQueue<QString> mFolders;
    QQueue<QString> mObjects;
    QQueue<QString> mChoices;
};
