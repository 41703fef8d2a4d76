/*
 * Runs the first-launch setup assistant as a modal window with four steps: introduction, release
 * notes, licence agreement and additional options. ChangePane reads kSteps and either shows a page
 * of panMain or, for the release notes, hides panMain and moves the HTML view into its place; it
 * also sets the buttons and the step column. Going forward from the licence step opens the
 * agreement sheet, which sets HasAgreed, and the last step sets Finished and closes. The close
 * check records CompletedInitialSetup as true when Finished is set; otherwise it asks whether to
 * quit. Check boxes write their settings at once, except while assigningValues is set.
 */
#include "prefs/wndInitialSetup.h"

#include "app/App.h"
#include "core/CorePreferences.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalImages.h"
#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/EventLoop.h"
#include "framework/Label.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/SystemColors.h"
#include "framework/TextFit.h"
#include "platform/AppVersion.h"
#include "platform/MakerWebServer.h"
#include "prefs/wndAgreementConfirm.h"
#include "settings/PageRows.h"
#include "ui/controls/ApplicationIconCanvas.h"
#include "ui/controls/HTMLViewerXPN.h"
#include "ui/controls/TextAreaUndo.h"

#include <QFile>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>
#include <array>

namespace {

const Window::Layout kWindow = {.title = QStringLiteral("First Time Setup"),
                                .width = 621,
                                .height = 418,
                                .frame = 0,
                                .minimizeButton = false,
                                .maximizeButton = false,
                                .placement = 3};

// Where the page panel lies: the controls of its pages are placed in window
// coordinates below and moved into it by OnPage.
const QPoint kPageOrigin(181, 37);

// Example: chkAutoSubmitCrashLogs, given at window position (193, 49), lands at (12, 12) inside
// panMain; txtSLA at (181, 37) lands at (0, 0).
LayoutRow OnPage(int page, LayoutRow row) {
    row.parent = QStringLiteral("panMain");
    row.page = page;
    row.left -= kPageOrigin.x();
    row.top -= kPageOrigin.y();
    return row;
}

// Set as txtSLA's text in the constructor and shown read-only on panMain's page 1, the licence
// step.
const QString kLicenseAgreement = QStringLiteral(
    "VANTOR RERI LICENSE AGREEMENT\n"
    "\n"
    "Please read this agreement before you use Vantor Reri. By clicking \"Agree\" you accept its "
    "terms. If you do not accept them, click \"Disagree\" and do not use the software.\n"
    "\n"
    "1. License. Tarvel Software grants you the right to install and use this copy of Vantor Reri "
    "on the computers you own or control. You may not sell, rent or lend it.\n"
    "\n"
    "2. Your system. Vantor Reri changes hidden settings of your system and of its applications, "
    "and its maintenance tasks erase logs, caches and indexes. Changes take effect when you save or "
    "run them. Keep a backup of the data you care about.\n"
    "\n"
    "3. Online services. Vantor Reri asks our web site for notices when it starts and every six hours "
    "while it runs, and for updates when you choose Check for Updates and, while \"Automatically check "
    "for product updates\" is on, when it starts. Each of these requests sends the product's name, its "
    "version and the name and version of your system. To stop the notices, turn off \"Continue to show "
    "important announcements from us\" in a notice's window, or \"Allow checking for web notices\" in "
    "the Debug pane of Preferences, which shows when \"Enable extra debugging options\" is on. The "
    "update check at start is turned off in the next step of this assistant, or later with \"Check for "
    "updates on launch\" in the Software Update pane of Preferences. Only the crash logs and reports "
    "you choose to send are sent.\n"
    "\n"
    "4. No warranty. The software is provided \"as is\", without warranty of any kind, express or "
    "implied, including the warranties of merchantability and fitness for a particular purpose.\n"
    "\n"
    "5. Limitation of liability. In no event shall Tarvel Software be liable for any damages arising "
    "from the use of, or the inability to use, this software.\n"
    "\n"
    "Copyright \u00A9 2026 Tarvel Software. All rights reserved.");

// kWelcome and kHelp are the two paragraphs of the introduction page, lblBigInfo members 0 and 1.
const QString kWelcome = QStringLiteral(
    "This appears to be the first time this application has been launched on this computer. Before we "
    "begin, please complete the steps in this setup assistant.");
const QString kHelp = QStringLiteral(
    "For help with Vantor Reri, choose an item of the Help menu in the menu bar or visit the link below.");

// Captions and explanations for the three check boxes on page 2, the additional-options step.
const QString kUpdatesCaption = QStringLiteral("Automatically check for product updates");
const QString kUpdatesInfo =
    QStringLiteral("Uses the active internet connection, if available, to contact our "
                   "web site to inform you if a new version is available.");
const QString kCrashLogsCaption = QStringLiteral("Always submit crash logs without prompting");
const QString kCrashLogsInfo = QStringLiteral("When crash logs are found on your system, they will be "
                                              "automatically sent to us without prompting you.");
const QString kDebuggingCaption = QStringLiteral("Enable extra debugging options");
const QString kDebuggingInfo =
    QStringLiteral("May expose alpha/beta features, expose hidden features, log more "
                   "information to the console, and report more errors.");

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// A step's name in the column at the left, in bold, and the mark beside it.
LayoutRow StepName(const QString& name, int top, const QString& caption) {
    // Step names have no parent, so they sit on the window itself in a column at x 41. Their
    // enabled state marks the steps reached so far.
    return Words({}, name, 41, top, 128, 16, {}, {}, caption).Bold();
}
LayoutRow StepMark(const QString& name, int top) {
    // A 12 by 12 canvas whose backdrop ChangePane sets to finished, active or not finished.
    return Row<Canvas>(name, 21, top, 12, 12);
}

// A member of the lblBigInfo array on the introduction: a paragraph over as
// many lines as its height holds.
LayoutRow Paragraph(int index, int top, int height, const QString& text) {
    // Always on page 0, 394 wide at x 193; the index tells the two paragraphs apart.
    return OnPage(
        0, Words({}, "lblBigInfo", 193, top, 394, height, {}, kTopLeft, text).Index(index).Multiline());
}

// panMain has three pages, 0 to 2. htmlPage is at y 427, below the 418-high window and outside
// panMain, so it starts out of sight. The release-notes name and mark, at 85 and 86, sit between
// the introduction (60) and the licence agreement (110), matching the step order.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Push({.order = 1}, "btnForward", 506, 380, 93, "Continue"),
        Push({.order = 0}, "btnBack", 406, 380, 88, "Go Back"),
        StepName("lblIntroduction", 60, "Introduction"),
        StepName("lblLicenseAgreement", 110, "License Agreement"),
        StepName("lblAdditional", 135, "Additional"),
        StepMark("cvsIntroduction", 61),
        StepMark("cvsLicenseAgreement", 111),
        StepMark("cvsAdditional", 136),
        Row(MakePagePanel<3>, "panMain", 181, 37, 418, 336),
        OnPage(1, Row<TextAreaUndo>("txtSLA", 181, 37, 418, 331)),
        OnPage(2, Check({.order = 2}, "chkSUCheckAtStartup", 193, 171, 394, kUpdatesCaption)),
        OnPage(2,
               Words({}, "lblSUDescrition", 213, 193, 374, 28, "SmallSystem", {}, kUpdatesInfo).Multiline()),
        OnPage(2, Check({.order = 0}, "chkAutoSubmitCrashLogs", 193, 49, 394, kCrashLogsCaption)),
        OnPage(2, Help({}, 0, 213, 71, 374, 28, kCrashLogsInfo)),
        OnPage(2, Help({}, 1, 213, 132, 374, 28, kDebuggingInfo)),
        OnPage(2, Check({.order = 1}, "chkDebugEnabled", 193, 110, 394, kDebuggingCaption)),
        OnPage(0, Row<ApplicationIconCanvas>("Canvas1", 354, 49, 64, 64)),
        OnPage(0,
               Words({}, "lblApplicationName", 193, 122, 394, 16, {}, kCentred, "APPLICATION NAME").Bold()),
        Paragraph(0, 170, 48, kWelcome),
        Paragraph(1, 230, 32, kHelp),
        OnPage(0, Words({}, "lblHelpURL", 193, 274, 394, 16, {}, {}).Multiline()),
        OnPage(0, Words({}, "lblAppVersion", 193, 144, 394, 13, "SmallSystem", kCentred, "Version ^0")),
        StepMark("cvsReleaseNotes", 86),
        StepName("lblReleaseNotes", 85, "Release Notes"),
        Row<HTMLViewerXPN>("htmlPage", 0, 427, 418, 331),
    };
    // The span views the static array, which outlives the call.
    return rows;
}

