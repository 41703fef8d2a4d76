#include "framework/Dialogs.h"
#include "support/QtPrinters.h"
#include "ui/controls/CanvasToolbarController.h"
#include "ui/controls/CanvasToolbarEndcap.h"
#include "ui/windows/WindowXPN.h"

#include <QPointer>
#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// One control of a toolbar window: its kind, name, item index and holder.
struct Part {
    enum Kind { Item, Endcap, Controller } kind;
    QString name;
    int32_t itemIndex = 0;
    QString parent = "tbrMain";
};

class wndCanvasToolbar : public WindowXPN {
    Q_OBJECT
public:
    explicit wndCanvasToolbar(const QList<Part>& parts, bool failOpen = false)
        : WindowXPN({.title = "Toolbar", .width = 300, .height = 200}), failOpen(failOpen) {
        AddControl(Row<CanvasToolbarController>("tbrMain", 0, 10, 300, 40));
        AddControl(Row<Canvas>("cvsOther", 0, 100, 20, 20));
        int left = 0;
        for (const Part& part : parts) {
            const ControlMaker make = part.kind == Part::Item     ? Make<CanvasToolbarItem>
                                      : part.kind == Part::Endcap ? Make<CanvasToolbarEndcap>
                                                                  : Make<CanvasToolbarController>;
            const QString parent = part.parent == "-" ? QString() : part.parent;
            QObject* control = AddControl(Row(make, part.name, left, 2, 30, 30).In(parent));
            left += 32;
            if (auto* item = qobject_cast<CanvasToolbarItem*>(control))
                item->itemIndex = part.itemIndex;
        }
    }
    const bool failOpen;
    QStringList log;

    CanvasToolbarController* bar() const { return Control<CanvasToolbarController>("tbrMain"); }
    CanvasToolbarItem* item(const QString& name) const { return Control<CanvasToolbarItem>(name); }
    // The names of ButtonArray's elements, "-" for an empty one.
    QStringList Names() const {
        QStringList names;
        for (const auto& item : bar()->ButtonArray)
            names << (item ? item->objectName() : "-");
        return names;
    }

public slots:
    void tbrMain_Open() {
        log << "Open";
        if (failOpen)
            throw std::runtime_error("no resources");
    }
    void tbrMain_Close() { log << QString("Close %1").arg(bar()->ButtonArray.size()); }
    void tbrMain_ToolbarHidden(bool hidden, int height) {
        log << QString("ToolbarHidden %1 %2").arg(hidden).arg(height);
    }
    int btnWide_GetSubWidth() { return 77; }
};

// A toolbar window made and opened, deleted at the end of the test.
struct Bar {
    QPointer<wndCanvasToolbar> window;
    explicit Bar(const QList<Part>& parts) : window(Window::New<wndCanvasToolbar>(parts)) {}
    ~Bar() { delete window.data(); }
    wndCanvasToolbar* operator->() const { return window; }
};

// Shows the program's message on stderr, where a test of a process that
// ends can read it.
class PrintedMessages final : public Dialogs {
public:
    PrintedMessages() { Dialogs::SetCurrent(this); }
    int MsgBox(const QString&, int, const QString&) override { return OK; }
    void ShowMessage(const QString& header, const QString&, bool modal) override {
        std::fprintf(stderr, "shown%s: %s\n", modal ? " modally" : "", qPrintable(header));
    }
    QString SelectFolder(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString ChooseObject() override { return {}; }
    MenuItem* PopupMenu(const MenuItem&) override { return nullptr; }
    Answer ShowMessageDialog(const MessageDialog&, QWidget*) override { return OK; }
    bool ShowURL(const QString&) override { return true; }
};

} // namespace

