/*
 * Builds the unsupported-system warning, centres it on the first listed screen when it is shown,
 * and stores the check box when it closes. After the controls are built, both labels are restyled
 * as black, wrapped and unselectable, and the upper one is made bold. The start-up shows the
 * window modally and goes on once it has closed.
 */
#include "app/wndSuggestUpgrade.h"

#include "core/CorePreferences.h"
#include "core/GlobalMethods.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Screens.h"
#include "framework/TextFit.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"

namespace {

const Window::Layout kWindow = {.title = QStringLiteral("Unsupported Operating System"),
                                .width = 458,
                                .height = 186,
                                .frame = 1,
                                .closeBox = false,
                                .minimizeButton = false,
                                .maximizeButton = false};

// The rows carry no tab order; the two texts are given here and restyled by MakeInfoLabel after
// building.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>(QStringLiteral("cvsAppIcon"), 20, 14, 64, 64),
        Words({}, "lblBigBoldInfo", 96, 14, 346, 34, "System", {},
              "This application is not supported on this version of your operating system.")
            .Locks(Lock::Left | Lock::Top | Lock::Right),
        Words({}, "lblSmallInfo", 96, 54, 346, 42, "SmallSystem", {},
              "Please check the system requirements. Launch will continue; however, keep in mind, some "
              "features may simply not work or cause the program to become unstable."),
        Check({}, "chkTigerWarning", 96, 108, 346, "Continue to show this warning").Font("SmallSystem"),
        Push({}, "btnQuit", 96, 146, 69, "Quit").Font("System"),
        Push({}, "btnSubmitReport", 333, 146, 105, "Continue...").Font("System"),
    };
    return rows;
}

// Black, word-wrapped text that cannot be selected.
void MakeInfoLabel(Label* label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Copies the label's palette and changes only the window-text colour, so its other colours are
    // kept.
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
}

} // namespace

wndSuggestUpgrade::wndSuggestUpgrade() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);

    MakeInfoLabel(lblBigBoldInfo());
    MakeInfoLabel(lblSmallInfo());
    // Bold is set on a copy of the label's own font, so its family and size are kept.
    QFont bold = lblBigBoldInfo()->font();
    bold.setBold(true);
    lblBigBoldInfo()->setFont(bold);
    // Neither button is the default or cancel button.
    btnQuit()->setAutoDefault(false);
    btnSubmitReport()->setAutoDefault(false);
}

void wndSuggestUpgrade::btnQuit_Action() {
    GlobalMethods::ForceQuit(GlobalMethods::kExitSuccess);
}

void wndSuggestUpgrade::btnSubmitReport_Action() {
    Close();
}

bool wndSuggestUpgrade::Event_CancelClose() {
    // The start-up reads this key before showing the warning, so a checked box brings the warning
    // back at the next start.
    CorePreferences::SetPrefsValue(CorePreferences::Key::ShowUnsupportedWarning,
                                   chkTigerWarning()->isChecked());
    return false;
}

void wndSuggestUpgrade::showEvent(QShowEvent* event) {
    // Placed at the centre of the main screen: the warning comes before any
    // other window of the program is open.
    const QList<Screens::Screen> screens = Screens::Current().List();
    // With no screen listed, the window keeps the position it already has.
    if (!screens.isEmpty()) {
        const QRect area = screens.first().available;
        // For example, a 1280 by 800 available area at the origin puts a window 458 wide and 186
        // high at left (1280 - 458) / 2 = 411 and top (800 - 186) / 2 = 307.
        SetLeft(area.left() + (area.width() - Width()) / 2);
        SetTop(area.top() + (area.height() - Height()) / 2);
    }
    // The base handler runs after the move, so the window's position is already set when it does.
    WindowXPN::showEvent(event);
}

#define VANTOR_CONTROLS_OWNER wndSuggestUpgrade
VANTOR_SUGGEST_UPGRADE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
