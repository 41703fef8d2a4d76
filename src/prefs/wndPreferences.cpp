#include "prefs/wndPreferences.h"

#include "core/CorePreferences.h"
#include "core/GlobalImages.h"
#include "core/GlobalMethods.h"
#include "core/ToolbarExtension.h"
#include "core/WindowPrefs.h"
#include "framework/Label.h"
#include "framework/MenuItems.h"
#include "framework/PagePanel.h"
#include "framework/ToolButton.h"
#include "framework/Toolbar.h"
#include "online/ccSoftwareUpdate.h"
#include "platform/Clock.h"
#include "prefs/TimerChangePaneCheck.h"
#include "prefs/ccDebugSettings.h"
#include "settings/SelectablePage.h"
#include "ui/windows/AKCore.h"

#include <algorithm>
#include <iterator>

namespace {

// A pane switch moves the window over a quarter of a second along the
// quadratic ease-in; the pane shows once the window has its size, or after a
// second in any case (a window manager may refuse the size, or the window
// may be minimised meanwhile).
constexpr double kMoveSeconds = 0.25;
constexpr int32_t kEaseInQuad = 1;
constexpr double kGiveUpMicroseconds = 1000000;

// The panes, in the order of their pages of panMain and of their toolbar
// buttons. Each pane is one control of its page, its content: the content's
// bottom plus the margin below it is the window's content height for the pane.
// A content that is a page (SelectablePage) is loaded with the window.
struct PreferencesPane {
    const char* button;
    const char* title;
    PictureRef (*icon)();
    const char* content;
    int32_t margin;
    bool debuggingOnly;
};

const PreferencesPane kPanes[] = {
    {"btnGeneral", "General", GlobalImages::picToolbarGeneral, "lblNoPrefsNotice", 20, false},
    {"btnSoftwareUpdate", "Software Update", GlobalImages::picToolbarSoftwareUpdate, "ccSoftwareUpdate1", 0,
     false},
    {"btnDebug", "Debug", GlobalImages::picToolbarDebug, "ccDebugSettings1", 0, true},
};

constexpr int32_t kPaneCount = int32_t(std::size(kPanes));

// The pane's toolbar picture as a pixmap, made once for the program and drawn
// by every window. Qt keeps the pixmaps that an icon draws in its
// program-wide cache under the identity of the icon's pixmap: a pixmap made
// anew for each window would stay there after the window had gone, one set
// for every window ever opened.
QPixmap PaneIcon(const PreferencesPane& pane) {
    struct Made {
        PictureRef picture;
        QPixmap pixmap;
    };
    static Made made[kPaneCount];
    Made& slot = made[&pane - kPanes];
    // A picture loaded again (or at last) is made again.
    if (const PictureRef picture = pane.icon(); picture != slot.picture)
        slot = {picture, picture ? QPixmap::fromImage(*picture) : QPixmap()};
    return slot.pixmap;
}

const int kAllButBottom = Lock::Left | Lock::Top | Lock::Right;
const QString kNoOptions = QStringLiteral("There are no options presently available to configure.");

std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row(MakePagePanel<4>, "panMain", 0, 0, 481, 431),
        Row<Label>("lblNoPrefsNotice", 20, 12, 441, 18).Caption(kNoOptions).In("panMain", 0),
        Row<ccSoftwareUpdate>("ccSoftwareUpdate1", 0, 0, 481, 215).Locks(kAllButBottom).In("panMain", 1),
        Row<ccDebugSettings>("ccDebugSettings1", 0, 0, 481, 431).Locks(kAllButBottom).In("panMain", 2),
        Row<TimerChangePaneCheck>("tmrChangePaneCheck", 0, 0, 0, 0),
        Row<Toolbar>("xToolbar", 0, 0, 0, 0),
    };
    return rows;
}

const PreferencesPane* PaneAt(int32_t pane) {
    return pane >= 0 && pane < kPaneCount ? &kPanes[pane] : nullptr;
}

} // namespace

wndPreferences::wndPreferences()
    : WindowXPN(
          {.width = 481, .height = 431, .minimizeButton = false, .maximizeButton = false, .placement = 3}) {
    BuildControls(Controls());
    AddMenuHandler(QStringLiteral("ViewHideShowToolbar"), [this] { return _ViewHideShowToolbar_Action(); });
}

void wndPreferences::ToolbarInitialize() {
    const WindowPrefs record = CorePreferences::GetPrefsWindowValue(QLatin1String(RecordKey));
    // Debugging mode counts as it is now: switching it later changes the
    // buttons of the next window.
    const bool debugging = GlobalMethods::DebuggingEnabledXPN();
    for (const PreferencesPane& pane : kPanes) {
        if (pane.debuggingOnly && !debugging)
            continue;
        ToolbarExtension::AddButtonXPN(*xToolbar(), QLatin1String(pane.button), QLatin1String(pane.title),
                                       Variant(), PaneIcon(pane), ToolButton::StyleToggleButton, true, false);
    }
    xToolbar()->setVisible(true);
    SetToolbarViewModeXPN(record.ToolbarViewMode);
    SetToolbarViewSizeXPN(record.ToolbarViewSize);
}

