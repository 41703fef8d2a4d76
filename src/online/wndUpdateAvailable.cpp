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
#include "platform/MakerWebServer.h"
#include "ui/controls/ApplicationIconCanvas.h"
#include "ui/controls/HTMLViewerXPN.h"

#include <QPainter>
#include <QUrl>

namespace {

namespace Key = CorePreferences::Key;

const Window::Layout kWindow = {.title = QStringLiteral("Update Available"),
                                .width = 550,
                                .height = 500,
                                .resizeable = true,
                                .minWidth = 500,
                                .minHeight = 368,
                                .frame = 0,
                                .placement = 3};

const int kTopStretch = Lock::Left | Lock::Top | Lock::Right;
const int kBottomLeft = Lock::Left | Lock::Bottom;
const int kBottomRight = Lock::Right | Lock::Bottom;
const int kAllSides = Lock::Left | Lock::Top | Lock::Right | Lock::Bottom;

// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<ApplicationIconCanvas>, .name = "cvsAppIcon",         .left = 20,  .top = 15,  .width = 64,  .height = 64,                                               .tabIndex = 0},
    {.make = Make<Label>,                 .name = "lblMessage",         .left = 104, .top = 15,  .width = 426, .height = 34,  .locks = kTopStretch,  .font = "System",      .caption = "There is an update for $APPNAME available and ready for download!", .tabIndex = 1, .multiline = true, .bold = true, .textColor = Qt::black},
    {.make = Make<Label>,                 .name = "lblDetails",         .left = 104, .top = 55,  .width = 426, .height = 56,  .locks = kTopStretch,  .font = "SmallSystem", .caption = "Before downloading please carefully read all of the release notes since your installed version of this software. Ensure your computer meets the minimum requirements for the new version, and be aware of any possible paid upgrades. The upgrade engine does not automatically alert you to these.", .tabIndex = 2, .multiline = true, .textColor = Qt::black},
    {.make = Make<Label>,                 .name = "lblThixVersionName", .left = 104, .top = 123, .width = 426, .height = 14,  .locks = kTopStretch,  .font = "SmallSystem", .caption = "Installed Version: ^0",                                            .tabIndex = 3, .multiline = true,               .textColor = Qt::black},
    {.make = Make<Label>,                 .name = "lblCurrentVersion",  .left = 104, .top = 149, .width = 426, .height = 17,  .locks = kTopStretch,  .font = "System",      .caption = "What's new in $APPNAME ^0:",                                      .tabIndex = 4,                    .bold = true, .textColor = Qt::black},
    {.make = Make<CheckBox>,              .name = "chkUpdates",         .left = 104, .top = 397, .width = 376, .height = 18,  .locks = kBottomLeft,                        .caption = "Check for updates on launch",                                     .tabIndex = 6},
    {.make = Make<CheckBox>,              .name = "chkDoNotRemind",     .left = 104, .top = 422, .width = 376, .height = 18,  .locks = kBottomLeft,                        .caption = "Do not automatically remind me again for this version",           .tabIndex = 7},
    {.make = Make<PushButton>,            .name = "btnIgnore",          .left = 104, .top = 460, .width = 75,  .height = 20,  .locks = kBottomLeft,                        .caption = "Ignore",                                                          .tabIndex = 8},
    {.make = Make<PushButton>,            .name = "btnClose",           .left = 426, .top = 460, .width = 104, .height = 20,  .locks = kBottomRight,                       .caption = "Download",                                                        .tabIndex = 9},
    {.make = Make<HTMLViewerXPN>,         .name = "htmlReleaseNotes",   .left = 104, .top = 170, .width = 426, .height = 215, .locks = kAllSides,                                                                                                    .tabIndex = 5},
};
// clang-format on

// "What's new in ..." is set at 12 points.
constexpr int kCurrentVersionSize = 12;

const QString kAppName = QStringLiteral("$APPNAME");
const QString kProductName = QStringLiteral("Vantor Reri");

} // namespace

