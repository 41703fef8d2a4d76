#include "ui/controls/TextFieldUndo.h"

TextFieldUndo::TextFieldUndo(QWidget* parent) : QLineEdit(parent) {}

void TextFieldUndo::ResetHistory() {
    mHistory = {text()};
}
