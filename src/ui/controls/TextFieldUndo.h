#pragma once

#include <QLineEdit>
#include <QStringList>

// The single-line text entry that keeps its own undo history.
class TextFieldUndo : public QLineEdit {
    Q_OBJECT
public:
    explicit TextFieldUndo(QWidget* parent = nullptr);

    // Forgets the earlier texts: the current text becomes the only state.
    void ResetHistory();
    QStringList History() const { return mHistory; }

private:
    QStringList mHistory;
};
