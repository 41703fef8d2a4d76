#include "panes/main/wndMain.h"

#include "app/App.h"
#include "core/GlobalImages.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/MenuBar.h"
#include "framework/MenuBarView.h"
#include "framework/PagePanel.h"
#include "framework/SystemColors.h"
#include "framework/TabPanel.h"
#include "framework/TextFit.h"
#include "panes/main/ApplicationPage.h"
#include "panes/main/DockPage.h"
#include "panes/main/FinderPage.h"
#include "panes/main/MailPage.h"
#include "panes/main/QuickTimeXPage.h"
#include "panes/main/SafariPage.h"
#include "panes/main/SpotlightPage.h"
#include "panes/main/iTunesPage.h"
#include "panes/maintenance/ccMain_Maintenance.h"
#include "panes/system/ccMain_Miscellaneous.h"
#include "panes/system/ccMain_System.h"
#include "panes/tools/ccMain_Tools.h"
#include "platform/AppVersion.h"
#include "platform/ApplicationBundles.h"
#include "settings/ApplicationXPN.h"
#include "settings/PageRows.h"
#include "settings/SelectablePage.h"
#include "ui/controls/SidebarListbox.h"
#include "ui/controls/TexturedButtonXPN.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace {

Window::Layout MainWindowLayout() {
    Window::Layout layout;
    layout.title = AppVersion::ProductName;
    layout.width = 600;
    layout.height = 480;
    layout.frame = 0;
    layout.resizeable = false;
    layout.closeBox = true;
    layout.minimizeButton = true;
    layout.maximizeButton = false;
    return layout;
}

const QString kPages = QStringLiteral("panControls");

// How long the pointer stays on a sidebar row before the row's page is made
// ahead of a click: long enough to pass over the rows on the way to another,
// short enough to leave the making time before the press, which comes a
// couple of hundred milliseconds after the pointer reaches its row.
constexpr int kPointerRestMs = 50;

// The window's own controls; the pages' controls follow, row by row.
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<SidebarListbox>("lstPanels", 0, 0, 151, 480).Locks(Lock::Left | Lock::Top | Lock::Bottom).Tab(0),
        Row<PagePanel>(kPages, 152, 0, 448, 480).Tab(1),
    };
    return rows;
}

std::vector<LayoutRow> WelcomeControls(int page) {
    return {
        Placed({kPages, page, 0}, Row<Canvas>("cvsVantorReriIcon", 312, 14, 128, 128)),
        Words({kPages, page, 1}, "lblBigInfo", 312, 150, 128, 16, {}, Qt::AlignHCenter,
              AppVersion::ProductName)
            .Index(5)
            .Bold(),
        Words({kPages, page, 2}, "lblThisVersion", 312, 170, 128, 13, "SmallSystem", Qt::AlignHCenter,
              "Version X.X")
            .Disabled(),
    };
}

// The frame of an application's page: its icon, title and version, the
// buttons that show, launch and quit (or relaunch) it, its tab panel, and
// the Defaults, Revert and Save Changes buttons. Its controls are named after
// the page (cvsFinderIcon, lblVersionFinder, btnFinderLaunch, ...).
struct ApplicationFrame {
    QString name;
    QString title;
    // The title's member of the lblBigInfo array.
    int titleIndex;
    // The last word of the Show in Finder and Save Changes buttons' names.
    QString show;
    QString save;
    // A page whose application is ended and started again, not launched.
    bool relaunch;
    QString tabPanel;
    int tabPanelHeight;
    QString tabs;

    QString ButtonName(const QString& what) const { return "btn" + name + what; }

    std::vector<LayoutRow> Controls(int page) const {
        const auto button = [this](const QString& what, int left, int top, int width,
                                   const QString& caption) {
            return Button({}, ButtonName(what), left, top, width, caption);
        };
        std::vector<LayoutRow> rows = {
            Row<Canvas>("cvs" + name + "Icon", 164, 14, 64, 64),
            Words({}, "lblBigInfo", 240, 14, 348, 16, {}, Qt::AlignLeft, title)
                .Index(titleIndex)
                .Multiline()
                .Bold(),
            Words({}, "lblVersion" + name, 240, 34, 348, 13, "SmallSystem", Qt::AlignLeft, "Version X.X")
                .Multiline()
                .Disabled(),
            button(show, 240, 55, 113, "Show in Finder"),
        };
        if (relaunch) {
            rows.push_back(button("Relaunch", 365, 55, 85, "Relaunch"));
        } else {
            rows.push_back(button("Launch", 365, 55, 75, "Launch"));
            rows.push_back(button("Quit", 452, 55, 60, "Quit"));
        }
        rows.push_back(Row<TabPanel>(tabPanel, 164, 90, 424, tabPanelHeight).Caption(tabs));
        rows.push_back(button("Defaults", 164, 445, 85, "Defaults"));
        rows.push_back(button("Revert", 382, 445, 75, "Revert"));
        rows.push_back(button(save, 469, 445, 119, "Save Changes"));
        for (int i = 0; i < int(rows.size()); ++i)
            rows[i] = rows[i].In(kPages, page).Tab(i);
        return rows;
    }

