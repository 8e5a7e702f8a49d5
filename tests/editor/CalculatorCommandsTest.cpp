// The calculator window through the real main window: opened with Alt+Q from
// the editor, a search box or the notes list, driven by its keys, and its result
// delivered where the user came from; the state kept across Esc and reopening.
#include "app/ModalWindow.h"
#include "editor/ui/CalculatorCommands.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TForm30.h"
#include "support/MainWindowHarness.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

class CalculatorCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        h.notFirstRun();
        h.writeStack(u"Home"_s, {u"Total: "_s});
        h.start().activateWindow();
        QApplication::processEvents();
    }
    TForm1 &f() { return *h.form; }
    void clickEditor()
    {
        QApplication::setActiveWindow(h.form.get());
        QTest::mouseClick(f().TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
        QApplication::processEvents();
        QTextCursor c = f().TnTRichEditURL1->textCursor();
        c.movePosition(QTextCursor::End);
        f().TnTRichEditURL1->setTextCursor(c);
    }
    // Types keys into the window: digits and "." on the main keyboard, the
    // operators on the keypad, "=" as Enter.
    static void type(TForm30 &w, QStringView keys)
    {
        for (const QChar k : keys) {
            switch (k.unicode()) {
            case u'+': QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier); break;
            case u'-': QTest::keyClick(&w, Qt::Key_Minus, Qt::KeypadModifier); break;
            case u'*': QTest::keyClick(&w, Qt::Key_Asterisk, Qt::KeypadModifier); break;
            case u'/': QTest::keyClick(&w, Qt::Key_Slash, Qt::KeypadModifier); break;
            case u'=': QTest::keyClick(&w, Qt::Key_Return); break;
            default: QTest::keyClick(&w, k.toLatin1()); break;
            }
        }
    }
    static QStringList tape(TForm30 &w) { return w.Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts); }
    // Alt+Q on the focused widget; act runs in the open window.
    QString calculate(QWidget *focused, std::function<void(TForm30 &)> act)
    {
        QString caption;
        bool seen = false;
        whenShown<TForm30>(
            [&](TForm30 &w) {
                caption = w.windowTitle();
                act(w);
            },
            &seen);
        QTest::keyClick(focused, Qt::Key_Q, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(seen);
        return caption;
    }

    MainWindowHarness h;
};

} // namespace

TEST_F(CalculatorCommandsTest, fromTheEditor_okInsertsTheResultAtTheCaret)
{
    clickEditor();
    const QString caption = calculate(f().TnTRichEditURL1, [](TForm30 &w) {
        type(w, u"12+5=");
        EXPECT_EQ(tape(w), (QStringList{u"12.00"_s, u"+"_s, u"5.00"_s, u"="_s, u"17.00"_s, u"+"_s}));
        EXPECT_EQ(w.Memo2->text(), u"17.00"_s);
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(caption, u"Calculator - to Cursor"_s);
    EXPECT_EQ(f().TnTRichEditURL1->text(), u"Total: 17.00"_s);
    EXPECT_TRUE(f().editor.EditorChanged);
}

TEST_F(CalculatorCommandsTest, escAndReopen_keepsAccumulatorAndTape_entryEmpty)
{
    clickEditor();
    calculate(f().TnTRichEditURL1, [](TForm30 &w) {
        type(w, u"200+10");
        QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier); // " %"
        EXPECT_EQ(w.Memo2->text(), u"220.00"_s);
        type(w, u"3");
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(f().TnTRichEditURL1->text(), u"Total: "_s); // Esc: no result
    calculate(f().TnTRichEditURL1, [](TForm30 &w) {
        EXPECT_EQ(w.Memo4->text(), QString());
        EXPECT_EQ(w.Memo2->text(), u"220.00"_s);
        EXPECT_EQ(tape(w), (QStringList{u"200.00"_s, u"+"_s, u"10.00"_s, u"%"_s, u"20.00"_s, u"+"_s}));
        // "*" after "+" with no entry only replaces the last tape line
        type(w, u"*");
        EXPECT_EQ(tape(w).last(), u"*"_s);
        EXPECT_EQ(tape(w).size(), 6);
        type(w, u"0=");
        EXPECT_EQ(w.Memo2->text(), u"220.00"_s); // an operand of 0 is no operand
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

TEST_F(CalculatorCommandsTest, memoryKeys_andStripInEditorMode)
{
    clickEditor();
    calculate(f().TnTRichEditURL1, [](TForm30 &w) {
        type(w, u"0.1+0.2=");
        EXPECT_EQ(w.Memo2->text(), u"0.30"_s);
        QTest::keyClick(&w, Qt::Key_F5); // +M with no entry: the accumulator
        EXPECT_EQ(w.Memo3->text(), u"0.30"_s);
        QTest::keyClick(&w, Qt::Key_F7); // RM
        EXPECT_EQ(w.Memo4->text(), u"0.30"_s);
        QTest::keyClick(&w, Qt::Key_Backspace);
        EXPECT_EQ(w.Memo4->text(), u"0.3"_s);
        QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier); // CE
        QTest::keyClick(&w, Qt::Key_F8); // CM
        EXPECT_EQ(w.Memo3->text(), u"0.00"_s);
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier); // Strip R: the tape into the note
    });
    EXPECT_EQ(f().TnTRichEditURL1->text(), u"Total: 0.10\n+\n0.20\n=\n0.30\n+"_s);
}

TEST_F(CalculatorCommandsTest, fromTheSearchBoxAndTheNotesList)
{
    f().TntComboBox2->setFocus();
    QApplication::processEvents();
    const QString toBox = calculate(f().TntComboBox2->lineEdit(), [](TForm30 &w) {
        type(w, u"7*6");
        QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier); // "*" again: 42 so far
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(toBox, u"Calculator - to Cursor"_s);
    EXPECT_EQ(f().TntComboBox2->currentText(), u"42.00"_s);

    QApplication::setActiveWindow(h.form.get());
    f().VST1->setFocus();
    QApplication::processEvents();
    const QString toClipboard = calculate(f().VST1, [](TForm30 &w) {
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier); // C: all cleared
        EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());
        type(w, u"1234.5+");
        EXPECT_EQ(tape(w).first(), u"1,234.50"_s);
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier); // Strip R: the tape to the clipboard, the window stays
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1,234.50\n+"_s);
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(toClipboard, u"Calculator - to Clipboard"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1234.50"_s);
    EXPECT_EQ(f().pickerCommands->history.nonEmpty().value(0), u"1234.50"_s);
    EXPECT_EQ(f().TnTRichEditURL1->text(), u"Total: "_s);
}
