#pragma once

#include "framework/Variant.h"

#include <QWidgetAction>

// One item of a toolbar. Its name is its objectName, its caption its text, its
// tag its data; Pushed is the checked state of a toggle button.
class ToolButton : public QWidgetAction {
    Q_OBJECT
public:
    // The framework's tool-button styles.
    enum Styles {
        StylePushButton = 0,
        StyleSeparator = 1,
        StyleToggleButton = 2,
        StyleDropDown = 3,
        StyleSpace = 4,
        StyleFlexibleSpace = 5,
    };

    explicit ToolButton(QObject* parent = nullptr);

    int Style() const { return mStyle; }
    // A toggle button can be pushed; the separator and space styles take
    // effect when the button is appended to a toolbar.
    void SetStyle(int style);

private:
    int mStyle = StylePushButton;
};
