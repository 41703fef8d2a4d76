#pragma once

#include <QComboBox>
#include <QStringList>

// The editable combo box that keeps its own undo history.
class ComboBoxUndo : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxUndo(QWidget* parent = nullptr);

    // Forgets the earlier texts: the current text becomes the only state.
    void ResetHistory();
    QStringList History() const { return mHistory; }

private:
    QStringList mHistory;
};