TEST(CanvasToolbar, LoadsItemsByIndex) {
    // clang-format off
    const struct { QList<Part> parts; QStringList names; } cases[] = {
        // Items 1 and 2 and an end cap of index 0: index 0 stays empty.
        {{{Part::Item, "a", 1}, {Part::Item, "b", 2}, {Part::Endcap, "end", 0}},  {"-", "a", "b", "end"}},
        // An item of index 0 takes index 0 without growing the bar.
        {{{Part::Item, "z", 0}, {Part::Item, "a", 1}, {Part::Endcap, "end", 0}},  {"z", "a", "end"}},
        // Items 1, 2 and 5: the end cap is at 4, index 3 stays empty and 5 is left out.
        {{{Part::Item, "a", 1}, {Part::Item, "b", 2}, {Part::Item, "e", 5}, {Part::Endcap, "end", 0}},
                                                                                   {"-", "a", "b", "-", "end"}},
        // An end cap with an index of its own is counted too.
        {{{Part::Item, "a", 1}, {Part::Endcap, "end", 1}},                         {"-", "a", "-", "end"}},
        // The later of two items of one index holds it.
        {{{Part::Item, "a", 1}, {Part::Item, "b", 1}, {Part::Endcap, "end", 0}},  {"-", "b", "-", "end"}},
        // An item with a negative index has no place; one held elsewhere is not counted.
        {{{Part::Item, "n", -1}, {Part::Item, "a", 1}, {Part::Item, "x", 2, "-"}, {Part::Endcap, "end", 0}},
                                                                                   {"-", "a", "end"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        Bar toolbar(c.parts);
        toolbar->item(c.parts.last().name)->setEnabled(false);
        toolbar->bar()->InitWithView(3);
        EXPECT_EQ(toolbar->Names(), c.names);
        // Each stored item's Enabled state; the end cap was disabled above.
        QList<bool> states;
        for (int i = 0; i < c.names.size(); ++i)
            states << (c.names[i] != "-" && i < c.names.size() - 1);
        EXPECT_EQ(toolbar->bar()->lastButtonState, states) << c.names.join(",").toStdString();
        // Every item of this bar that has a place knows its controller.
        const int last = int(c.names.size()) - 1;
        for (const Part& part : c.parts) {
            const bool placed = part.parent == "tbrMain" && (part.kind == Part::Endcap ||
                                                             (part.itemIndex >= 0 && part.itemIndex <= last));
            EXPECT_EQ(toolbar->item(part.name)->parentController == toolbar->bar(), placed)
                << part.name.toStdString();
        }
        EXPECT_EQ(toolbar->bar()->view, 0);
        EXPECT_TRUE(toolbar->bar()->blnInitial);
    }
}

TEST(CanvasToolbar, WidestCaptionIsKept) {
    Bar toolbar({{Part::Item, "a", 1}, {Part::Item, "b", 2}, {Part::Endcap, "end", 0}});
    toolbar->item("a")->caption = "Go";
    toolbar->item("b")->caption = "Software Update";
    toolbar->bar()->LoadToolbar();
    const double widest = QFontMetrics(toolbar->item("b")->font()).horizontalAdvance("Software Update");
    EXPECT_EQ(toolbar->bar()->dblVerticalWidth, widest);
    toolbar->item("b")->caption = "Go";
    toolbar->bar()->LoadToolbar();
    EXPECT_EQ(toolbar->bar()->dblVerticalWidth, widest);
}

TEST(CanvasToolbar, OpenAndCloseReachTheHolder) {
    Bar toolbar({{Part::Item, "a", 1}, {Part::Endcap, "end", 0}});
    EXPECT_EQ(toolbar->log, QStringList({"Open"}));
    EXPECT_TRUE(toolbar->bar()->showCM);
    EXPECT_NE(toolbar->bar()->CMMenu, nullptr);
    EXPECT_EQ(toolbar->bar()->oldWidth, 300);
    toolbar->bar()->LoadToolbar();
    const QPointer<CanvasToolbarController> bar = toolbar->bar();
    toolbar.window->Close();
    // The holder still sees the collected items when it hears of the close.
    EXPECT_EQ(toolbar->log.last(), "Close 3");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->ButtonArray.isEmpty());
    EXPECT_TRUE(bar->lastButtonState.isEmpty());
    EXPECT_EQ(bar->CMMenu, nullptr);
}

// Every toolbar item and controller of the window moves by this controller's
// height, wherever it is held; other controls stay.
TEST(CanvasToolbar, HideMovesEveryToolbarControl) {
    Bar toolbar({{Part::Item, "a", 1}, {Part::Item, "x", 2, "-"}, {Part::Controller, "tbrOther", 0, "-"}});
    auto top = [&](const char* name) { return qobject_cast<QWidget*>(toolbar.window->Control(name))->y(); };
    toolbar->bar()->Hide(true);
    toolbar->bar()->Hide(true);
    EXPECT_EQ(top("tbrMain"), 10 - 80);
    EXPECT_EQ(top("a"), 2 - 80);
    EXPECT_EQ(top("x"), 2 - 80);
    EXPECT_EQ(top("tbrOther"), 2 - 80);
    EXPECT_EQ(top("cvsOther"), 100);
    toolbar->bar()->Hide(false);
    EXPECT_EQ(top("tbrMain"), 10 - 40);
    EXPECT_FALSE(toolbar->bar()->IsHidden);
    EXPECT_EQ(toolbar->log.mid(1),
              QStringList({"ToolbarHidden 1 40", "ToolbarHidden 1 40", "ToolbarHidden 0 40"}));
}

TEST(CanvasToolbar, SubWidthComesFromTheHolder) {
    Bar toolbar({{Part::Item, "btnWide", 1}, {Part::Item, "a", 2}, {Part::Endcap, "end", 0}});
    EXPECT_EQ(toolbar->item("btnWide")->GetSWidth(), 77);
    EXPECT_EQ(toolbar->item("a")->GetSWidth(), 0);
    EXPECT_EQ(toolbar->item("end")->GetSWidth(), 0);
}

// A bar without its end cap at the end, or one whose holder fails while it
// opens, ends the program with a failure status after its message.
TEST(CanvasToolbarDeathTest, FailedStartEndsWithAFailureStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QList<QList<Part>> broken = {
        {{Part::Item, "a", 1}},
        // Items 1 and 3: the end cap's place is 3, and the item comes after it.
        {{Part::Item, "a", 1}, {Part::Endcap, "end", 0}, {Part::Item, "c", 3}},
    };
    for (const QList<Part>& parts : broken)
        EXPECT_EXIT(
            {
                PrintedMessages messages;
                Bar toolbar(parts);
                toolbar->bar()->InitWithView(0);
            },
            testing::ExitedWithCode(1),
            "shown modally: Error: The toolbar controller either found the button index order to be "
            "incorrect "
            "or it could not find the ToolbarEndcap\\.");
    EXPECT_EXIT(
        {
            PrintedMessages messages;
            Window::New<wndCanvasToolbar>(QList<Part>{}, true);
        },
        testing::ExitedWithCode(1),
        "shown modally: An error occurred while trying to initalize the ToolbarController class, please make "
        "sure you have the correct resources and files needed\\.");
}

#include "CanvasToolbarTest.moc"
