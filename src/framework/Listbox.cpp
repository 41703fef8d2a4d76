#include "framework/Listbox.h"

Listbox::Listbox(QWidget* parent) : QTreeWidget(parent) {}

void Listbox::InvalidateCell(int row, int column) {
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item || column < 0) {
        viewport()->update();
        return;
    }
    viewport()->update(visualRect(indexFromItem(item, column)));
}