// The texts set in "System" at 12 points rather than the font's own 13; the
// version in "SmallSystem" at 10 rather than 11.
const char* const kTwelvePointLabels[] = {"lblIntroduction", "lblReleaseNotes",    "lblLicenseAgreement",
                                          "lblAdditional",   "lblApplicationName", "lblBigInfo",
                                          "lblHelpURL"};
// Applied by name in the constructor, before the texts are condensed.
constexpr int kTwelvePoints = 12;
constexpr int kVersionSize = 10;

// How each step shows: the page of panMain (none: the release notes), whether
// Go Back shows, and the forward button's caption and whether it is the
// default button.
struct StepShape {
    // A page of −1 selects the release notes, which ChangePane shows in htmlPage rather than in
    // panMain.
    int page;
    bool back;
    const char* forward;
    bool forwardIsDefault;
};
// clang-format off
constexpr StepShape kSteps[] = {
    {0,  false, "Continue", false}, // Introduction
    {-1, true,  "Continue", false}, // Release Notes
    {1,  true,  "Continue", false}, // License Agreement
    {2,  true,  "Done",     true},  // Additional
};
// clang-format on
constexpr int kStepCount = int(std::size(kSteps));

// Loaded when the release-notes file is null, missing or cannot be opened.
const QString kNoReleaseNotes =
    QStringLiteral("<html><head><title></title></head><body>Release notes are unavailable.</body></html>");