wndUpdateAvailable::wndUpdateAvailable() : WindowXPN(kWindow) {
    BuildControls(kControls);
    TextFit::Condense(*this);
    cvsAppIcon = Control<ApplicationIconCanvas>(QStringLiteral("cvsAppIcon"));
    lblMessage = Control<Label>(QStringLiteral("lblMessage"));
    lblDetails = Control<Label>(QStringLiteral("lblDetails"));
    lblThixVersionName = Control<Label>(QStringLiteral("lblThixVersionName"));
    lblCurrentVersion = Control<Label>(QStringLiteral("lblCurrentVersion"));
    chkUpdates = Control<CheckBox>(QStringLiteral("chkUpdates"));
    chkDoNotRemind = Control<CheckBox>(QStringLiteral("chkDoNotRemind"));
    btnIgnore = Control<PushButton>(QStringLiteral("btnIgnore"));
    btnClose = Control<PushButton>(QStringLiteral("btnClose"));
    htmlReleaseNotes = Control<HTMLViewerXPN>(QStringLiteral("htmlReleaseNotes"));

    for (Label* label : {lblMessage, lblDetails, lblThixVersionName})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont versionFont = lblCurrentVersion->font();
    versionFont.setPixelSize(kCurrentVersionSize);
    lblCurrentVersion->setFont(versionFont);
    cvsAppIcon->setFocusPolicy(Qt::NoFocus);
    btnIgnore->setAutoDefault(false);
    btnIgnore->SetCancel(true);
    btnClose->SetDefault(true);
    // The notes come from the server: a link in them is not followed inside
    // the view (which runs no scripts and loads nothing from the network).
    htmlReleaseNotes->setOpenLinks(false);
    htmlReleaseNotes->setFrameShape(QFrame::NoFrame);
}

QString wndUpdateAvailable::DownloadAddress(const QString& downloadURL) {
    const QUrl address(downloadURL, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && !address.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return downloadURL;
    return MakerWebServer::HomePage();
}

void wndUpdateAvailable::Event_Open() {
    lblThixVersionName->setText(QStringLiteral("This Version: ") + App::Instance().ShortVersion());
    lblMessage->setText(lblMessage->text().replace(kAppName, kProductName));
    lblCurrentVersion->setText(lblCurrentVersion->text().replace(kAppName, kProductName));
}

void wndUpdateAvailable::lblCurrentVersion_Open() {}

void wndUpdateAvailable::chkUpdates_Open() {
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    chkUpdates->setChecked(CorePreferences::GetPrefsBoolValue(Key::CheckUpdatesAtStartup));
    assigningValues = wasAssigning;
}

void wndUpdateAvailable::chkUpdates_Action() {
    if (assigningValues)
        return;
    const bool value = chkUpdates->isChecked();
    const int count = Window::WindowCount();
    for (int i = 0; i < count; ++i) {
        const QPointer<Window> window = Window::WindowAt(i);
        ccSoftwareUpdate* pane = window ? window->findChild<ccSoftwareUpdate*>() : nullptr;
        if (pane) {
            pane->chkSUCheckAtStartup()->setChecked(value);
            break;
        }
        DoEvents();
    }
    CorePreferences::SetPrefsValue(Key::CheckUpdatesAtStartup, value);
}

void wndUpdateAvailable::chkDoNotRemind_Action() {
    if (assigningValues)
        return;
    if (chkDoNotRemind->isChecked()) {
        CorePreferences::SetPrefsValue(Key::SoftwareUpdateIgnoreVersion, foundVersion);
        return;
    }
    // Another window may have stored a version of its own since; that one stays.
    if (GlobalMethods::IsIgnoredVersion(foundVersion))
        CorePreferences::SetPrefsValue(Key::SoftwareUpdateIgnoreVersion, QString());
}

void wndUpdateAvailable::btnIgnore_Action() {
    Close();
}

void wndUpdateAvailable::btnClose_Action() {
    Dialogs::Current().ShowURL(DownloadAddress(downloadURL));
    Close();
}

void wndUpdateAvailable::Event_Paint(QPainter& g) {
    const QPen previous = g.pen();
    g.setPen(SystemColors::DarkBevelColor());
    g.setBrush(Qt::NoBrush);
    const QRect view = htmlReleaseNotes->geometry();
    // A one-pixel frame just outside the view on all four sides.
    g.drawRect(view.left() - 1, view.top() - 1, view.width() + 1, view.height() + 1);
    g.setPen(previous);
}
