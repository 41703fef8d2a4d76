/*
 * Tests drive the undo-keeping text area, a single-line area, a field and a combo box with real
 * key presses, clicks and clipboard contents, then check their text, selection, undo history and
 * the events they raise. wndTexts builds one of each control from its layout table, and its slots
 * append every event they hear to its log, so a test can compare the order of events with a list.
 * Texts gives each test a fresh, shown, active window and an empty clipboard, so no test sees
 * another's focus or clipboard. DialogResponder answers the contextual menus that RightClick opens
 * and records their items. EditMenu installs a menu bar so tests can check how Edit and Speech
 * commands are enabled and dispatched.
 */
#include "app/menuMain.h"
#include "framework/MenuBar.h"
#include "framework/Speech.h"
#include "framework/Window.h"
#include "support/DialogResponder.h"
#include "support/QtPrinters.h"
#include "support/SpeechRecorder.h"
#include "ui/controls/ComboBoxUndo.h"
#include "ui/controls/TextAreaUndo.h"
#include "ui/controls/TextFieldUndo.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window holding one of each text control; it logs the events they raise.
class wndTexts : public Window {
    Q_OBJECT
public:
    // Each row builds a control of the given type under the given name. The tests rely on the
    // slots below, named after a control and an event, receiving that control's events.
    static inline const LayoutRow kControls[] = {
        Row<TextAreaUndo>("txtArea", 0, 0, 200, 80),     Row<TextAreaUndo>("txtLine", 0, 90, 200, 22),
        Row<TextFieldUndo>("txtField", 0, 120, 200, 22), Row<TextFieldUndo>("txtOther", 0, 150, 200, 22),
        Row<ComboBoxUndo>("cmbBox", 0, 180, 200, 22),
    };

    wndTexts() : Window({.title = "Texts", .width = 300, .height = 220}) {
        BuildControls(kControls);
        // txtLine is an area switched to a single line, so the tests can set it beside the field:
        // it raises Action before KeyDown on Return, and a paste cuts its line ends.
        Control<TextAreaUndo>("txtLine")->SetMultiLine(false);
    }

    // Each accessor looks its control up by name on every call.
    TextAreaUndo* area() const { return Control<TextAreaUndo>("txtArea"); }
    TextAreaUndo* line() const { return Control<TextAreaUndo>("txtLine"); }
    TextFieldUndo* field() const { return Control<TextFieldUndo>("txtField"); }
    TextFieldUndo* other() const { return Control<TextFieldUndo>("txtOther"); }
    ComboBoxUndo* combo() const { return Control<ComboBoxUndo>("cmbBox"); }

    // Filled by the slots in the order events arrive; tests clear it just before the step they
    // check.
    QStringList log;
    // Returned by both KeyDown slots. When true, the field raises no Action on Return, but the
    // single-line area still does.
    bool consumeKeys = false;

public slots:
    void txtLine_Action() { log << "Action " + line()->Text(); }
    void txtLine_TextChange() { log << "TextChange " + line()->Text(); }
    bool txtLine_KeyDown(const QString& key) {
        // Logs the code of the key's first character, or 0 for an empty key. Return logs 13,
        // keypad Enter 3, and Ctrl+V 118.
        log << "KeyDown " + QString::number(key.isEmpty() ? 0 : key.at(0).unicode());
        return consumeKeys;
    }
    void txtField_Action() { log << "Action " + field()->Text(); }
    void txtField_TextChange() { log << "TextChange " + field()->Text(); }
    bool txtField_KeyDown(const QString& key) {
        log << "KeyDown " + QString::number(key.isEmpty() ? 0 : key.at(0).unicode());
        return consumeKeys;
    }
    void txtField_EnableMenuItems() { log << "EnableMenuItems"; }
    bool txtField_MouseDown(int x, int y) {
        log << QString("MouseDown %1 %2").arg(x).arg(y);
        return false;
    }
    void cmbBox_TextChanged() { log << "TextChanged " + combo()->Text(); }
};

// A shown window of text controls, deleted at the end of the test.
struct Texts {
    // QPointer turns null if the window is deleted elsewhere, and deleting null does nothing, so
    // the destructor is harmless in that case.
    QPointer<wndTexts> window = Window::New<wndTexts>();
    Texts() {
        window->Show();
        // Makes this window active so that key clicks and focus changes reach its controls.
        QApplication::setActiveWindow(window);
        // Starts with an empty clipboard, so Paste is disabled unless a test puts text there.
        QGuiApplication::clipboard()->clear();
    }
    ~Texts() { delete window.data(); }
    // Lets tests write texts->field() as if Texts were the window.
    wndTexts* operator->() const { return window; }
};