void wndPreferences::LoadPanes() {
    for (const PreferencesPane& pane : kPanes)
        if (auto* page = dynamic_cast<SelectablePage*>(Control(QLatin1String(pane.content))))
            page->LoadPage();
}

void wndPreferences::ConfigureControls() {
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    assigningValues = wasAssigning;
}

int32_t wndPreferences::FirstPane(int32_t storedPane) const {
    const PreferencesPane* pane = PaneAt(storedPane);
    if (!pane)
        return 0;
    const QList<QAction*> buttons = xToolbar()->actions();
    const bool hasButton = std::any_of(buttons.begin(), buttons.end(), [pane](const QAction* button) {
        return button->objectName() == QLatin1String(pane->button);
    });
    return hasButton ? storedPane : 0;
}

void wndPreferences::ChangeTitle(int32_t pane, bool animate, bool /*unused*/) {
    const PreferencesPane* shown = PaneAt(pane);
    if (!shown)
        return;
    const int32_t width = WidthXPN();
    const QWidget* content = Control<QWidget>(QLatin1String(shown->content));
    const int32_t height = content->y() + content->height() + shown->margin;
    setWindowTitle(QLatin1String(shown->title));

    const bool sizeDiffers = height != Height() || width != Width();
    if (!animate) {
        if (sizeDiffers) {
            SetWidth(width);
            SetHeight(height);
        }
        panMain()->SetValue(pane);
    } else if (Switching()) {
        // The window is already moving: the newest request decides where it
        // ends, after the moves under way.
        TimerChangePaneCheck* check = tmrChangePaneCheck();
        if (pane != check->DestinationPanel) {
            if (height != check->FinalHeight || width != check->FinalWidth)
                MoveTo(width, height);
            AwaitSize(width, height, pane);
        }
    } else if (pane != panMain()->Value()) {
        if (sizeDiffers) {
            panMain()->SetValue(panMain()->PanelCount() - 1);
            MoveTo(width, height);
            AwaitSize(width, height, pane);
        } else {
            panMain()->SetValue(pane);
        }
    }

    const QList<QAction*> buttons = xToolbar()->actions();
    for (int i = 0; i < buttons.size(); ++i)
        if (auto* button = qobject_cast<ToolButton*>(buttons.at(i)))
            button->setChecked(i == pane);
}

void wndPreferences::MoveTo(int32_t width, int32_t height) {
    AKCore::Animate(this, AKCore::CreateRect(Top(), Left(), height, width), kMoveSeconds, kEaseInQuad);
}

void wndPreferences::AwaitSize(int32_t width, int32_t height, int32_t pane) {
    TimerChangePaneCheck* check = tmrChangePaneCheck();
    check->FinalWidth = width;
    check->FinalHeight = height;
    check->DestinationPanel = pane;
    check->GiveUpTime = Microseconds() + kGiveUpMicroseconds;
    check->SetMode(Timer::ModeMultiple);
}

bool wndPreferences::Switching() const {
    return tmrChangePaneCheck()->Mode() != Timer::ModeOff;
}

int32_t wndPreferences::CurrentPane() const {
    return Switching() ? tmrChangePaneCheck()->DestinationPanel : panMain()->Value();
}

void wndPreferences::tmrChangePaneCheck_Action() {
    TimerChangePaneCheck* check = tmrChangePaneCheck();
    const bool sized = WidthXPN() == check->FinalWidth && HeightXPN() == check->FinalHeight;
    if (!sized && Microseconds() < check->GiveUpTime)
        return;
    check->SetMode(Timer::ModeOff);
    panMain()->SetValue(check->DestinationPanel);
}

void wndPreferences::xToolbar_Action(ToolButton* item) {
    for (int32_t pane = 0; pane < kPaneCount; ++pane) {
        if (item->objectName().compare(QLatin1String(kPanes[pane].button), Qt::CaseInsensitive) == 0) {
            ChangeTitle(pane, true, false);
            return;
        }
    }
}

void wndPreferences::Event_Open() {
    IncludeInWindowMenu = false;
    CompositePlusToolbarWinBackgroundFix = true;
}

void wndPreferences::Event_EnableMenuItems() {
    if (MenuItem* item = ViewHideShowToolbar()) {
        item->SetText(ToolbarExtension::VisibleXPN(*xToolbar()) ? QStringLiteral("Hide Toolbar")
                                                                : QStringLiteral("Show Toolbar"));
        item->Enable();
    }
    if (MenuItem* item = ViewCustomizeToolbar(); item && ToolbarExtension::IsCustomizableXPN(*xToolbar())) {
        item->SetVisible(true);
        item->Enable();
    }
}

bool wndPreferences::_ViewHideShowToolbar_Action() {
    xToolbar()->setVisible(!ToolbarExtension::VisibleXPN(*xToolbar()));
    return true;
}

void wndPreferences::Event_Close() {
    ccDebugSettings1()->FinishEditing();
    // A switch under way counts as done: the blank page is never stored.
    const int32_t pane = CurrentPane();
    tmrChangePaneCheck()->SetMode(Timer::ModeOff);
    CorePreferences::SetPrefsValue(QLatin1String(RecordKey), *this, ToolbarExtension::VisibleXPN(*xToolbar()),
                                   pane);
}

#define VANTOR_CONTROLS_OWNER wndPreferences
VANTOR_PREFERENCES_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
