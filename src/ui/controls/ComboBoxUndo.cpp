#include "ui/controls/ComboBoxUndo.h"

ComboBoxUndo::ComboBoxUndo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
}

void ComboBoxUndo::ResetHistory() {
    mHistory = {currentText()};
}
