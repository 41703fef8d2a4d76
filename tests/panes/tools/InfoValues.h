#pragma once

#include "framework/Label.h"
#include "panes/tools/ccMain_Tools.h"

#include <QStringList>

// The texts of the Tools page's value labels, in the order the page makes
// them (the Hardware sub-tab's, then the Operating System sub-tab's).
inline QStringList InfoValues(const ccMain_Tools& pane) {
    QStringList texts;
    for (Label* label : pane.findChildren<Label*>())
        if (label->objectName().startsWith("lblInfo"))
            texts << label->text();
    return texts;
}