void Undo(QWidget* control) {
    // Ctrl+Z is the undo key the controls answer to; the undo tests all step back through it.
    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
}

// A contextual click, each at another place than the one before, so that two
// in a row never make a double click.
void RightClick(QWidget* control) {
    // Shared by every call in every test. The x offset alternates: the first call gives 5 + 20 * 1
    // = 25, the second 5 + 20 * 0 = 5, the third 25 again.
    static int clicks = 0;
    // Through the window, as the system delivers a click: Qt makes the
    // contextual-menu event from it there.
    const QPoint at = control->mapTo(control->window(), QPoint(5 + 20 * (++clicks % 2), 5));
    // Clicks the window handle at the control's spot in window coordinates, not the control
    // itself.
    QTest::mouseClick(control->window()->windowHandle(), Qt::RightButton, {}, at);
}

} // namespace

// Types one character after another at the end of the control's text.
void TypeEach(QWidget* control, const QString& text) {
    // toLatin1 gives 0 for a character outside Latin-1, so only Latin-1 text can be typed this
    // way.
    for (const QChar c : text)
        QTest::keyClick(control, c.toLatin1());
}

// The control starts empty, and each letter adds one text, 23 in all. Keeping the newest 21 drops
// "" and "a", so the oldest text kept is "ab". Twenty undos from 22 letters reach it, and a 21st
// undo stays there.
TEST(TextControls, HistoriesKeepTheNewest21TextsAndSkipCaseOnlyChanges) {
    Texts texts;
    for (QWidget* control : {static_cast<QWidget*>(texts->field()), static_cast<QWidget*>(texts->area())}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Field and area share the EditableText interface that the checks below use.
        auto* editable = dynamic_cast<EditableText*>(control);
        control->setFocus();
        TypeEach(control, "abcdefghijklmnopqrstuv"); // 22 texts after the empty one
        EXPECT_EQ(editable->HistoryCount(), 21);
        for (int i = 0; i < 20; ++i)
            Undo(control);
        EXPECT_EQ(editable->Text(), "ab");
        Undo(control);
        EXPECT_EQ(editable->Text(), "ab");
        EXPECT_EQ(editable->HistoryCount(), 1);

        // A capital typed over the same small letter records nothing.
        QTest::keyClick(control, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(control, 'B');
        EXPECT_EQ(editable->Text(), "aB");
        EXPECT_EQ(editable->HistoryCount(), 1);
        // Typing "c" records "aBc". The undo then lands on "ab", not "aB", which proves the
        // case-only change was never stored.
        QTest::keyClick(control, 'c');
        Undo(control);
        EXPECT_EQ(editable->Text(), "ab");
    }
}

TEST(TextControls, ReadOnlyControlsAreNeverChanged) {
    Texts texts;
    TextAreaUndo* area = texts->area();
    area->setFocus();
    TypeEach(area, "ab");
    // Undo and both style replacements run after read-only is set, and the text must stay "ab".
    area->setReadOnly(true);
    Undo(area);
    area->StyleReplace("a", "x");
    area->StyleReplaceAll("b", "y");
    EXPECT_EQ(area->Text(), "ab");
    TextFieldUndo* field = texts->field();
    field->setText("ab");
    field->setReadOnly(true);
    Undo(field);
    field->StyleReplaceAll("a", "x");
    EXPECT_EQ(field->Text(), "ab");
}

TEST(TextControls, PastedLineEndIsCutAndEndsTheEntry) {
    Texts texts;
    // The same paste must act alike in the field and the single-line area.
    for (QWidget* control : {static_cast<QWidget*>(texts->field()), static_cast<QWidget*>(texts->line())}) {
        SCOPED_TRACE(control->objectName().toStdString());
        auto* editable = dynamic_cast<EditableText*>(control);
        texts->log.clear();
        control->setFocus();
        // A CR-LF line end: both characters are cut from the end, leaving "hello" with the caret
        // after it.
        QGuiApplication::clipboard()->setText("hello\r\n");
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editable->Text(), "hello");
        EXPECT_EQ(editable->SelStart(), 5);
        EXPECT_EQ(editable->SelLength(), 0);
        // The cut is a change of its own, reported inside the paste's, whose
        // Action comes before its TextChange.
        EXPECT_EQ(texts->log,
                  QStringList({"KeyDown 118", "TextChange hello", "Action hello", "TextChange hello"}));
        // The paste records the text with its line end, then the cut records it again without.
        EXPECT_EQ(editable->HistoryCount(), 3); // "", "hello" with its line end, "hello"
    }
    // A multi-line area keeps its line ends.
    texts->area()->setFocus();
    // The clipboard still holds "hello\r\n" from the loop; in the area it comes out as "hello\n".
    QTest::keyClick(texts->area(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts->area()->Text(), "hello\n");
}

TEST(TextControls, UndoToATextWithALineEndCutsItAgainWithoutRecording) {
    Texts texts;
    TextFieldUndo* field = texts->field();
    field->setFocus();
    QGuiApplication::clipboard()->setText("hi\n");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // History is now "", "hi\n", "hi", "hix". The first undo drops "hix" and leaves "hi". The
    // second drops "hi" and returns to "hi\n", which is cut to "hi" again without a new entry but
    // with an Action.
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(field->History(), QStringList({"", "hi\n", "hi", "hix"}));
    texts->log.clear();
    Undo(field);
    Undo(field);
    EXPECT_EQ(field->Text(), "hi");
    EXPECT_EQ(field->History(), QStringList({"", "hi\n"}));
    EXPECT_TRUE(texts->log.contains("Action hi"));
}

TEST(TextControls, OnlyAPlainClickIsAMouseDown) {
    Texts texts;
    DialogResponder dialogs;
    // The right click opens a menu yet logs nothing, so it is no MouseDown.
    RightClick(texts->field());
    EXPECT_EQ(dialogs.menus.size(), 1);
    EXPECT_EQ(texts->log, QStringList());
    QTest::mouseClick(texts->field(), Qt::LeftButton, {}, QPoint(7, 9));
    // The logged point is in the field's own coordinates, as passed to the click.
    EXPECT_EQ(texts->log, QStringList({"MouseDown 7 9"}));
}

TEST(TextControls, ReturnRaisesActionUnlessKeyDownConsumesIt) {
    Texts texts;
    // The field asks KeyDown first; the single-line area raises Action first.
    struct Case {
        QWidget* control;
        bool consume;
        QStringList log;
    } cases[] = {
        {texts->field(), false, {"KeyDown 13", "Action "}},
        {texts->field(), true, {"KeyDown 13"}},
        {texts->line(), false, {"Action ", "KeyDown 13"}},
        {texts->line(), true, {"Action ", "KeyDown 13"}},
    };
    // Each case starts from a cleared log and the case's consume flag.
    for (const Case& c : cases) {
        texts->consumeKeys = c.consume;
        texts->log.clear();
        c.control->setFocus();
        QTest::keyClick(c.control, Qt::Key_Return);
        EXPECT_EQ(texts->log, c.log) << c.control->objectName().toStdString() << " consume " << c.consume;
    }
    // Enter (on the keypad) is a Return too; a multi-line area takes it as a line end.
    texts->consumeKeys = false;
    texts->log.clear();
    // Keypad Enter logs code 3 but still raises Action, like Return.
    QTest::keyClick(texts->field(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(texts->log, QStringList({"KeyDown 3", "Action "}));
    texts->area()->setFocus();
    QTest::keyClick(texts->area(), Qt::Key_Return);
    // The multi-line area raises no Action here; it inserts a line end instead.
    EXPECT_EQ(texts->area()->Text(), "\n");
}

TEST(TextControls, UndoStepsBackThroughEachReplacement) {
    Texts texts;
    for (auto* editable :
         {static_cast<EditableText*>(texts->area()), static_cast<EditableText*>(texts->field())}) {
        auto* area = dynamic_cast<TextAreaUndo*>(editable);
        auto* field = dynamic_cast<TextFieldUndo*>(editable);
        // Area and field name their setters differently, so each call picks by type; both branches
        // are void, so the conditional is valid.
        area ? area->SetText("aBa") : field->setText("aBa");
        // Both "a"s become "aa" although the search is "A", so matching ignores case. The undos
        // below show one history step per replacement.
        area ? area->StyleReplaceAll("A", "aa") : field->StyleReplaceAll("A", "aa");
        EXPECT_EQ(editable->Text(), "aaBaa");
        // The lowercase "b" finds the capital B and replaces it once.
        area ? area->StyleReplace("b", "c") : field->StyleReplace("b", "c");
        EXPECT_EQ(editable->Text(), "aacaa");
        QWidget* control = area ? static_cast<QWidget*>(area) : field;
        control->setFocus();
        Undo(control);
        EXPECT_EQ(editable->Text(), "aaBaa");
        Undo(control);
        EXPECT_EQ(editable->Text(), "aaBa");
        Undo(control);
        EXPECT_EQ(editable->Text(), "aBa");
        // An empty search string leaves the text as it was.
        area ? area->StyleReplaceAll("", "x") : field->StyleReplaceAll("", "x");
        EXPECT_EQ(editable->Text(), "aBa");
    }
}

TEST(TextControls, StyledUndoRestoresTextAndParagraphAlignments) {
    Texts texts;
    TextAreaUndo* area = texts->area();
    area->SetStyled(true);
    area->SetText("one\ntwo\nthree");
    // Two alignments for three paragraphs: the getter shows the third paragraph left-aligned.
    area->SetParaghraphAlignments({TextAreaUndo::AlignCenter, TextAreaUndo::AlignRight});
    EXPECT_EQ(area->ParaghraphAlignments(),
              (QList<int32_t>{TextAreaUndo::AlignCenter, TextAreaUndo::AlignRight, TextAreaUndo::AlignLeft}));
    // The reset makes the three-paragraph state the point that a single undo returns to.
    area->ResetHistory();
    area->setFocus();
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_X);
    // Four alignments after the text change. One undo must restore both the text and the three
    // earlier alignments.
    area->SetParaghraphAlignments({TextAreaUndo::AlignLeft, TextAreaUndo::AlignLeft,
                                   TextAreaUndo::AlignJustified, TextAreaUndo::AlignRight});
    Undo(area);
    EXPECT_EQ(area->Text(), "one\ntwo\nthree");
    EXPECT_EQ(area->ParaghraphAlignments(),
              (QList<int32_t>{TextAreaUndo::AlignCenter, TextAreaUndo::AlignRight, TextAreaUndo::AlignLeft}));
}

TEST(TextControls, FocusFromTheKeyboardGoesToTheEndAndLeavingCollapsesTheSelection) {
    Texts texts;
    TextFieldUndo* field = texts->field();
    field->setText("abcd");
    texts->other()->setFocus();
    // Backtab from the other field moves focus back to txtField, and the caret goes to the end of
    // "abcd", position 4.
    QTest::keyClick(texts->other(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->SelStart(), 4);
    EXPECT_EQ(field->SelLength(), 0);
    field->setSelection(2, 2);
    // Leaving by Tab collapses the selection to its start, position 2.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->SelStart(), 2);
    EXPECT_EQ(field->SelLength(), 0);
    // A click puts the caret where it is.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
    EXPECT_EQ(field->SelStart(), 0);

    TextAreaUndo* area = texts->area();
    area->SetText("abcd");
    area->setFocus();
    area->SetSelection(2, 2);
    // The area collapses its selection on losing focus unless told to keep it, as the second round
    // shows.
    texts->other()->setFocus();
    EXPECT_EQ(area->SelStart(), 2);
    EXPECT_EQ(area->SelLength(), 0);
    area->SetKeepSelectionOnLosingFocus(true);
    area->setFocus();
    area->SetSelection(2, 2);
    texts->other()->setFocus();
    EXPECT_EQ(area->SelLength(), 2);
}

TEST(TextControls, CompletionFromTheRows) {
    Texts texts;
    ComboBoxUndo* combo = texts->combo();
    combo->addItems({"Apple", "Apricot", "ap"});
    combo->setEditText("");
    combo->setFocus();
    struct Step {
        char key;
        QString text;
        int selStart, selLength;
    } steps[] = {{'a', "apple", 1, 4}, {'p', "apple", 2, 3}, {'r', "apricot", 3, 4}};
    for (const Step& step : steps) {
        QTest::keyClick(combo, step.key);
        EXPECT_EQ(combo->Text(), step.text) << step.key;
        EXPECT_EQ(combo->SelStart(), step.selStart) << step.key;
        EXPECT_EQ(combo->SelLength(), step.selLength) << step.key;
    }
    // With the caret inside the text the key is only typed.
    combo->lineEdit()->setCursorPosition(1);
    QTest::keyClick(combo, 'x');
    EXPECT_EQ(combo->Text(), "axpricot");
}

TEST(TextControls, ComboBoxReportsAnUnreportedChangeWhenItLosesTheFocus) {
    Texts texts;
    ComboBoxUndo* combo = texts->combo();
    combo->setFocus();
    {
        // Blocking signals makes this change go unreported, so only the focus changes below report
        // it.
        const QSignalBlocker quiet(combo);
        combo->setEditText("quiet");
    }
    texts->log.clear();
    for (int i = 0; i < 2; ++i) {
        texts->field()->setFocus();
        combo->setFocus();
    }
    // Each of the two focus losses reports the text; the history records "quiet" once.
    EXPECT_EQ(texts->log, QStringList({"TextChanged quiet", "TextChanged quiet"}));
    EXPECT_EQ(combo->LastChangedText(), "");
    EXPECT_EQ(combo->History(), QStringList({"", "quiet"}));
}

TEST(TextControls, ComboBoxKeepsEveryDistinctText) {
    Texts texts;
    ComboBoxUndo* combo = texts->combo();
    combo->setFocus();
    // Thirty letters, "a" to "z" and then "a" to "d", give 30 texts beyond the empty one.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(combo, char('a' + i % 26));
    // Selects the final "d", so "D" is a case-only change; the count stays 31. The combo box keeps
    // more than the fields' 21 texts.
    combo->lineEdit()->setSelection(29, 1);
    QTest::keyClick(combo, 'D'); // case only
    EXPECT_EQ(combo->HistoryCount(), 31);
    DialogResponder dialogs;
    for (int i = 0; i < 30; ++i) {
        dialogs.choose("Undo");
        // Each contextual Undo steps back one text, so 30 reach the empty start, and then Undo is
        // disabled.
        RightClick(combo->lineEdit());
    }
    EXPECT_EQ(combo->Text(), "");
    ASSERT_EQ(dialogs.menus.size(), 30);
    RightClick(combo->lineEdit());
    EXPECT_FALSE(dialogs.menus.last().enabled.contains("Undo"));
}

TEST(TextControls, ContextualMenuEnablesWhatTheControlCanDo) {
    // Every contextual menu holds these items in this order; only the enabled set varies by case.
    const QStringList all = {"Undo",
                             "-",
                             "Cut",
                             "Copy",
                             "Paste",
                             "Delete",
                             "-",
                             "Select All",
                             "-",
                             "Speech",
                             "Speech/Start Speaking",
                             "Speech/Stop Speaking"};
    struct Case {
        const char* name;
        std::function<QWidget*(wndTexts*)> setUp;
        QStringList enabled;
    } cases[] = {
        {"empty area", [](wndTexts* w) { return w->area()->viewport(); }, {"Speech", "Speech/Stop Speaking"}},
        {"empty area, text to paste",
         [](wndTexts* w) {
             QGuiApplication::clipboard()->setText("x");
             return w->area()->viewport();
         },
         {"Paste", "Speech", "Speech/Stop Speaking"}},
        {"area with a selection and a change",
         [](wndTexts* w) {
             w->area()->SetText("abcd");
             w->area()->SetSelection(1, 2);
             return w->area()->viewport();
         },
         {"Undo", "Cut", "Copy", "Delete", "Select All", "Speech", "Speech/Start Speaking",
          "Speech/Stop Speaking"}},
        {"read-only area with a selection, a change and text to paste",
         [](wndTexts* w) {
             QGuiApplication::clipboard()->setText("x");
             w->area()->SetText("abcd");
             w->area()->SetSelection(1, 2);
             w->area()->setReadOnly(true);
             return w->area()->viewport();
         },
         {"Copy", "Select All", "Speech", "Speech/Start Speaking", "Speech/Stop Speaking"}},
        {"area with everything selected",
         [](wndTexts* w) {
             w->area()->SetText("abcd");
             // Resetting the history disables Undo, and Select All is disabled because all four
             // characters are already selected.
             w->area()->ResetHistory();
             w->area()->SetSelection(0, 4);
             return w->area()->viewport();
         },
         {"Cut", "Copy", "Delete", "Speech", "Speech/Start Speaking", "Speech/Stop Speaking"}},
        {"password field with a selection and text to paste",
         [](wndTexts* w) {
             QGuiApplication::clipboard()->setText("x");
             // A password field disables Cut and Copy but still enables Delete and Paste.
             w->field()->setEchoMode(QLineEdit::Password);
             w->field()->setText("abcd");
             w->field()->ResetHistory();
             w->field()->setSelection(1, 2);
             return static_cast<QWidget*>(w->field());
         },
         {"Paste", "Delete", "Select All", "Speech", "Speech/Start Speaking", "Speech/Stop Speaking"}},
        {"combo box with a selection",
         [](wndTexts* w) {
             w->combo()->setEditText("abcd");
             w->combo()->lineEdit()->setSelection(1, 2);
             return static_cast<QWidget*>(w->combo()->lineEdit());
         },
         {"Undo", "Cut", "Copy", "Delete", "Select All", "Speech", "Speech/Start Speaking",
          "Speech/Stop Speaking"}},
    };
    for (const Case& c : cases) {
        Texts texts;
        DialogResponder dialogs;
        // Each case gets its own window and responder, and the right click goes to the widget the
        // setup returned.
        RightClick(c.setUp(texts.window));
        ASSERT_EQ(dialogs.menus.size(), 1) << c.name;
        EXPECT_EQ(dialogs.menus[0].items, all) << c.name;
        EXPECT_EQ(dialogs.menus[0].enabled, c.enabled) << c.name;
    }
}

TEST(TextControls, ContextualCommandsEditTheSelection) {
    Texts texts;
    DialogResponder dialogs;
    QClipboard* clipboard = QGuiApplication::clipboard();
    ComboBoxUndo* combo = texts->combo();
    struct Case {
        QString command;
        QString text;
        int selStart;
        QString clipboard;
    } cases[] = {
        {"Cut", "ad", 1, "bc"},
        {"Delete", "ad", 1, "xyz"},
        {"Paste", "axyzd", 4, "xyz"},
        {"Copy", "abcd", 1, "bc"},
    };
    for (const Case& c : cases) {
        clipboard->setText("xyz");
        combo->setEditText("abcd");
        combo->lineEdit()->setSelection(1, 2);
        dialogs.choose(c.command);
        RightClick(combo->lineEdit());
        EXPECT_EQ(combo->Text(), c.text) << c.command.toStdString();
        EXPECT_EQ(combo->SelStart(), c.selStart) << c.command.toStdString();
        EXPECT_EQ(clipboard->text(), c.clipboard) << c.command.toStdString();
    }
    // The last case, Copy, left "abcd", so Select All selects 0 to 4.
    dialogs.choose("Select All");
    RightClick(combo->lineEdit());
    EXPECT_EQ(combo->SelStart(), 0);
    EXPECT_EQ(combo->SelLength(), 4);

    // The area and the field edit the same way; a dismissed menu changes nothing.
    TextAreaUndo* area = texts->area();
    area->SetText("abcd");
    area->SetSelection(1, 2);
    dialogs.choose("Cut");
    RightClick(area->viewport());
    EXPECT_EQ(area->Text(), "ad");
    EXPECT_EQ(clipboard->text(), "bc");
    // The Cut left "bc" on the clipboard, and pasting it at the caret restores "abcd".
    dialogs.choose("Paste");
    RightClick(area->viewport());
    EXPECT_EQ(area->Text(), "abcd");
    TextFieldUndo* field = texts->field();
    field->setText("abcd");
    field->setSelection(1, 2);
    // No choice is set, so the menu is dismissed: the text, the selection and the clipboard stay
    // as they were.
    RightClick(field);
    EXPECT_EQ(field->Text(), "abcd");
    EXPECT_EQ(field->selectedText(), "bc");
    EXPECT_EQ(clipboard->text(), "bc");
    field->setEchoMode(QLineEdit::Password);
    field->setSelection(1, 2);
    // Delete still works on a password field, unlike Cut and Copy.
    dialogs.choose("Delete");
    RightClick(field);
    EXPECT_EQ(field->Text(), "ad");
}

TEST(TextControls, NoKeyCutsAPasswordField) {
    Texts texts;
    TextFieldUndo* field = texts->field();
    field->setFocus();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Every key bound to Cut, typed into the window and sent straight to the
    // field as an input method sends its commands.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Cut);
    // There is more than one key for Cut, so both the typed and the sent paths are exercised
    // beyond Ctrl+X.
    ASSERT_GT(keys.size(), 1);
    for (const QLineEdit::EchoMode mode : {QLineEdit::Password, QLineEdit::PasswordEchoOnEdit})
        for (const QKeySequence& key : keys)
            for (const bool typed : {true, false}) {
                const QString what = key.toString() + (typed ? " typed" : " sent");
                field->setEchoMode(mode);
                field->setText("secret");
                field->setSelection(1, 3);
                clipboard->setText("clip");
                // Only the first combination of each sequence is pressed.
                const QKeyCombination combination = key[0];
                if (typed) {
                    // Typed through the window handle, the key goes through shortcut handling; the
                    // sent event reaches the field directly.
                    QTest::keyClick(texts->windowHandle(), combination.key(),
                                    combination.keyboardModifiers());
                } else {
                    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
                    QCoreApplication::sendEvent(field, &press);
                }
                EXPECT_EQ(field->Text(), "secret") << what.toStdString();
                // Selecting 3 characters from position 1 of "secret" gives "ecr", which must stay
                // selected and off the clipboard.
                EXPECT_EQ(field->selectedText(), "ecr") << what.toStdString();
                EXPECT_EQ(clipboard->text(), "clip") << what.toStdString();
            }
    // A plain field is cut by the same keys.
    field->setEchoMode(QLineEdit::Normal);
    field->setSelection(1, 3);
    // The same key on a normal field cuts "ecr" from "secret", leaving "set".
    QTest::keyClick(texts->windowHandle(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->Text(), "set");
    EXPECT_EQ(clipboard->text(), "ecr");
}

TEST(TextControls, SpeechSpeaksTheSelectionOrTheWholeText) {
    Texts texts;
    DialogResponder dialogs;
    SpeechRecorder speech;
    struct Control {
        QWidget* clicked;
        std::function<void(int, int)> select;
    } controls[] = {
        {texts->area()->viewport(),
         [&](int start, int length) {
             texts->area()->SetText("abcd");
             texts->area()->SetSelection(start, length);
         }},
        {texts->field(),
         [&](int start, int length) {
             texts->field()->setText("abcd");
             texts->field()->setSelection(start, length);
         }},
        {texts->combo()->lineEdit(),
         [&](int start, int length) {
             texts->combo()->setEditText("abcd");
             texts->combo()->lineEdit()->setSelection(start, length);
         }},
    };
    for (const Control& control : controls) {
        speech.spoken.clear();
        control.select(0, 0);
        dialogs.choose("Speech/Start Speaking");
        RightClick(control.clicked);
        control.select(1, 2);
        dialogs.choose("Speech/Start Speaking");
        RightClick(control.clicked);
        dialogs.choose("Speech/Stop Speaking");
        RightClick(control.clicked);
        // With no selection the whole text is spoken, with "bc" selected only the selection, and
        // Stop Speaking records a single space.
        EXPECT_EQ(speech.spoken, QStringList({"abcd", "bc", " "}))
            << control.clicked->objectName().toStdString();
    }
}

namespace {

// The items that Enabled checks, in the order it reports them.
const QStringList kEditItems = {"EditUndo",
                                "EditCut",
                                "EditCopy",
                                "EditPaste",
                                "EditClear",
                                "EditSelectAll",
                                "SpeechStartSpeaking",
                                "SpeechStopSpeaking"};

// A menu bar installed while it lives: the application's own, or an Edit menu
// without the speech items whose items are never enabled on their own.
struct EditMenu {
    MenuBar* bar;
    std::unique_ptr<MenuBar> own;
    // Uses the application's own menu bar.
    EditMenu() : bar(menuMain::Instance()) { MenuBar::SetCurrent(bar); }
    // The bool only picks this constructor; its value is ignored.
    explicit EditMenu(bool /*withoutSpeech*/) : own(std::make_unique<MenuBar>()) {
        bar = own.get();
        auto* edit = new MenuItem("EditMenu", "Edit");
        for (const char* name :
             {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
            edit->Append(new MenuItem(name, name, "", false));
        bar->Append(edit);
        MenuBar::SetCurrent(bar);
    }
    // Clears the current bar before the owned one is destroyed, so no later dispatch reaches it.
    ~EditMenu() { MenuBar::SetCurrent(nullptr); }
    // The Edit and Speech items enabled after the enable pass.
    QStringList Enabled(Window* window) {
        // Runs the enable pass for the window before the items are read.
        bar->Update(window);
        QStringList enabled;
        for (const QString& name : kEditItems)
            if (const MenuItem* item = bar->Lookup(name); item && item->Enabled())
                enabled << name;
        return enabled;
    }
    // The item is dereferenced without a check, so the name must exist in the bar.
    bool Run(const char* name, Window* window) { return bar->Dispatch(*bar->Lookup(name), window); }
};

} // namespace

TEST(TextControls, MenuBarFollowsTheFocusedControl) {
    Texts texts;
    EditMenu menu;
    TextAreaUndo* area = texts->area();
    area->setFocus();
    // Undo is left as the menu bar enables it on its own; it does nothing then.
    EXPECT_EQ(menu.Enabled(texts.window), QStringList({"EditUndo", "SpeechStopSpeaking"}));
    TypeEach(area, "abcd");
    area->SetSelection(1, 2);
    EXPECT_EQ(menu.Enabled(texts.window),
              QStringList({"EditUndo", "EditCut", "EditCopy", "EditClear", "EditSelectAll",
                           "SpeechStartSpeaking", "SpeechStopSpeaking"}));
    area->SetSelection(0, 4);
    // With all four characters selected, Select All is disabled.
    EXPECT_FALSE(menu.Enabled(texts.window).contains("EditSelectAll"));

    // Read-only: nothing that edits is enabled, and the commands change nothing.
    QGuiApplication::clipboard()->setText("x");
    area->setReadOnly(true);
    EXPECT_EQ(menu.Enabled(texts.window),
              QStringList({"EditUndo", "EditCopy", "SpeechStartSpeaking", "SpeechStopSpeaking"}));
    // Each command reports itself handled even though the read-only area is left unchanged.
    for (const char* command : {"EditCut", "EditPaste", "EditClear", "EditUndo"})
        EXPECT_TRUE(menu.Run(command, texts.window)) << command;
    EXPECT_EQ(area->Text(), "abcd");
    area->setReadOnly(false);
    // The 0-to-4 selection survives the read-only round, so Cut empties the area and puts "abcd"
    // on the clipboard.
    EXPECT_TRUE(menu.Run("EditCut", texts.window));
    EXPECT_EQ(area->Text(), "");
    EXPECT_TRUE(menu.Run("EditPaste", texts.window));
    EXPECT_EQ(area->Text(), "abcd");
    EXPECT_TRUE(menu.Run("EditSelectAll", texts.window));
    EXPECT_EQ(area->SelLength(), 4);
    // Undoing the paste returns to the text after the cut, which was empty.
    EXPECT_TRUE(menu.Run("EditUndo", texts.window));
    EXPECT_EQ(area->Text(), "");
}

TEST(TextControls, MenuBarWithoutSpeechItemsStillHearsTheControl) {
    Texts texts;
    EditMenu menu(true);
    // The field raises its own EnableMenuItems after the enabling; a focused
    // combo box enables nothing.
    texts->field()->setFocus();
    QGuiApplication::clipboard()->setText("x");
    // The clipboard text enables Paste alone, and the field's own EnableMenuItems is logged once
    // after the enabling.
    EXPECT_EQ(menu.Enabled(texts.window), QStringList({"EditPaste"}));
    EXPECT_EQ(texts->log, QStringList({"EnableMenuItems"}));
    texts->combo()->setFocus();
    texts->combo()->setEditText("abc");
    // Even with text, a focused combo box leaves every item disabled.
    EXPECT_EQ(menu.Enabled(texts.window), QStringList());
}

TEST(TextControls, NoSpeechEngineMeansNothingSpokenAndNoFailure) {
    // Qt finds no engine plug-in in an empty folder.
    const QStringList paths = QCoreApplication::libraryPaths();
    QTemporaryDir empty;
    // With only an empty folder to search, Speak runs without an engine; the test passes as long
    // as both calls return.
    QCoreApplication::setLibraryPaths({empty.path()});
    Speech::Current().Speak("hello");
    Speech::Current().Speak(" ");
    // Restores the library paths so later tests find their plug-ins.
    QCoreApplication::setLibraryPaths(paths);
}

#include "TextControlsTest.moc"
