#pragma once

#include <QStringList>
#include <QTextEdit>

// The multi-line text entry that keeps its own undo history.
class TextAreaUndo : public QTextEdit {
    Q_OBJECT
public:
    explicit TextAreaUndo(QWidget* parent = nullptr);

    // Forgets the earlier states: the current text becomes the only state.
    void ResetHistory();
    QStringList History() const { return mHistory; }

private:
    QStringList mHistory;
};