// Swapped with the version text each time lblAppVersion is clicked.
const QString kEasterEgg = QStringLiteral("Kerfunkle! Easter-Egg Alert!");

// The help link is blue at rest and red while the mouse button is held down on it.
const QColor kLinkColour(0x00, 0x00, 0xFF);
const QColor kPressedLinkColour(0xFF, 0x00, 0x00);
// The window's fill; the page area is filled lighter over it.
const QColor kBackground(0xE8, 0xE8, 0xE8);
const QColor kPageBackground(0xF5, 0xF5, 0xF5);
// The faded program icon's left edge: its right 270 columns show.
constexpr int kBackdropLeft = -114;
// The margin around a page of the HTML view, as a browser leaves it.
constexpr int kPageMargin = 8;
// The page area shows the upper part of the page panel.
constexpr int kPanelFooter = 5;

// QPalette::setColor with a role alone sets every colour group, Disabled included, so the link
// keeps this colour even when disabled.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Black text while the label is enabled; a disabled label keeps the dimmed
// colour of the style.
void SetEnabledTextBlack(QWidget* widget) {
    // Only the Active and Inactive groups are set; the Disabled group keeps the style's colour, so
    // a step name disabled by ConfigureControls or ChangePane shows dimmed.
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

} // namespace

wndInitialSetup::wndInitialSetup() : WindowXPN(kWindow) {
    // Deleted by its maker after its modal run (see the class).
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls(Controls());

    // Every control is compared with each name, so both members of the lblBigInfo array get 12
    // points.
    for (const char* name : kTwelvePointLabels)
        for (int i = 0; i < ControlCount(); ++i)
            if (Control(i)->objectName() == QLatin1String(name))
                qobject_cast<Label*>(Control(i))->SetTextSize(kTwelvePoints);
    lblAppVersion()->SetTextSize(kVersionSize);
    for (Label* step : {lblIntroduction(), lblReleaseNotes(), lblLicenseAgreement(), lblAdditional()})
        SetEnabledTextBlack(step);
    // Labels whose parent is not Content, those on panMain's pages such as the introduction's
    // paragraphs, also get black text while enabled.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* label = qobject_cast<Label*>(Control(i)); label && label->parentWidget() != Content())
            SetEnabledTextBlack(label);
    TextFit::Condense(*this);
    // The link text is the support page's address, and the mouse handlers below open it and
    // recolour it.
    lblHelpURL()->setText(MakerWebServer::SupportPage());
    SetTextColour(lblHelpURL(), kLinkColour);
    QFont link = lblHelpURL()->font();
    link.setUnderline(true);
    lblHelpURL()->setFont(link);
    lblHelpURL()->setCursor(Qt::PointingHandCursor);

    // Neither button is auto-default; ChangePane makes Continue the default button only on the
    // last step. Go Back is hidden because the assistant starts on step 0.
    btnForward()->setAutoDefault(false);
    btnBack()->setAutoDefault(false);
    btnBack()->setVisible(false);

    // The licence shows on white paper with black text, always with a vertical scroll bar and
    // never a horizontal one.
    txtSLA()->SetStyled(true);
    txtSLA()->setReadOnly(true);
    txtSLA()->setFrameShape(QFrame::NoFrame);
    txtSLA()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSLA()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette paper = txtSLA()->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    txtSLA()->setPalette(paper);
    txtSLA()->SetText(kLicenseAgreement);
    htmlPage()->setFrameShape(QFrame::NoFrame);
    // The margin is kPageMargin, 8.
    htmlPage()->document()->setDocumentMargin(kPageMargin);
    // Out of sight below and to the right, as on the introduction step.
    PutReleaseNotesOutOfSight(true);
}