    void HandleEvents(ControlOwner& window, ApplicationPage& page) const {
        const auto on = [&](const QString& button, void (ApplicationPage::*operation)()) {
            window.HandleEvent(ButtonName(button), "Action", [&page, operation] { (page.*operation)(); });
        };
        on(save, &ApplicationPage::Save);
        on("Revert", &ApplicationPage::Revert);
        on("Defaults", &ApplicationPage::Defaults);
        on(show, &ApplicationPage::ShowInFinder);
        if (relaunch) {
            on("Relaunch", &ApplicationPage::Relaunch);
        } else {
            on("Launch", &ApplicationPage::Launch);
            on("Quit", &ApplicationPage::Quit);
        }
    }
};

// clang-format off
const ApplicationFrame kFinder{"Finder", "Finder", 0, "ShowInFinder", "SaveChanges", false,
                               "tabFinderSettings", 343, "Features && Interface\rAnimations\rMenubar"};
const ApplicationFrame kDock{"Dock", "Dock", 6, "ShowInFinder", "Save", true,
                             "tabDockSettings", 344, "Appearance\rFeatures\rAdd Stacks"};
const ApplicationFrame kITunes{"iTunes", "iTunes", 8, "Show", "Save", false,
                               "tabiTunesSettings", 344, "Appearance\rFeatures"};
const ApplicationFrame kMail{"Mail", "Mail", 9, "Show", "Save", false,
                             "tabMailSettings", 344, "Appearance\rFeatures"};
const ApplicationFrame kQuickTimeX{"QuickTimeX", "QuickTime Player X", 10, "Show", "Save", false,
                                   "tabQuickTimeXSettings", 344, "Appearance\rFeatures"};
const ApplicationFrame kSafari{"Safari", "Safari", 11, "Show", "Save", false,
                               "btnSafariSettings", 344, "Features\rAppearance\rHistory\rPrinting"};
// clang-format on

// An application's row: its frame, its page's settings, the contents of its
// tab panel and the handlers of its other buttons.
MainWindowRow ApplicationRow(const QString& title, const QString& bundleIdentifier,
                             const ApplicationFrame& frame, const SettingsPageDescription& (*settings)(),
                             std::span<const LayoutRow> (*tabContents)(),
                             void (*handleOtherEvents)(ControlOwner&) = nullptr) {
    return {.title = title,
            .bundleIdentifier = bundleIdentifier,
            .controls = [&frame](int page) { return frame.Controls(page); },
            .tabContents = tabContents,
            .settings = settings,
            .handleEvents =
                [&frame, handleOtherEvents](ControlOwner& window, SettingsPage* page) {
                    frame.HandleEvents(window, *static_cast<ApplicationPage*>(page));
                    if (handleOtherEvents)
                        handleOtherEvents(window);
                }};
}

// A row whose page is one pane of its own class.
template <class Pane>
MainWindowRow PaneRow(const QString& title, PictureRef (*picture)(), const QString& name) {
    return {.title = title, .picture = picture, .controls = [name](int page) {
                return std::vector<LayoutRow>{Row<Pane>(name, 152, 0, 448, 480).In(kPages, page).Tab(0)};
            }};
}

// Centres the window on the screen of the frontmost window (the primary
// screen when no window is open).
void CentreOnFrontScreen(Window& window) {
    const Window* front = Window::WindowAt(0);
    QScreen* screen = front && front != &window ? front->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    window.SetLeft(available.center().x() - window.Width() / 2);
    window.SetTop(available.center().y() - window.Height() / 2);
}

} // namespace

