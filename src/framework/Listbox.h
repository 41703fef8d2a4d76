#pragma once

#include <QTreeWidget>

// The framework's list: rows of one or more columns.
class Listbox : public QTreeWidget {
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr);

    // Marks a cell for redrawing; -1 for the row or the column means every row
    // or every column.
    virtual void InvalidateCell(int row, int column);
};