wndInitialSetup::~wndInitialSetup() = default;

void wndInitialSetup::Event_Open() {}

// setChecked here can change a box's state. With the flag set, StoreCheckBox returns early, so
// filling the controls writes no setting. Every step mark and name is reset before ChangePane(0)
// marks the first step active.
void wndInitialSetup::ConfigureControls() {
    const bool wasAssigning = assigningValues;
    assigningValues = true;
    lblApplicationName()->setText(AppVersion::ProductName);
    lblAppVersion()->setText(QStringLiteral("Version ") + App::Instance().ShortVersion());
    // Checked only when both keys are true. Example: RemeberPrompt true and AlwaysSubmit false
    // leaves the box unchecked. Ticking it later writes true to both keys.
    chkAutoSubmitCrashLogs()->setChecked(
        CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CrashLogRemeberPrompt) &&
        CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CrashLogAlwaysSubmit));
    chkAutoSubmitCrashLogs()->setEnabled(true);
    chkDebugEnabled()->setChecked(CorePreferences::GetPrefsBoolValue(CorePreferences::Key::ShowDebugMenu));
    chkSUCheckAtStartup()->setChecked(
        CorePreferences::GetPrefsBoolValue(CorePreferences::Key::CheckUpdatesAtStartup));
    // The title bar shows the bundle as the window's file where the window
    // system has such a thing. It has no mark for unsaved changes: the
    // assistant's title carries none.
    SetWindowFileXPN(App::Instance().BundleFolder());
    setWindowTitle(AppVersion::ProductName + QStringLiteral(" Setup"));
    for (Canvas* mark : {cvsIntroduction(), cvsReleaseNotes(), cvsLicenseAgreement(), cvsAdditional()})
        mark->SetBackdrop(GlobalImages::picSetupFinishedNot());
    for (Label* step : {lblIntroduction(), lblReleaseNotes(), lblLicenseAgreement(), lblAdditional()})
        step->setEnabled(false);
    ResetUndo();
    ChangePane(0);
    assigningValues = wasAssigning;
}

// Example: index 2 shows page 1 and Go Back, captions the forward button "Continue" without making
// it the default, marks steps 0 and 1 finished, step 2 active and step 3 not finished, and enables
// names 0 to 2. An index out of range changes nothing on screen but is still stored.
void wndInitialSetup::ChangePane(int32_t index) {
    if (index >= 0 && index < kStepCount) {
        const StepShape& step = kSteps[index];
        // The release notes take panMain's position while panMain is hidden. htmlPage has the same
        // width as panMain and fills the same 331 rows as the page area.
        if (step.page < 0) {
            panMain()->setVisible(false);
            htmlPage()->move(panMain()->pos());
            htmlPage()->setFocusPolicy(Qt::StrongFocus);
            LoadReleaseNotes();
        } else {
            panMain()->SetValue(step.page);
            panMain()->setVisible(true);
            // Going back to the introduction puts the view below and to the right; the other pages
            // put it above and to the left.
            PutReleaseNotesOutOfSight(index == 0);
        }
        btnBack()->setVisible(step.back);
        btnForward()->setText(QString::fromLatin1(step.forward));
        btnForward()->SetDefault(step.forwardIsDefault);
        const std::array<std::pair<Canvas*, Label*>, kStepCount> column = {{
            {cvsIntroduction(), lblIntroduction()},
            {cvsReleaseNotes(), lblReleaseNotes()},
            {cvsLicenseAgreement(), lblLicenseAgreement()},
            {cvsAdditional(), lblAdditional()},
        }};
        for (int i = 0; i < kStepCount; ++i) {
            column[i].first->SetBackdrop(i < index    ? GlobalImages::picSetupFinished()
                                         : i == index ? GlobalImages::picSetupActive()
                                                      : GlobalImages::picSetupFinishedNot());
            column[i].second->setEnabled(i <= index);
        }
    }
    // Stored even when out of range; btnForward_Action's default case and btnBack_Action's range
    // check then do nothing with it.
    currentIndex = index;
}

