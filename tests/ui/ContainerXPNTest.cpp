/*
 * Tests how a ContainerXPN pane raises Open, Activate, Deactivate, Resizing and Resized, and how
 * these fall between the enable and repaint entries its controls write to the shared gLog list.
 * ccRecorder logs each event with the isActive flag it sees at that moment; ccEmpty logs only Open
 * and Activate. wndPanes lays out one of each. Opened builds the window and clears gLog when it
 * goes out of scope, so one test's entries never reach the next. Tests that compare whole logs
 * clear gLog themselves just before the step they check.
 */
#include "TestWindows.h"

#include "framework/PushButton.h"
#include "support/QtPrinters.h"
#include "ui/controls/ComboBoxUndo.h"
#include "ui/windows/ContainerXPN.h"
#include "ui/windows/WindowXPN.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// A pane that records its events with the state it sees.
class ccRecorder : public ContainerXPN {
    Q_OBJECT
public:
    // The toolbar and the canvas are the controls behind the "tbr Enable" and "cvs Invalidate"
    // entries in the expected logs; the bound field and the combo box are the text controls that
    // ResetUndo acts on.
    static inline const LayoutRow kControls[] = {
        Row<RecordingCanvas>("cvs", 0, 0, 50, 50),          Row<PushButton>("btnPlain", 0, 60, 80, 20),
        Row<RecordingCanvasToolbar>("tbr", 0, 90, 100, 30), Row<BoundField>("txtBound", 0, 130, 100, 22),
        Row<ComboBoxUndo>("cmbBox", 0, 160, 100, 22),
    };
    explicit ccRecorder(QWidget* parent) : ContainerXPN(parent) { BuildControls(kControls); }

protected:
    // The flag is read inside the override, so each entry shows whether isActive was already set
    // when the event came: the opening test expects 0 for Open and 1 for Activate.
    void Event_Open() override { gLog << QString("Open isActive=%1").arg(isActive); }
    void Event_Activate() override { gLog << QString("Activate isActive=%1").arg(isActive); }
    void Event_Deactivate() override { gLog << QString("Deactivate isActive=%1").arg(isActive); }
    void Event_Resizing() override { gLog << "Resizing"; }
    void Event_Resized() override { gLog << "Resized"; }
};

// Has no Deactivate override, so on deactivation only the recorder pane logs anything.
class ccEmpty : public ContainerXPN {
    Q_OBJECT
public:
    using ContainerXPN::ContainerXPN;

protected:
    void Event_Open() override { gLog << "empty Open"; }
    void Event_Activate() override { gLog << QString("empty Activate isActive=%1").arg(isActive); }
};

class wndPanes : public WindowXPN {
    Q_OBJECT
public:
    static inline const LayoutRow kControls[] = {
        Row<ccRecorder>("ccPane", 0, 0, 200, 200),
        Row<ccEmpty>("ccEmpty", 210, 0, 50, 50),
    };
    wndPanes() : WindowXPN({.title = "Panes", .width = 300, .height = 220}) { BuildControls(kControls); }
    ccRecorder* Pane() const { return findChild<ccRecorder*>("ccPane"); }
};

// The window is built in the member initializer, so its panes have already opened and activated,
// and logged, when a test body starts.
struct Opened {
    std::unique_ptr<wndPanes> window{Window::New<wndPanes>()};
    ~Opened() { gLog.clear(); }
};

} // namespace

TEST(ContainerXPN, OpensActiveAndRepaintsLast) {
    gLog.clear();
    Opened opened;
    // The order matters: the pane's Open sees isActive still false, its Activate sees it true, the
    // toolbar enable and canvas repaint come after Activate, and the empty pane opens only after
    // all of the recorder pane's entries.
    EXPECT_EQ(gLog, QStringList({"Open isActive=0", "Activate isActive=1", "tbr Enable 1", "cvs Invalidate 1",
                                 "empty Open", "empty Activate isActive=1"}));
    EXPECT_TRUE(opened.window->Pane()->isActive);
}

TEST(ContainerXPN, ActivationRepaintsBeforeTheEvent) {
    Opened opened;
    auto* other = Window::New<WindowXPN>(Window::Layout{.title = "Other"});
    std::unique_ptr<Window> keep(other);
    opened.window->Show();
    other->Show();
    QApplication::setActiveWindow(opened.window.get());
    // Clearing here drops the entries of the first activation, so only the round trip away and
    // back is compared.
    gLog.clear();
    QApplication::setActiveWindow(other);
    QApplication::setActiveWindow(opened.window.get());
    // Both ways the toolbar's state and the canvas repaint are logged before the pane's event, and
    // isActive already holds its new value when the event runs; the empty pane adds only its
    // Activate entry.
    EXPECT_EQ(gLog, QStringList({"tbr Enable 0", "cvs Invalidate 1", "Deactivate isActive=0", "tbr Enable 1",
                                 "cvs Invalidate 1", "Activate isActive=1", "empty Activate isActive=1"}));
}

TEST(ContainerXPN, PerformActivationSetsTheFlagAlone) {
    Opened opened;
    ccRecorder* pane = opened.window->Pane();
    pane->isActive = false;
    gLog.clear();
    // Sets isActive to true without raising Activate or touching the controls, so the log stays
    // empty.
    pane->PerformActivation();
    EXPECT_TRUE(pane->isActive);
    EXPECT_TRUE(gLog.isEmpty());
}

TEST(ContainerXPN, ResizingRaisesBothEventsAndNothingElse) {
    Opened opened;
    opened.window->Show();
    gLog.clear();
    // Only the pane's width changes, 200 to 220; no activation or repaint entries appear.
    opened.window->Pane()->resize(220, 200);
    EXPECT_EQ(gLog, QStringList({"Resizing", "Resized"}));
}

TEST(ContainerXPN, ResetUndoResetsThePanesOwnTextControls) {
    Opened opened;
    ccRecorder* pane = opened.window->Pane();
    pane->findChild<BoundField*>("txtBound")->setText("bound");
    pane->findChild<ComboBoxUndo*>("cmbBox")->setEditText("combo");
    // Afterwards each text control's history holds just its current text, one entry.
    pane->ResetUndo();
    EXPECT_EQ(pane->findChild<BoundField*>("txtBound")->History(), QStringList({"bound"}));
    EXPECT_EQ(pane->findChild<ComboBoxUndo*>("cmbBox")->History(), QStringList({"combo"}));
}

#include "ContainerXPNTest.moc"
