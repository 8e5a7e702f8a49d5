// Two instances of the program on one data folder, as "-mul" starts them: two
// real main windows, each with its own settings and stack in memory, sharing
// only the files, driven by keys. Neither overwrites the other's changes.
#include "store/StackFile.h"
#include "notes/ui/NotesListCommands.h"
#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

const QString kDel = QString(QChar(0x7F));

QString note(const QString &title) { return title + kDel + QStringLiteral("body") + kDel; }

// The second window on the data folder of the first harness.
struct SecondInstance {
    explicit SecondInstance(MainWindowHarness &h)
        : clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)))
    {
        qputenv("FOLIVO_HOME", h.home().toUtf8());
        form = std::make_unique<TForm1>(TForm1::Services{&platform, &clock, {QStringLiteral("-mul")}});
        QObject::connect(form.get(), &TForm1::programEndRequested, [this] { ++endRequests; });
        form->show();
        QApplication::processEvents();
    }
    ~SecondInstance()
    {
        form->hide();
        form.reset();
    }
    FakePlatform platform;
    FixedClock clock;
    std::unique_ptr<TForm1> form;
    int endRequests = 0;
};

QStringList titles(const TForm1 &f)
{
    QStringList out;
    for (int r = 0; r < f.notesModel->rowCount(); ++r)
        out << f.notesModel->data(f.notesModel->index(r)).toString();
    return out;
}

// A new note typed in the window, back to the notes list with Esc.
void typeNewNote(TForm1 &f, const QString &title)
{
    QApplication::setActiveWindow(&f);
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, title);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Escape);
}

// The note in row r edited: its first line becomes title.
void editNote(TForm1 &f, int row, const QString &title)
{
    QApplication::setActiveWindow(&f);
    f.notesListCommands->FillNotesList(f.notesModel->noteAt(row));
    f.TnTRichEditURL1->setFocus();
    QTextCursor cursor = f.TnTRichEditURL1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    f.TnTRichEditURL1->setTextCursor(cursor);
    QTest::keyClicks(f.TnTRichEditURL1, title);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Escape);
}

void save(TForm1 &f)
{
    QApplication::setActiveWindow(&f);
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_F2, Qt::AltModifier);
}

} // namespace

// "net" 1: the data stacks are not locked, so both windows hold the home stack;
// each save takes in what the other one wrote since.
TEST(TwoInstances, net1_bothHoldTheStack_andEachSaveKeepsTheOthersChanges)
{
    MainWindowHarness h;
    h.notFirstRun();
    h.writeStack(QStringLiteral("Home"), {note(QStringLiteral("one")), note(QStringLiteral("two")),
                                          note(QStringLiteral("three"))});
    TForm1 &a = h.start({QStringLiteral("-mul")});
    SecondInstance second(h);
    TForm1 &b = *second.form;
    ASSERT_EQ(titles(b), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));

    typeNewNote(a, QStringLiteral("from A"));
    save(a);
    typeNewNote(b, QStringLiteral("from B"));
    editNote(b, 2, QStringLiteral("two by B")); // rows: from B, one, two, three
    save(b);
    // B's save kept A's note, and B shows it
    EXPECT_EQ(titles(b), (QStringList{QStringLiteral("from A"), QStringLiteral("from B"), QStringLiteral("one"),
                                      QStringLiteral("two by B"), QStringLiteral("three")}));
    EXPECT_EQ(DecodeStackBytes(h.stackOnDisk(QStringLiteral("Home"))).notes.size(), 5);

    // A deletes "one" and edits "three", not knowing of B's save
    h.dialogs.answer(QStringLiteral("1")); // "Delete note ?" yes
    QApplication::setActiveWindow(&a);
    a.notesListCommands->FillNotesList(1); // rows: from A, one, two, three
    a.VST1->setFocus();
    QTest::keyClick(a.VST1, Qt::Key_Delete);
    ASSERT_EQ(titles(a), (QStringList{QStringLiteral("from A"), QStringLiteral("two"), QStringLiteral("three")}));
    editNote(a, 2, QStringLiteral("three by A"));
    save(a);
    const QStringList expected{QStringLiteral("from B"), QStringLiteral("two by B"), QStringLiteral("from A"),
                               QStringLiteral("three by A")};
    EXPECT_EQ(titles(a), expected);
    QStringList onDisk;
    for (const QString &n : DecodeStackBytes(h.stackOnDisk(QStringLiteral("Home"))).notes)
        onDisk << n.section(kDel, 0, 0);
    EXPECT_EQ(onDisk, expected);
    EXPECT_EQ(a.TntStatusBar1->panel(StatusPanels::NoteCount), QStringLiteral("4"));

    // both end: the exit sequence of each keeps what the other wrote
    typeNewNote(b, QStringLiteral("last of B"));
    b.trigger(QStringLiteral("miExit"));
    a.trigger(QStringLiteral("miExit"));
    onDisk.clear();
    for (const QString &n : DecodeStackBytes(h.stackOnDisk(QStringLiteral("Home"))).notes)
        onDisk << n.section(kDel, 0, 0);
    // B took in A's edit ("three" became "three by A") and deletion ("one")
    // before its own new note; A had nothing left to save
    EXPECT_EQ(onDisk, (QStringList{QStringLiteral("three by A"), QStringLiteral("last of B"), QStringLiteral("from A"),
                                   QStringLiteral("from B"), QStringLiteral("two by B")}));
}

// "net" 2: the first window locks the stack it holds; the second start finds it
// locked by another instance, says so and ends without writing it.
TEST(TwoInstances, net2_theSecondStartFindsTheStackLockedAndEnds)
{
    MainWindowHarness h;
    h.notFirstRun();
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nnet=2\n");
    h.writeStack(QStringLiteral("Home"), {note(QStringLiteral("one"))});
    TForm1 &a = h.start({QStringLiteral("-mul")});
    typeNewNote(a, QStringLiteral("from A"));
    ASSERT_TRUE(IsWriteProtected(h.data() + QStringLiteral("Home.fvs")));
    const QByteArray before = h.stackOnDisk(QStringLiteral("Home"));
    {
        SecondInstance second(h);
        EXPECT_TRUE(second.form->shellCommands->endedAtStart);
        EXPECT_EQ(second.endRequests, 1);
        EXPECT_EQ(h.dialogs.lastText(),
                  QStringLiteral("Stack  '%1'  is locked by another user !\r\n\r\nTry again later ...")
                      .arg(h.data() + QStringLiteral("Home")));
    }
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), before);
    save(a);
    EXPECT_EQ(titles(a), (QStringList{QStringLiteral("from A"), QStringLiteral("one")}));
    EXPECT_EQ(DecodeStackBytes(h.stackOnDisk(QStringLiteral("Home"))).notes.size(), 2);
}