// Moved to (Width(), Height()), its top-left corner lies at the window's bottom-right corner.
// Moved by minus its own size, its bottom-right corner lies at the window's top-left corner.
// Either way no part of it overlaps the window.
void wndInitialSetup::PutReleaseNotesOutOfSight(bool belowRight) {
    // Out of sight it takes no focus either, so that Tab never lands on it.
    htmlPage()->setFocusPolicy(Qt::NoFocus);
    if (belowRight)
        htmlPage()->move(Width(), Height());
    else
        htmlPage()->move(-htmlPage()->width(), -htmlPage()->height());
}

// Opening the file only tests that it is readable; it is closed at once, and the view loads the
// page from its URL.
void wndInitialSetup::LoadReleaseNotes() {
    const FolderItem notes = FolderItemExtension::GetLocalSupportFile(false, QStringLiteral("HTML"),
                                                                      QStringLiteral("releasenotes.html"));
    QFile readable(notes.NativePath());
    if (notes.IsNull() || !notes.Exists() || !readable.open(QIODevice::ReadOnly)) {
        htmlPage()->LoadTemporaryPageXPN(kNoReleaseNotes);
        return;
    }
    readable.close();
    // Loaded afresh every time the step shows.
    const QUrl page = QUrl::fromLocalFile(notes.NativePath());
    // An unchanged source is reloaded; any other is set as the new source.
    if (htmlPage()->source() == page)
        htmlPage()->reload();
    else
        htmlPage()->setSource(page);
}

// Steps 0 and 1 just advance. Step 2 goes on only once HasAgreed is set, and step 3 finishes.
void wndInitialSetup::btnForward_Action() {
    switch (currentIndex) {
    case 0:
    case 1:
        ChangePane(currentIndex + 1);
        break;
    case 2: {
        // The sheet runs modally within this window, and HasAgreed is tested again afterwards
        // because Agree sets it. Read License and Disagree leave it false, so the step stays. Once
        // the user has agreed, later presses skip the sheet.
        if (!HasAgreed) {
            auto* sheet = Window::New<wndAgreementConfirm>();
            sheet->wParent = this;
            sheet->ShowModalWithin(this);
        }
        if (HasAgreed)
            ChangePane(3);
        break;
    }
    case 3:
        // Set before Close so that the close check records setup as completed and lets the window
        // close.
        Finished = true;
        Close();
        break;
    default:
        break;
    }
}

void wndInitialSetup::btnBack_Action() {
    // From steps 1 to 3 this goes back one step; on step 0 it does nothing.
    if (currentIndex >= 1 && currentIndex < kStepCount)
        ChangePane(currentIndex - 1);
}

// Writes the box's checked state to each key in turn, and writes nothing while the controls are
// being filled.
void wndInitialSetup::StoreCheckBox(const CheckBox* box, std::initializer_list<const char*> keys) const {
    if (assigningValues)
        return;
    for (const char* key : keys)
        CorePreferences::SetPrefsValue(QString::fromLatin1(key), box->isChecked(), false);
}

void wndInitialSetup::chkSUCheckAtStartup_Action() {
    StoreCheckBox(chkSUCheckAtStartup(), {CorePreferences::Key::CheckUpdatesAtStartup});
}

// Both crash-log keys receive the same value, matching the way ConfigureControls fills the box
// from both.
void wndInitialSetup::chkAutoSubmitCrashLogs_Action() {
    StoreCheckBox(chkAutoSubmitCrashLogs(),
                  {CorePreferences::Key::CrashLogRemeberPrompt, CorePreferences::Key::CrashLogAlwaysSubmit});
}

void wndInitialSetup::chkDebugEnabled_Action() {
    StoreCheckBox(chkDebugEnabled(), {CorePreferences::Key::ShowDebugMenu});
}

bool wndInitialSetup::lblHelpURL_MouseDown(int /*x*/, int /*y*/) {
    SetTextColour(lblHelpURL(), kPressedLinkColour);
    return true;
}

