/*
 * Answers the program's dialogs in tests. Each dialog call records what was shown, then takes the
 * next queued answer, folder, object or menu choice. A question that finds nothing queued fails
 * the test through ADD_FAILURE. Message boxes and message dialogs share one answer queue through
 * NextAnswer, so answers must be queued in the order the program asks. ListMenu flattens each
 * pop-up menu into captions and finds the queued choice among them.
 */
#include "support/DialogResponder.h"

#include "framework/MenuItem.h"

#include <gtest/gtest.h>

namespace {

// Lists the items below item into menu and gives the one captioned choice.
MenuItem* ListMenu(const MenuItem& item, const QString& prefix, DialogResponder::ShownMenu& menu,
                   const QString& choice) {
    MenuItem* chosen = nullptr;
    for (int i = 0; i < item.Count(); ++i) {
        MenuItem* child = item.Item(i);
        const QString caption = prefix + child->Text();
        menu.items.append(caption);
        if (child->Enabled())
            menu.enabled.append(caption);
        // Only an enabled item with no submenu can be chosen; a submenu's own caption never
        // matches.
        if (caption == choice && child->Enabled() && child->Count() == 0)
            chosen = child;
        // A submenu's items are listed right after it, with the parent's caption and "/" as
        // prefix, such as "View/Zoom". A match found below replaces one found earlier.
        if (MenuItem* below = ListMenu(*child, caption + '/', menu, choice))
            chosen = below;
    }
    return chosen;
}

} // namespace

std::optional<int> DialogResponder::NextAnswer() {
    if (mAnswers.isEmpty())
        return std::nullopt;
    const Answer next = mAnswers.dequeue();
    if (next.meanwhile)
        next.meanwhile();
    return next.answer;
}

int DialogResponder::MsgBox(const QString& text, int code, const QString& title) {
    // The text up to the first blank line becomes the header and the rest the description.
    // "Delete?\n\nGone" splits at index 7 into "Delete?" and "Gone".
    const int split = text.indexOf(QStringLiteral("\n\n"));
    shown.append({split < 0 ? text : text.left(split), split < 0 ? QString() : text.mid(split + 2), code,
                  title, true});
    if (const std::optional<int> answer = NextAnswer())
        return *answer;
    // The low four bits of code select the buttons; a box with only OK is answered OK without
    // using the queue.
    const int buttons = code & 0x0F;
    if (buttons == ButtonsOK)
        return OK;
    ADD_FAILURE() << "unanswered message box: " << text.toStdString();
    // An unanswered yes/no box reports No; any other unanswered question reports Cancel.
    return (buttons == ButtonsYesNo) ? No : Cancel;
}

Dialogs::Answer DialogResponder::ShowMessageDialog(const MessageDialog& dialog, QWidget* /*window*/) {
    QStringList buttons{dialog.actionCaption};
    if (!dialog.cancelCaption.isEmpty())
        buttons.append(dialog.cancelCaption);
    shown.append({dialog.message, dialog.explanation, dialog.icon, QString(), true, buttons});
    if (const std::optional<int> answer = NextAnswer())
        return *answer == Cancel && !dialog.cancelCaption.isEmpty() ? Cancel : OK;
    ADD_FAILURE() << "unanswered message dialog: " << dialog.message.toStdString();
    return dialog.cancelCaption.isEmpty() ? OK : Cancel;
}

void DialogResponder::ShowMessage(const QString& header, const QString& description, bool modal) {
    // Notices take no answer and leave the answer queue untouched.
    shown.append({header, description, -1, QString(), modal});
}

QString DialogResponder::SelectFolder(const QString& title, const QString& prompt, const QString& filter,
                                      const QString& initialFolder) {
    folderChoosers.append({title, prompt, filter, initialFolder});
    if (!mFolders.isEmpty())
        return mFolders.dequeue();
    ADD_FAILURE() << "unanswered folder chooser";
    return {};
}

QString DialogResponder::ChooseObject() {
    ++objectChoosers;
    if (!mObjects.isEmpty())
        return mObjects.dequeue();
    ADD_FAILURE() << "unanswered choose-object dialog";
    return {};
}

MenuItem* DialogResponder::PopupMenu(const MenuItem& menu) {
    // The choice is taken off the queue even when nothing matches, so a later menu does not
    // inherit it.
    const QString choice = mChoices.isEmpty() ? QString() : mChoices.dequeue();
    ShownMenu listed;
    MenuItem* chosen = ListMenu(menu, QString(), listed, choice);
    menus.append(listed);
    if (!choice.isEmpty() && !chosen)
        ADD_FAILURE() << "no enabled menu item " << choice.toStdString();
    return chosen;
}
