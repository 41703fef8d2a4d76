/*
 * Builds and runs the window that offers a newer version. The constructor lays out the rows from
 * Controls() and then adjusts fonts, focus and the default buttons. Offer fills in the version,
 * the download address and the release notes, then shows the window, and Event_Open writes the
 * product name and the running version into the labels. The assigningValues flag is set around
 * each tick the code makes itself, so the check boxes' Action handlers, which write preferences at
 * once, skip those changes. "Download" passes the stored address through DownloadAddress, so only
 * an http or https address with a host reaches the browser.
 */
#include "online/wndUpdateAvailable.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "framework/CheckBox.h"
#include "framework/Dialogs.h"
#include "framework/EventLoop.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/SystemColors.h"
#include "framework/TextFit.h"
#include "online/GlobalMethodsOnline.h"
#include "online/ccSoftwareUpdate.h"
#include "platform/AppVersion.h"
#include "platform/MakerWebServer.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"
#include "ui/controls/HTMLViewerXPN.h"

#include <QPainter>
#include <QUrl>

namespace {

namespace Key = CorePreferences::Key;

// The window can be resized down to 500 by 368; the locks on each row decide which controls move
// and which stretch when it does.
const Window::Layout kWindow = {.title = QStringLiteral("Update Available"),
                                .width = 550,
                                .height = 500,
                                .resizeable = true,
                                .minWidth = 500,
                                .minHeight = 368,
                                .frame = 0,
                                .placement = 3};

// kTopStretch keeps a control's top and both sides, so it widens with the window.
const int kTopStretch = Lock::Left | Lock::Top | Lock::Right;
// The bottom masks pin the check boxes and buttons to a lower corner, so they follow the window's
// bottom edge.
const int kBottomLeft = Lock::Left | Lock::Bottom;
const int kBottomRight = Lock::Right | Lock::Bottom;
// Only the release-notes view takes kAllSides, so it alone grows in both directions.
const int kAllSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;

// The page the release notes are shown in: the server's HTML fragment as the
// body, unchanged.
QString ReleaseNotesPage(const QString& releaseNotes) {
    // The page is built only by concatenation: the notes are inserted without escaping, so their
    // tags render as markup inside the body, styled by the fixed Verdana 11-pixel rule.
    return QStringLiteral("<html><head><title>Update Available</title>"
                          "<style type='text/css'>body {font-family:Verdana;font-size:11px;padding:0px;"
                          "margin:10px;}</style>"
                          "</head><body bgcolor='#FFFFFF'>") +
           releaseNotes + QStringLiteral("</body></html>");
}

// Each row gives a name, then x, y, width and height in window coordinates. Text and Check rows
// take their tab position from .order, and the two Row entries set it with Tab, so the
// release-notes view, listed last, is tab stop 5, between lblCurrentVersion (4) and chkUpdates
// (6). The $APPNAME and ^0 placeholders in the texts are replaced at run time by Event_Open and
// Offer.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>("cvsAppIcon", 20, 15, 64, 64).Tab(0),
        Text({.order = 1}, "lblMessage", 104, 15, 426, 34, "System", {},
             "There is an update for $APPNAME available and ready for download!")
            .Locks(kTopStretch)
            .Multiline()
            .Bold(),
        Text({.order = 2}, "lblDetails", 104, 55, 426, 56, "SmallSystem", {},
             "Before downloading please carefully read all of the release notes since your installed version "
             "of this software. Ensure your computer meets the minimum requirements for the new version, and "
             "be aware of any possible paid upgrades. The upgrade engine does not automatically alert you to "
             "these.")
            .Locks(kTopStretch)
            .Multiline(),
        Text({.order = 3}, "lblThixVersionName", 104, 123, 426, 14, "SmallSystem", {},
             "Installed Version: ^0")
            .Locks(kTopStretch)
            .Multiline(),
        Text({.order = 4}, "lblCurrentVersion", 104, 149, 426, 17, "System", {}, "What's new in $APPNAME ^0:")
            .Locks(kTopStretch)
            .Bold(),
        Check({.order = 6}, "chkUpdates", 104, 397, 376, "Check for updates on launch").Locks(kBottomLeft),
        Check({.order = 7}, "chkDoNotRemind", 104, 422, 376,
              "Do not automatically remind me again for this version")
            .Locks(kBottomLeft),
        Push({.order = 8}, "btnIgnore", 104, 460, 75, "Ignore").Locks(kBottomLeft),
        Push({.order = 9}, "btnClose", 426, 460, 104, "Download").Locks(kBottomRight),
        Row<HTMLViewerXPN>("htmlReleaseNotes", 104, 170, 426, 215).Locks(kAllSides).Tab(5),
    };
    // The array is static, so the span it returns stays valid after each call.
    return rows;
}

// "What's new in ..." is set at 12 points.
constexpr int kCurrentVersionSize = 12;

// This placeholder is looked for in lblMessage and lblCurrentVersion; replace() changes every
// occurrence, so a later pass finds none left.
const QString kAppName = QStringLiteral("$APPNAME");

} // namespace

// BuildControls must come first, because every accessor used below reaches a control that it
// creates from the rows.
wndUpdateAvailable::wndUpdateAvailable() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);

    // The multiline labels are top-aligned, so their text starts at the top edge of their 34- or
    // 56-pixel boxes instead of being centred.
    for (Label* label : {lblMessage(), lblDetails(), lblThixVersionName()})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the size changes: the font is copied from the label first, so the bold weight set by
    // the row stays.
    QFont versionFont = lblCurrentVersion()->font();
    versionFont.setPixelSize(kCurrentVersionSize);
    lblCurrentVersion()->setFont(versionFont);
    // The icon canvas takes no keyboard focus, even though its row gives it tab position 0.
    cvsAppIcon()->setFocusPolicy(Qt::NoFocus);
    // Ignore is marked as the cancel button and does not become the default when it gets focus, so
    // Download stays the default button.
    btnIgnore()->setAutoDefault(false);
    btnIgnore()->SetCancel(true);
    btnClose()->SetDefault(true);
    // The notes come from the server: a link in them is not followed inside
    // the view (which runs no scripts and loads nothing from the network).
    htmlReleaseNotes()->setOpenLinks(false);
    // The view's own frame is dropped because Event_Paint draws a one-pixel border around it.
    htmlReleaseNotes()->setFrameShape(QFrame::NoFrame);
}

