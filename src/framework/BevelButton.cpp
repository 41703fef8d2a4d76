/*
 * Forwards each click of the tool button as its Action event.
 */
#include "framework/BevelButton.h"

#include "framework/Control.h"

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent) {
    connect(this, &QToolButton::clicked, this, [this] { Events::Raise(this, "Action"); });
}