std::vector<MainWindowRow>& wndMain::Rows() {
    static std::vector<MainWindowRow> rows = {
        {.title = "Welcome", .picture = GlobalImages::picIconWelcome, .controls = WelcomeControls},
        ApplicationRow("Finder", "com.apple.finder", kFinder, FinderPage::Description,
                       FinderPage::LayoutRows),
        ApplicationRow("Dock", "com.apple.dock", kDock, DockPage::Description, DockPage::LayoutRows,
                       DockPage::HandleEvents),
        ApplicationRow("iTunes", "com.apple.iTunes", kITunes, iTunesPage::Description,
                       iTunesPage::LayoutRows),
        ApplicationRow("Mail", "com.apple.mail", kMail, MailPage::Description, MailPage::LayoutRows),
        ApplicationRow("QuickTime X", "com.apple.QuickTimePlayerX", kQuickTimeX, QuickTimeXPage::Description,
                       QuickTimeXPage::LayoutRows),
        ApplicationRow("Safari", "com.apple.safari", kSafari, SafariPage::Description,
                       SafariPage::LayoutRows),
        {.title = "Spotlight",
         .picture = GlobalImages::picIconSpotlight,
         .controls = SpotlightPage::FrameRows,
         .tabContents = SpotlightPage::LayoutRows,
         .settings = SpotlightPage::Description,
         .handleEvents = SpotlightPage::HandleEvents},
        PaneRow<ccMain_System>("System", GlobalImages::picIconSystem, "conMain_System"),
        PaneRow<ccMain_Miscellaneous>("Miscellaneous", GlobalImages::picIconMiscellaneous,
                                      "conMain_Miscellaneous"),
        PaneRow<ccMain_Maintenance>("Maintenance", GlobalImages::picIconMaintenance, "conMain_Maintenance"),
        PaneRow<ccMain_Tools>("Tools", GlobalImages::picIconTools, "conMain_Tools"),
    };
    return rows;
}

wndMain::wndMain() : WindowXPN(MainWindowLayout()) {
    MenuBarView::ShowBar(this);
    CentreOnFrontScreen(*this);
    BuildControls(Controls());
    const size_t pages = Rows().size();
    panControls()->SetPanelCount(int(pages));
    // The window opens with its first page; the others are made when the
    // user is about to open them, or when needed.
    mPages.resize(pages);
    MakePage(0);
    mPointerRest.setSingleShot(true);
    mPointerRest.setInterval(kPointerRestMs);
    connect(&mPointerRest, &QTimer::timeout, this, [this] { MakeAhead(mPointerRow); });

    lstPanels()->ApplyPreset(SidebarListbox::Sidebar);
    mSidebarViewport = lstPanels()->viewport();
    mSidebarViewport->installEventFilter(this);
}

wndMain::~wndMain() = default;

Window* NewMainWindow() {
    return Window::New<wndMain>();
}

bool IsMainWindow(const Window* window) {
    return qobject_cast<const wndMain*>(window) != nullptr;
}

void wndMain::MakePage(size_t page) {
    const std::vector<MainWindowRow>& rows = Rows();
    if (page >= mPages.size() || page >= rows.size() || mPages[page].made)
        return;
    Page& made = mPages[page];
    made.made = true;
    const MainWindowRow& row = rows[page];
    const int first = ControlCount();
    // The page's frame first: its tab panels hold the rest.
    BuildControls(row.controls(int(page)));
    // A pane that loads itself stands directly on its page.
    for (QObject* child : panControls()->widget(int(page))->children())
        if (auto* pane = dynamic_cast<SelectablePage*>(child))
            made.selectable = pane;
    if (row.tabContents)
        BuildControls(row.tabContents());
    if (row.settings) {
        made.hasApplication = !row.bundleIdentifier.isEmpty();
        made.settings = made.hasApplication ? std::make_unique<ApplicationPage>(*this, row.settings())
                                            : std::make_unique<SettingsPage>(*this, row.settings());
        made.selectable = made.settings.get();
    }
    if (row.handleEvents)
        row.handleEvents(*this, made.settings.get());
    TextFit::Condense(*this, first);
    // Controls made after the window opened have their Open event now.
    if (Opened())
        OpenControls(first);
}

bool wndMain::NotMadeYet(int row) const {
    return row >= 0 && size_t(row) < mPages.size() && !mPages[size_t(row)].made;
}

void wndMain::MakeAhead(int row) {
    // A closed window shows no page again.
    if (!NotMadeYet(row) || IsClosed())
        return;
    MakePage(size_t(row));
    // The picture is thrown away; the fonts' glyphs and the controls' own
    // pictures drawn for it stay ready for the page's first showing.
    panControls()->widget(row)->grab();
}

void wndMain::FollowPointer(std::optional<QPoint> at) {
    const int row = at ? lstPanels()->RowFromXY(at->x(), at->y()) : -1;
    if (row == mPointerRow)
        return;
    mPointerRow = row;
    // Each row the pointer comes to starts the wait afresh.
    if (NotMadeYet(row))
        mPointerRest.start();
    else
        mPointerRest.stop();
}

