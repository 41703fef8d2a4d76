/*
 * Shows a server announcement in a resizable window and records the user's answer under the
 * notice's id. ShowNotice stores the id and the HTML, loads the view, sets the check box under
 * AssigningValues and shows the window. Done and Ignore go through Answer, which records the id
 * under the acknowledged or the ignored key when there is one, then closes; Remind Me Later only
 * closes. Shows lets a caller find an open window for the same notice. A clicked link reaches the
 * browser only when it is http or https with a host.
 */
#include "online/wndWebNotice.h"

#include "core/CorePreferences.h"
#include "framework/CheckBox.h"
#include "framework/Dialogs.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/TextFit.h"
#include "online/WebNoticeData.h"
#include "platform/AppVersion.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"
#include "ui/controls/HTMLViewerXPN.h"

#include <QPainter>
#include <QUrl>

namespace {

namespace Key = CorePreferences::Key;

// The title keeps the Window menu's entry readable.
const Window::Layout kWindow = {.title = AppVersion::ProductName,
                                .width = 640,
                                .height = 475,
                                .resizeable = true,
                                .minWidth = 640,
                                .minHeight = 475,
                                .frame = 0};

// kTopStretch widens the heading with the window, the bottom masks pin the check box and buttons
// to their corners, and only the message view takes all four sides.
const int kTopStretch = Lock::Left | Lock::Top | Lock::Right;
const int kBottomLeft = Lock::Left | Lock::Bottom;
const int kBottomRight = Lock::Right | Lock::Bottom;
const int kAllSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;

// The white box with its grey border that holds the notice, one pixel
// outside the HTML view on every side.
const QColor kBoxBorder(179, 179, 179);

// The tab order runs icon 0, heading 1, message view 2, then the check box and the three buttons
// from 3 to 6. The view at 97,43 sits one pixel inside the box that Event_Paint draws from 96,42.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<ApplicationIconCanvas>("cvsAppIcon", 20, 14, 64, 64).Tab(0),
        Text({.order = 1}, "lblBigInfo", 96, 14, 524, 17, {}, {},
             "You have received an important web notification from Tarvel Software, Inc.")
            .Locks(kTopStretch)
            .Multiline()
            .Bold(),
        Row<HTMLViewerXPN>("htmlMessage", 97, 43, 522, 341).Locks(kAllSides).Tab(2),
        Check({.order = 3}, "chkShowAnnouncements", 96, 397, 433,
              "Continue to show important announcements from us")
            .Locks(kBottomLeft),
        Push({.order = 4}, "btnIgnore", 96, 435, 80, "Ignore").Locks(kBottomLeft),
        Push({.order = 5}, "btnRemindMeLater", 387, 435, 141, "Remind Me Later").Locks(kBottomRight),
        Push({.order = 6}, "btnDone", 540, 435, 80, "Done").Locks(kBottomRight),
    };
    return rows;
}

} // namespace

// Remind Me Later is the cancel button, so cancelling the window records nothing; Done is the
// default button.
wndWebNotice::wndWebNotice() : WindowXPN(kWindow) {
    BuildControls(Controls());
    TextFit::Condense(*this);

    lblBigInfo()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cvsAppIcon()->setFocusPolicy(Qt::NoFocus);
    btnIgnore()->setAutoDefault(false);
    btnRemindMeLater()->setAutoDefault(false);
    btnRemindMeLater()->SetCancel(true);
    btnDone()->SetDefault(true);
    // The notice comes from the server: the view follows no link itself.
    htmlMessage()->setOpenLinks(false);
    htmlMessage()->setFrameShape(QFrame::NoFrame);
    // With setOpenLinks(false) the view does not follow a link itself, but it still emits
    // anchorClicked, which lands here.
    connect(htmlMessage(), &QTextBrowser::anchorClicked, this, &wndWebNotice::htmlMessage_AnchorClicked);
    // Centred on the main screen, a third of the way down.
    SetWindowCenterXPN();
}

// The flag is cleared afterwards rather than restored, and it covers both loading the view and
// setting the check box.
void wndWebNotice::ShowNotice(const WebNoticeData::Notice& notice) {
    AssigningValues = true;
    ThisUUID = notice.id;
    NoticeHTML = notice.message;
    // The HTML is loaded as it was sent, with no wrapping page.
    htmlMessage()->LoadTemporaryPageXPN(notice.message);
    chkShowAnnouncements()->setChecked(
        CorePreferences::GetPrefsBoolValue(CorePreferences::Key::WebNoticesCheckEnabled));
    AssigningValues = false;
    Show();
}

// An id decides whenever either side has one: a window with id 7 does not match a notice without
// an id. The text is compared only when neither side has an id.
bool wndWebNotice::Shows(const WebNoticeData::Notice& notice) const {
    if (ThisUUID || notice.id)
        return ThisUUID == notice.id;
    return NoticeHTML == notice.message;
}

// Without an id nothing is recorded, but the window still closes.
void wndWebNotice::Answer(const char* key) {
    if (ThisUUID)
        WebNoticeData::Record(key, *ThisUUID);
    Close();
}

void wndWebNotice::btnDone_Action() {
    Answer(Key::WebNoticesAcknowledged);
}

// Closes without recording anything, so the notice stays unanswered.
void wndWebNotice::btnRemindMeLater_Action() {
    Close();
}

void wndWebNotice::btnIgnore_Action() {
    Answer(Key::WebNoticesIgnored);
}

// Writes the setting at once on a user's click; the tick set inside ShowNotice is skipped.
void wndWebNotice::chkShowAnnouncements_Action() {
    if (AssigningValues)
        return;
    CorePreferences::SetPrefsValue(Key::WebNoticesCheckEnabled, chkShowAnnouncements()->isChecked());
}

// This is the same test as wndUpdateAvailable::DownloadAddress, but with no fallback: any other
// link, such as mailto or a relative one, does nothing. An accepted link is passed on fully
// encoded.
void wndWebNotice::htmlMessage_AnchorClicked(const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    if (link.isValid() && !link.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        Dialogs::OpenURL(link.toString(QUrl::FullyEncoded));
}

// The box is filled white and outlined in grey. For the view at 97,43 sized 522 by 341,
// adjusted(-1,-1,0,0) draws from 96,42 to 619,384, one pixel past each edge, and the view covers
// the white inside.
void wndWebNotice::Event_Paint(QPainter& g) {
    const QRect view = htmlMessage()->geometry();
    g.setPen(kBoxBorder);
    g.setBrush(Qt::white);
    g.drawRect(view.adjusted(-1, -1, 0, 0));
}

// Defines the accessors declared in the header through VANTOR_DEFINE_CONTROL_ACCESSOR, with this
// class as the owner.
#define VANTOR_CONTROLS_OWNER wndWebNotice
VANTOR_WEB_NOTICE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