// StrictMode leaves a malformed address invalid instead of repairing it, and the scheme is
// lowered, so upper-case HTTPS passes too. An https address with a host is returned as it was
// given; an empty string, a file address, or an http address with no host falls back to
// MakerWebServer::HomePage().
QString wndUpdateAvailable::DownloadAddress(const QString& downloadURL) {
    const QUrl address(downloadURL, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && !address.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return downloadURL;
    return MakerWebServer::HomePage();
}

void wndUpdateAvailable::Offer(const QString& version, const QString& url, const QString& releaseNotes) {
    // This fills the ^0 that follows the product name in the row's text "What's new in $APPNAME
    // ^0:".
    lblCurrentVersion()->setText(lblCurrentVersion()->text().replace(QStringLiteral("^0"), version));
    downloadURL = url;
    foundVersion = version;
    // The previous flag is saved and restored rather than cleared. If chkDoNotRemind_Action runs
    // for this tick, it returns without writing the version again.
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    // This only ticks the box; an offer for any other version leaves the box as it was.
    if (GlobalMethods::IsIgnoredVersion(version))
        chkDoNotRemind()->setChecked(true);
    assigningValues = wasAssigning;
    // The notes are loaded before Show, so the window appears with them in place.
    htmlReleaseNotes()->LoadTemporaryPageXPN(ReleaseNotesPage(releaseNotes));
    Show();
}

void wndUpdateAvailable::Event_Open() {
    // The row's text "Installed Version: ^0" is replaced as a whole by "This Version: " followed
    // by the short version.
    lblThixVersionName()->setText(QStringLiteral("This Version: ") + App::Instance().ShortVersion());
    // The two placeholders differ, so lblCurrentVersion ends with the same text whether Offer or
    // Event_Open fills it first.
    lblMessage()->setText(lblMessage()->text().replace(kAppName, AppVersion::ProductName));
    lblCurrentVersion()->setText(lblCurrentVersion()->text().replace(kAppName, AppVersion::ProductName));
}

// Does nothing; the label's text is set by Offer and Event_Open.
void wndUpdateAvailable::lblCurrentVersion_Open() {}

// The box is loaded from the stored preference under the flag, so chkUpdates_Action does not write
// back the value that was just read.
void wndUpdateAvailable::chkUpdates_Open() {
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    chkUpdates()->setChecked(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
    assigningValues = wasAssigning;
}

// Changes made under assigningValues are ignored. A user's click updates the first open Software
// Update pane found, then stores the preference.
void wndUpdateAvailable::chkUpdates_Action() {
    if (assigningValues)
        return;
    const bool value = chkUpdates()->isChecked();
    // The count is taken once, before the loop, and a null window is skipped.
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i) {
        const QPointer<Window> window = Window::WindowAt(i);
        ccSoftwareUpdate* pane = window ? window->findChild<ccSoftwareUpdate*>() : nullptr;
        if (pane) {
            // Only the first pane found is told, because the loop stops there; DoEvents runs only
            // after a window that holds no pane.
            pane->ShowCheckAtStartup(value);
            break;
        }
        DoEvents();
    }
    // The preference is stored whether or not any pane was found.
    CorePreferences::SetPrefsValue(Key::CheckUpdatesAtStartup, value);
}

// Ticking the box stores this window's version as the single ignored version, replacing any
// version stored before.
void wndUpdateAvailable::chkDoNotRemind_Action() {
    if (assigningValues)
        return;
    if (chkDoNotRemind()->isChecked()) {
        CorePreferences::SetPrefsValue(Key::SoftwareUpdateIgnoreVersion, foundVersion);
        return;
    }
    // Another window may have stored a version of its own since; that one stays.
    if (GlobalMethods::IsIgnoredVersion(foundVersion))
        CorePreferences::SetPrefsValue(Key::SoftwareUpdateIgnoreVersion, QString());
}

// Ignore only closes the window and stores nothing; only the reminder box records the version.
void wndUpdateAvailable::btnIgnore_Action() {
    Close();
}

// Opens the checked address, which is the home page when downloadURL is empty or not a web
// address, then closes the window.
void wndUpdateAvailable::btnClose_Action() {
    Dialogs::OpenURL(DownloadAddress(downloadURL));
    Close();
}

// The pen is restored afterwards; the brush is left at NoBrush.
void wndUpdateAvailable::Event_Paint(QPainter& g) {
    const QPen previous = g.pen();
    g.setPen(SystemColors::DarkBevelColor());
    g.setBrush(Qt::NoBrush);
    const QRect view = htmlReleaseNotes()->geometry();
    // A one-pixel frame just outside the view on all four sides.
    g.drawRect(view.left() - 1, view.top() - 1, view.width() + 1, view.height() + 1);
    g.setPen(previous);
}

// Defines the accessors declared in the header by running the control list through
// VANTOR_DEFINE_CONTROL_ACCESSOR, with VANTOR_CONTROLS_OWNER naming this class.
#define VANTOR_CONTROLS_OWNER wndUpdateAvailable
VANTOR_UPDATE_AVAILABLE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