bool wndMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mSidebarViewport) {
        switch (event->type()) {
        case QEvent::Enter:
            FollowPointer(static_cast<QEnterEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            FollowPointer(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::Leave:
            FollowPointer(std::nullopt);
            break;
        default:
            break;
        }
    }
    return WindowXPN::eventFilter(watched, event);
}

void wndMain::MakeEveryPage() {
    for (size_t page = 0; page < mPages.size(); ++page)
        MakePage(page);
}

bool wndMain::MakeControlNamed(const QString& name, int index) {
    const std::vector<MainWindowRow>& rows = Rows();
    const auto carries = [&](std::span<const LayoutRow> table) {
        return std::any_of(table.begin(), table.end(),
                           [&](const LayoutRow& row) { return row.name == name && row.index == index; });
    };
    for (size_t page = 0; page < mPages.size() && page < rows.size(); ++page) {
        if (mPages[page].made)
            continue;
        const MainWindowRow& row = rows[page];
        if (carries(row.controls(int(page))) || (row.tabContents && carries(row.tabContents()))) {
            MakePage(page);
            return true;
        }
    }
    return false;
}

void wndMain::PlaceControl(QObject* control, const LayoutRow& row, QWidget* parent) {
    LayoutRow placed = row;
    const QPoint origin = parent->mapTo(ContentArea(), QPoint(0, 0));
    placed.left -= origin.x();
    placed.top -= origin.y();
    WindowXPN::PlaceControl(control, placed, parent);
}

// ---- Controls

#define VANTOR_CONTROLS_OWNER wndMain
VANTOR_MAIN_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)
VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)

// ---- Opening, selecting and drawing

void wndMain::Event_Open() {
    ConfigureControls();
}

void wndMain::ConfigureControls() {
    lblThisVersion()->setText(QStringLiteral("Version ") + App::Instance().ShortVersion());
    cvsVantorReriIcon()->SetBackdrop(GlobalImages::picAppIcon_128x128());
    SidebarListbox* list = lstPanels();
    // One look at the installed applications serves every row.
    const QList<ApplicationBundles::Installed> installed = ApplicationBundles::InstalledApplications();
    for (const MainWindowRow& row : Rows()) {
        list->AddRow({row.title});
        const Variant tag =
            row.picture
                ? QVariant::fromValue(row.picture())
                : QVariant::fromValue(std::make_shared<ApplicationXPN>(row.bundleIdentifier, installed));
        list->SetRowTag(list->LastIndex(), tag);
    }
    list->SetListIndex(0);
}

void wndMain::lstPanels_Change() {
    // The page chosen is drawn before any other is made.
    mPointerRest.stop();
    const int row = lstPanels()->ListIndex();
    const int previous = panControls()->Value();
    if (row >= 0)
        MakePage(size_t(row));
    panControls()->SetValue(row);
    ReloadCurrentPane();
    // A step of one row with the keyboard leads on the same way: its next
    // row is made once this page has been painted (see Event_Paint).
    const int step = row - previous;
    const bool keyStep = lstPanels()->HandlingKey() && previous >= 0 && (step == 1 || step == -1);
    mStepAhead = keyStep ? row + step : -1;
}

void wndMain::ReloadCurrentPane() {
    const int shown = panControls()->Value();
    if (shown < 0 || shown >= int(mPages.size()))
        return;
    MakePage(size_t(shown));
    Page& page = mPages[size_t(shown)];
    if (page.settings) {
        // A page with settings but no application (Spotlight) leaves no
        // application current.
        const SidebarListbox* list = lstPanels();
        CurrentApplicationDetails =
            page.hasApplication ? list->RowTag(list->ListIndex()).value<ApplicationXPNRef>() : nullptr;
        page.settings->SetApplication(CurrentApplicationDetails);
    }
    if (page.selectable)
        page.selectable->LoadPage();
}

PictureRef wndMain::lstPanels_GetCustomRowIcon(int row) {
    const Variant tag = lstPanels()->RowTag(row);
    if (const auto application = tag.value<ApplicationXPNRef>())
        return application->Icon32;
    if (const auto picture = tag.value<PictureRef>())
        return picture;
    auto empty = std::make_shared<Picture>(32, 32, QImage::Format_ARGB32_Premultiplied);
    empty->fill(Qt::transparent);
    return empty;
}

void wndMain::Event_Paint(QPainter& g) {
    // The divider in the one-pixel column between the sidebar and the pages.
    const QWidget* list = lstPanels();
    const int x = list->x() + list->width();
    g.setPen(SystemColors::DarkBevelColor());
    g.drawLine(x, 0, x, ContentArea()->height());
    // Once this picture is on screen, the page that the last step leads to
    // follows, when the program has nothing else to do.
    if (mStepAhead >= 0) {
        QTimer::singleShot(0, this, [this, row = mStepAhead] { MakeAhead(row); });
        mStepAhead = -1;
    }
}

void wndMain::Event_Close() {
    // This window has left the window list already. Without another window
    // the program has nothing left on show, so it quits as File > Quit makes
    // it; otherwise the other windows carry the menu bar meanwhile.
    for (int i = 0; i < WindowCount(); ++i)
        if (WindowAt(i)->Visible())
            return;
    MenuBar* bar = MenuBar::Current();
    if (const MenuItem* quit = bar ? bar->Lookup(QStringLiteral("FileQuit")) : nullptr)
        bar->Dispatch(*quit, nullptr);
    else
        QCoreApplication::quit();
}
