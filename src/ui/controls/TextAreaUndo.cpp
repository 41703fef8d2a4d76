#include "ui/controls/TextAreaUndo.h"

TextAreaUndo::TextAreaUndo(QWidget* parent) : QTextEdit(parent) {}

void TextAreaUndo::ResetHistory() {
    mHistory = {toPlainText()};
}