// The colour goes back to blue whether or not the link was opened.
void wndInitialSetup::lblHelpURL_MouseUp(int x, int y) {
    // A press that is dragged off the link and released elsewhere opens nothing.
    if (lblHelpURL()->rect().contains(x, y))
        Dialogs::OpenURL(lblHelpURL()->text());
    SetTextColour(lblHelpURL(), kLinkColour);
}

// The comparisons ignore case; any other text is left as it is. The handler returns false after
// either swap.
bool wndInitialSetup::lblAppVersion_MouseDown(int /*x*/, int /*y*/) {
    const QString version = QStringLiteral("Version ") + App::Instance().ShortVersion();
    if (lblAppVersion()->text().compare(version, Qt::CaseInsensitive) == 0)
        lblAppVersion()->setText(kEasterEgg);
    else if (lblAppVersion()->text().compare(kEasterEgg, Qt::CaseInsensitive) == 0)
        lblAppVersion()->setText(version);
    return false;
}

// Example: panMain at (181, 37), 418 by 336, gives a page area 418 by 331, the size of txtSLA and
// htmlPage. The backdrop is drawn after the page fill, so it lies over it. It is centred
// vertically.
void wndInitialSetup::Event_Paint(QPainter& g) {
    const int width = g.device()->width();
    const int height = g.device()->height();
    // The rightmost column and the bottom row are left out.
    g.fillRect(0, 0, width - 1, height - 1, kBackground);
    const QRect page(panMain()->pos(), QSize(panMain()->width(), panMain()->height() - kPanelFooter));
    g.fillRect(page, kPageBackground);
    if (const PictureRef backdrop = GlobalImages::pApplicationBackdrop)
        g.drawImage(kBackdropLeft, (height - backdrop->height()) / 2, *backdrop);
    // A one-pixel frame around the page area.
    g.setPen(SystemColors::DarkBevelColor());
    g.setBrush(Qt::NoBrush);
    // Grown by one pixel at the left and top only.
    g.drawRect(page.adjusted(-1, -1, 0, 0));
}

// Returning true keeps the window open. A close that arrives while the quit question is up is
// refused.
bool wndInitialSetup::Event_CancelClose() {
    if (wMsg)
        return true;
    // This assistant's agreement sheets close first; the others stay.
    for (int i = Window::WindowCount() - 1; i >= 0; --i) {
        if (auto* sheet = qobject_cast<wndAgreementConfirm*>(Window::WindowAt(i));
            sheet && sheet->wParent == this)
            sheet->Close();
        DoEvents();
    }
    if (Finished) {
        CorePreferences::SetPrefsValue(CorePreferences::Key::CompletedInitialSetup, true, false);
        return false;
    }
    // A quit the user has confirmed takes the question's Quit without asking.
    if (Application::QuitConfirmed()) {
        CorePreferences::SetPrefsValue(CorePreferences::Key::CompletedInitialSetup, false, false);
        return false;
    }
    wMsg = std::make_unique<MessageDialog>(
        MessageDialog{.message = QStringLiteral("If you cancel setup this software will exit."),
                      .explanation = QStringLiteral("Setup will resume next time this software is launched."),
                      .icon = MessageDialog::Stop,
                      .actionCaption = QStringLiteral("Resume Setup"),
                      .cancelCaption = QStringLiteral("Quit")});
    // The question is held in wMsg while it shows and is released afterwards. Resume Setup keeps
    // the assistant open; Quit (Cancel) records setup as not completed and lets it close.
    const Dialogs::Answer answer = Dialogs::Current().ShowMessageDialog(*wMsg, this);
    wMsg.reset();
    if (answer != Dialogs::Cancel)
        return true;
    CorePreferences::SetPrefsValue(CorePreferences::Key::CompletedInitialSetup, false, false);
    return false;
}

void ShowInitialSetupModal() {
    // Closing does not delete the window; the unique_ptr deletes it when the modal run returns.
    // ConfigureControls runs first, so the window opens on step 0 with the stored values.
    const std::unique_ptr<wndInitialSetup> assistant(Window::New<wndInitialSetup>());
    assistant->ConfigureControls();
    assistant->ShowModal();
}

// Defines the accessors listed for this class.
#define VANTOR_CONTROLS_OWNER wndInitialSetup
VANTOR_INITIAL_SETUP_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
