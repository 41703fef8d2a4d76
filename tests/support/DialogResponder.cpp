#include "support/DialogResponder.h"

#include <gtest/gtest.h>

int DialogResponder::MsgBox(const QString& text, int code, const QString& title) {
    const int split = text.indexOf(QStringLiteral("\n\n"));
    shown.append({split < 0 ? text : text.left(split), split < 0 ? QString() : text.mid(split + 2), code,
                  title, true});
    if (!mAnswers.isEmpty())
        return mAnswers.dequeue();
    const int buttons = code & 0x0F;
    if (buttons == ButtonsOK)
        return OK;
    ADD_FAILURE() << "unanswered message box: " << text.toStdString();
    return (buttons == ButtonsYesNo) ? No : Cancel;
}

void DialogResponder::ShowMessage(const QString& header, const QString& description, bool modal) {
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
